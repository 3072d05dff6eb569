// Messages broken into lines that fit a terminal of 80 columns.
//
// A message is broken at blanks, each line as long as it can be within
// messageColumns. A name it quotes (a path, a value from the command line)
// is never broken, at its blanks either: it is shown as it was given, and a
// line that holds a name longer than the room left is as long as it needs.
#pragma once

#include <string>

// The columns a line of a message takes at most, but for a name it quotes.
constexpr std::size_t messageColumns = 80;

// before, name and after joined and broken into lines, with a line end
// between two lines and none after the last.
std::string messageLines(const std::string& before, const std::string& name = "",
                         const std::string& after = "");
