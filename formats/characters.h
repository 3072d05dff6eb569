// The classes of characters that the file readers and the typed answers share.
#pragma once

#include <string>

// What get() and peek() return at the end of a stream.
constexpr int eof = std::char_traits<char>::eof();

// True for a blank or a tab: white space within a line.
constexpr bool isBlank(int ch) { return ch == ' ' || ch == '\t'; }

// True for any white space the formatted reads skip: blanks, line ends, carriage returns,
// vertical tabs and form feeds.
constexpr bool isSpace(int ch) {
    return isBlank(ch) || ch == '\n' || ch == '\r' || ch == '\v' || ch == '\f';
}

// True for '0' to '9'.
constexpr bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }
