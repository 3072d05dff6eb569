// Reading the items of a line of a file's decoded text: blanks, fixed words,
// whole numbers, and line ends.
//
// Lines are read item by item, to their end however long they are, keeping
// only what the readers need, so no line is ever cut.
#pragma once

#include <climits>
#include <cstddef>
#include <iosfwd>
#include <string>

// How a whole number was read.
enum class NumberRead { none, tooLarge, good };

// Where takeDigits holds a number beyond an int: two past INT_MAX, so that
// -(INT_MAX + 1), the least int, is still read exactly.
constexpr long long beyondInt = static_cast<long long>(INT_MAX) + 2;

// The most digits of a number that takeDigits keeps as text; a longer one is cut, with "...".
constexpr std::size_t digitsShown = 20;

// Takes the digits that come next, all of them, into value (held at beyondInt past an int),
// and, if shown is given, their text without leading zeros, cut after digitsShown; false if
// none came.
bool takeDigits(std::istream& in, long long& value, std::string* shown = nullptr);

// Skips blanks, not the line end.
void skipBlanks(std::istream& in);

// Skips blanks; true if the line ends after them.
bool onlyBlanksLeft(std::istream& in);

// Skips the rest of the line and its line end; where the text ends first, sets in's eofbit.
void skipLine(std::istream& in);

// After blanks, takes expected if it comes next.
bool takeChar(std::istream& in, char expected);

// Takes each character of text while they come next; true if all of them did.
bool takeText(std::istream& in, const char* text);

// Takes the digits that come next as a count; false if there are none or they spell more than
// an int.
bool takeCount(std::istream& in, long long& count);

// After blanks, takes an int with an optional sign, however many digits it has.
NumberRead takeInt(std::istream& in, long long& value);

// Takes "x y", two ints, and the line end: none, with the line skipped, if the line holds
// anything else.
NumberRead takePair(std::istream& in, long long& x, long long& y);
