/*
 * Reads numbers, characters and fixed text from a stream, peeking at each byte and taking it only
 * when it fits. takeCount and takeInt both build on takeDigits, then check its value against the
 * range of int. Nothing taken is put back, so a failed read leaves the stream where it stopped.
 */
#include "sources/scanner.h"

#include <climits>
#include <istream>
#include <limits>

#include "sources/characters.h"

bool takeDigits(std::istream& in, long long& value, std::string* shown) {
    value = 0;
    std::size_t significant = 0;
    bool digits = false;
    for (; isDigit(in.peek()); digits = true) {
        const int digit = in.get() - '0';
        value = value * 10 + digit;
        // Holding the value at each digit keeps the next multiplication from overflowing, while
        // the loop still takes the whole number.
        value = value > beyondInt ? beyondInt : value;
        // Leading zeros are not shown, as the number they spell would not be.
        if (shown != nullptr && (digit != 0 || significant > 0)) {
            if (significant < digitsShown) {
                *shown += static_cast<char>('0' + digit);
            } else if (significant == digitsShown) {
                *shown += "...";
            }
            // Counts on past digitsShown, so the dots are added only once.
            ++significant;
        }
    }
    return digits;
}

void skipBlanks(std::istream& in) {
    while (isBlank(in.peek())) {
        in.get();
    }
}

bool onlyBlanksLeft(std::istream& in) {
    skipBlanks(in);
    return in.peek() == '\n' || in.peek() == eof;
}

void skipLine(std::istream& in) { in.ignore(std::numeric_limits<std::streamsize>::max(), '\n'); }

bool takeChar(std::istream& in, char expected) {
    skipBlanks(in);
    if (in.peek() != static_cast<unsigned char>(expected)) {
        return false;
    }
    in.get();
    return true;
}

// On a mismatch the characters already matched stay taken: "Pos=" against "Pox" leaves the stream
// at 'x'.
bool takeText(std::istream& in, const char* text) {
    for (; *text != '\0'; ++text) {
        if (in.peek() != static_cast<unsigned char>(*text)) {
            return false;
        }
        in.get();
    }
    return true;
}

bool takeCount(std::istream& in, long long& count) {
    return takeDigits(in, count) && count <= INT_MAX;
}

NumberRead takeInt(std::istream& in, long long& value) {
    skipBlanks(in);
    const bool negative = in.peek() == '-';
    if (negative || in.peek() == '+') {
        in.get();
    }
    if (!takeDigits(in, value)) {
        return NumberRead::none;
    }
    // The sign goes on before the range check because INT_MIN lies one further from zero than
    // INT_MAX: with a 32-bit int, -2147483648 is good but 2147483648 is tooLarge.
    value = negative ? -value : value;
    return value > INT_MAX || value < INT_MIN ? NumberRead::tooLarge : NumberRead::good;
}

namespace {

// Skips the rest of the line and its line end; true if it held nothing but blanks.
bool finishLine(std::istream& in) {
    const bool ended = onlyBlanksLeft(in);
    skipLine(in);
    return ended;
}

}  // namespace

NumberRead takePair(std::istream& in, long long& x, long long& y) {
    const NumberRead first = takeInt(in, x);
    const NumberRead second = first == NumberRead::none ? NumberRead::none : takeInt(in, y);
    // finishLine comes first so that the line is skipped even when a number is missing.
    if (!finishLine(in) || second == NumberRead::none) {
        return NumberRead::none;
    }
    return first == NumberRead::tooLarge || second == NumberRead::tooLarge ? NumberRead::tooLarge
                                                                           : NumberRead::good;
}
