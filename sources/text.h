// Text from a board file or a typed path: reading a line of it, and showing
// its bytes at the terminal.
//
// Only printable ASCII reaches the terminal as it is. A tab and a carriage
// return are named in words and every other byte by its code, so no file and
// no path can move the cursor, clear the screen or retitle the terminal.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// What get() and peek() return at the end of a stream.
constexpr int eof = std::char_traits<char>::eof();

// The longest line kept whole; a longer one is cut there and reported as cut.
constexpr std::size_t lineLimit = 1000;

// True for a blank, a tab or a carriage return: white space within a line.
bool isBlank(int ch);

// True for any white space the formatted reads skip, line ends included.
bool isSpace(int ch);

// True for '0' to '9'.
bool isDigit(int ch);

// True if text begins with prefix.
bool startsWith(const std::string& text, const char* prefix);

// Moves at past any blanks in text.
void skipBlanks(const std::string& text, std::size_t& at);

// The text from at on, without the blanks at either end.
std::string trimmedFrom(const std::string& text, std::size_t at);

// "line N", as a message names line number line of a file.
std::string lineName(long long line);

// Takes the digits at text[at] as a count, moving at past them; false if
// there are none or they spell more than the largest int.
bool takeCount(const std::string& text, std::size_t& at, long long& count);

// How a whole number in a line was read.
enum class Number { none, tooLarge, good };

// Takes an int, with an optional sign, after optional blanks, moving at past it.
Number takeInt(const std::string& text, std::size_t& at, long long& value);

// Reads "x y", two ints and nothing else, from text, which is line number line
// of its file; false with problem set otherwise.
bool takePair(const std::string& text, long long line, long long& x, long long& y,
              std::string& problem);

// The problem of a file whose bytes could not be read, worded to follow "The file NAME ".
constexpr const char* readError = "could not be read";

// Reads up to the next line end, which is dropped; false if the line was longer than lineLimit.
bool readLine(std::istream& in, std::string& line);

// One byte as a message names it: 'x', a tab, a carriage return, or the byte 0x1B.
std::string describeByte(int ch);

// The text with every byte outside ' ' to '~' named in angle brackets: <tab>, <0x1B>.
std::string shownText(const std::string& text);
