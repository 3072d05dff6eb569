/*
 * Reads blanks, fixed words and whole numbers off a stream, and the number and word readers look
 * at the next byte before taking it, so a byte that does not fit stays for the next call.
 * takeCount and takeInt both rest on takeDigits, and takePair joins two ints with the end of their
 * line. Bytes already taken are not put back on failure.
 */
#include "formats/scanner.h"

#include <climits>
#include <istream>

#include "formats/characters.h"
#include "formats/cursor.h"

bool takeDigits(std::istream& in, long long& value, std::string* shown) {
    value = 0;
    std::size_t significant = 0;
    bool digits = false;
    for (; isDigit(lookAt(in)); digits = true) {
        const int digit = takeByte(in) - '0';
        value = value * 10 + digit;
        // Held at every digit, so the product cannot overflow however long the number is:
        // 2147483648 stays exact, while 2147483650 becomes 2147483649 and stays there.
        value = value > beyondInt ? beyondInt : value;
        // Leading zeros are not shown, as the number they spell would not be.
        if (shown != nullptr && (digit != 0 || significant > 0)) {
            if (significant < digitsShown) {
                *shown += static_cast<char>('0' + digit);
            } else if (significant == digitsShown) {
                *shown += "...";
            }
            ++significant;
        }
    }
    return digits;
}

void skipBlanks(std::istream& in) {
    while (isBlank(lookAt(in))) {
        takeByte(in);
    }
}

bool onlyBlanksLeft(std::istream& in) {
    skipBlanks(in);
    const int next = lookAt(in);
    return next == '\n' || next == eof;
}

void skipLine(std::istream& in) {
    for (int ch = takeLineByte(in); ch != eof && ch != '\n'; ch = takeLineByte(in)) {
    }
}

bool takeChar(std::istream& in, char expected) {
    skipBlanks(in);
    if (lookAt(in) != static_cast<unsigned char>(expected)) {
        return false;
    }
    takeByte(in);
    return true;
}

// On a mismatch the characters before it stay taken, so a caller cannot try another word from the
// same start.
bool takeText(std::istream& in, const char* text) {
    for (; *text != '\0'; ++text) {
        if (lookAt(in) != static_cast<unsigned char>(*text)) {
            return false;
        }
        takeByte(in);
    }
    return true;
}

bool takeCount(std::istream& in, long long& count) {
    return takeDigits(in, count) && count <= INT_MAX;
}

NumberRead takeInt(std::istream& in, long long& value) {
    skipBlanks(in);
    const int sign = lookAt(in);
    const bool negative = sign == '-';
    if (negative || sign == '+') {
        takeByte(in);
    }
    // A sign must touch its digits: "- 5" gives none, with the sign already taken.
    if (!takeDigits(in, value)) {
        return NumberRead::none;
    }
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
    // finishLine stands first so that the line is skipped whatever the numbers were; after ||, it
    // would not run when second is none.
    if (!finishLine(in) || second == NumberRead::none) {
        return NumberRead::none;
    }
    return first == NumberRead::tooLarge || second == NumberRead::tooLarge ? NumberRead::tooLarge
                                                                           : NumberRead::good;
}
