#include "formats/scanner.h"

#include <climits>
#include <istream>

#include "formats/characters.h"

// Every item is read straight from the stream's buffer: a file's text is
// read a character at a time, and the stream's own peek and get would make
// a sentry for each.
bool takeDigits(std::istream& in, long long& value, std::string* shown) {
    value = 0;
    std::size_t significant = 0;
    bool digits = false;
    std::streambuf& text = *in.rdbuf();
    for (; isDigit(text.sgetc()); digits = true) {
        const int digit = text.sbumpc() - '0';
        value = value * 10 + digit;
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
    std::streambuf& text = *in.rdbuf();
    while (isBlank(text.sgetc())) {
        text.sbumpc();
    }
}

bool onlyBlanksLeft(std::istream& in) {
    skipBlanks(in);
    const int next = in.rdbuf()->sgetc();
    return next == '\n' || next == eof;
}

void skipLine(std::istream& in) {
    std::streambuf& text = *in.rdbuf();
    int ch = text.sbumpc();
    for (; ch != eof && ch != '\n'; ch = text.sbumpc()) {
    }
    // As a formatted read would, the stream says when the text ended on a
    // line that has no line end.
    if (ch == eof) {
        in.setstate(std::ios::eofbit);
    }
}

bool takeChar(std::istream& in, char expected) {
    skipBlanks(in);
    if (in.rdbuf()->sgetc() != static_cast<unsigned char>(expected)) {
        return false;
    }
    in.rdbuf()->sbumpc();
    return true;
}

bool takeText(std::istream& in, const char* text) {
    std::streambuf& buffer = *in.rdbuf();
    for (; *text != '\0'; ++text) {
        if (buffer.sgetc() != static_cast<unsigned char>(*text)) {
            return false;
        }
        buffer.sbumpc();
    }
    return true;
}

bool takeCount(std::istream& in, long long& count) {
    return takeDigits(in, count) && count <= INT_MAX;
}

NumberRead takeInt(std::istream& in, long long& value) {
    skipBlanks(in);
    const int sign = in.rdbuf()->sgetc();
    const bool negative = sign == '-';
    if (negative || sign == '+') {
        in.rdbuf()->sbumpc();
    }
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
    if (!finishLine(in) || second == NumberRead::none) {
        return NumberRead::none;
    }
    return first == NumberRead::tooLarge || second == NumberRead::tooLarge ? NumberRead::tooLarge
                                                                           : NumberRead::good;
}
