// The pieces that refusals are built from: line numbers, counts, the words
// for a file too large for the run, and bytes and characters named so that nothing from outside
// reaches the terminal raw. Each reader writes its own sentences around them.
//
// Only printable ASCII reaches the terminal as it is. A tab and a carriage
// return are named in words and every other byte by its code, so no file and
// no path can move the cursor, clear the screen or retitle the terminal.
#pragma once

#include <iosfwd>
#include <string>

// How a refusal of a board or pattern of rows by cols goes on, after naming both sides: the
// largest board this run allows and the --size that loads it, "; this run's board holds at
// most 23 rows by 43 columns: use --size 30x43 to load it", or, where no board is that large,
// that 1000 by 1000 is the largest. Where standard output is a terminal whose window shows that
// board whole only in braille, the --size that loads it is offered with --cells braille too.
std::string tooLargeForRun(long long rows, long long cols);

// "line N", as a message names line number line of a file.
std::string lineName(long long line);

// "1 row", "2 rows": a count and its noun, in the singular for 1.
std::string counted(long long count, const char* noun);
std::string counted(const std::string& count, const char* noun);

// One byte as a message names it: 'x', a tab, a carriage return, or the byte 0x1B.
std::string describeByte(int ch);

// Takes the bytes after first that spell one character with it in UTF-8, and names it: "the
// character U+00E9", or, where they spell none, first alone as describeByte names it.
std::string takeCharacterName(std::istream& in, int first);

// The system's words for why a call failed with errno value error, begun in lower case so that
// they follow a colon: "no such file or directory".
std::string systemReason(int error);

// True if the text is UTF-8 throughout (ASCII is).
bool isUtf8(const std::string& text);

// The text as a message shows it: a character beyond ASCII in UTF-8 by its code, <U+00E9>,
// and every other byte outside ' ' to '~' in angle brackets, <tab>, <0x1B>; cut after 256
// characters, with "...".
std::string shownText(const std::string& text);
