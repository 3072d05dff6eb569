#include "sources/text.h"

#include <climits>
#include <istream>
#include <limits>
#ifndef _WIN32
#include <unistd.h>

#include <cerrno>
#endif

namespace {

bool isPrintable(int ch) { return ch >= ' ' && ch <= '~'; }

// value in upper-case hexadecimal, in at least width digits.
std::string hexDigits(unsigned long value, std::size_t width) {
    const char* const digits = "0123456789ABCDEF";
    std::string hex;
    for (; value > 0 || hex.size() < width; value >>= 4U) {
        hex.insert(hex.begin(), digits[value & 0xFU]);
    }
    return hex;
}

std::string hexCode(int ch) { return "0x" + hexDigits(static_cast<unsigned char>(ch), 2); }

// What a UTF-16 unit that is no character becomes: U+FFFD, the replacement
// character, which a reader refuses as any other character beyond ASCII.
constexpr long replacement = 0xFFFD;
constexpr long noUnit = -1;

}  // namespace

bool isBlank(int ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

bool isSpace(int ch) { return isBlank(ch) || ch == '\n' || ch == '\v' || ch == '\f'; }

bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }

// --- A file's bytes as lines --------------------------------------------------------

TextBuffer::TextBuffer(std::istream& source) : source_(&source) {}

#ifndef _WIN32
TextBuffer::TextBuffer(int descriptor) : descriptor_(descriptor) {}
#endif

int TextBuffer::rawByte() {
    if (unreadCount_ > 0) {
        return unread_[--unreadCount_];
    }
    if (source_ != nullptr) {
        const int byte = source_->get();
        failed_ = failed_ || (byte == eof && source_->bad());
        return byte;
    }
#ifndef _WIN32
    if (blockAt_ == blockEnd_) {
        // The descriptor was opened without blocking, so a file with nothing
        // to read yet fails here instead of keeping the program waiting.
        ssize_t got = 0;
        do {
            got = failed_ ? 0 : ::read(descriptor_, block_, sizeof block_);
        } while (got < 0 && errno == EINTR);
        failed_ = failed_ || got < 0;
        if (got <= 0) {
            return eof;
        }
        blockAt_ = 0;
        blockEnd_ = static_cast<std::size_t>(got);
    }
    return static_cast<unsigned char>(block_[blockAt_++]);
#else
    return eof;
#endif
}

void TextBuffer::unreadByte(int byte) {
    if (byte != eof) {
        unread_[unreadCount_++] = byte;
    }
}

long TextBuffer::nextUnit() {
    if (pendingUnit_ != noUnit) {
        const long unit = pendingUnit_;
        pendingUnit_ = noUnit;
        return unit;
    }
    if (encoding_ == Encoding::unknown) {
        // A byte-order mark says how the text is written; without one it is
        // taken as UTF-8, of which ASCII is a part.
        encoding_ = Encoding::utf8;
        const int first = rawByte();
        const int second = first == 0xEF || first == 0xFE || first == 0xFF ? rawByte() : eof;
        const int third = first == 0xEF && second == 0xBB ? rawByte() : eof;
        if (first == 0xFF && second == 0xFE) {
            encoding_ = Encoding::utf16le;
        } else if (first == 0xFE && second == 0xFF) {
            encoding_ = Encoding::utf16be;
        } else if (first != 0xEF || second != 0xBB || third != 0xBF) {
            unreadByte(third);
            unreadByte(second);
            unreadByte(first);
        }
    }
    const int first = rawByte();
    if (first == eof) {
        return noUnit;
    }
    if (encoding_ == Encoding::utf8) {
        return first;
    }
    const int second = rawByte();
    if (second == eof) {
        return replacement;  // half a unit at the very end
    }
    const auto low = static_cast<unsigned>(encoding_ == Encoding::utf16le ? first : second);
    const auto high = static_cast<unsigned>(encoding_ == Encoding::utf16le ? second : first);
    return static_cast<long>(high << 8U | low);
}

long TextBuffer::nextCharacter() {
    const long unit = nextUnit();
    if (encoding_ != Encoding::utf8 && unit >= 0xD800 && unit <= 0xDFFF) {
        // A surrogate pair is one character beyond the first 65536.
        const long low = unit < 0xDC00 ? nextUnit() : noUnit;
        if (low < 0xDC00 || low > 0xDFFF) {
            pendingUnit_ = low;
            return replacement;
        }
        return 0x10000 + ((unit - 0xD800) << 10U) + (low - 0xDC00);
    }
    if (unit == '\r') {
        const long next = nextUnit();
        if (next != '\n') {
            pendingUnit_ = next;
        }
        return '\n';
    }
    return unit;
}

std::size_t TextBuffer::put(long code, char* out) const {
    // A UTF-8 file's bytes pass as they are; a UTF-16 character becomes its
    // UTF-8 bytes, so that a reader meets it as it would in a UTF-8 file.
    std::size_t size = 1;
    const auto value = static_cast<unsigned long>(code);
    if (encoding_ == Encoding::utf8 || code < 0x80) {
        out[0] = static_cast<char>(value);
    } else if (code < 0x800) {
        out[0] = static_cast<char>(0xC0U | value >> 6U);
        size = 2;
    } else if (code < 0x10000) {
        out[0] = static_cast<char>(0xE0U | value >> 12U);
        size = 3;
    } else {
        out[0] = static_cast<char>(0xF0U | value >> 18U);
        size = 4;
    }
    for (std::size_t at = 1; at < size; ++at) {
        out[at] = static_cast<char>(0x80U | ((value >> (6U * (size - 1 - at))) & 0x3FU));
    }
    return size;
}

TextBuffer::int_type TextBuffer::underflow() {
    // From a stream one character at a time, so that nothing is taken from
    // it beyond what the readers take; from a descriptor a block at a time.
    const std::size_t room = source_ != nullptr ? 1 : sizeof out_ - 3;
    std::size_t size = 0;
    while (size < room) {
        const long code = nextCharacter();
        if (code == noUnit) {
            break;
        }
        size += put(code, out_ + size);
    }
    if (size == 0) {
        return traits_type::eof();
    }
    setg(out_, out_, out_ + size);
    return traits_type::to_int_type(out_[0]);
}

// --- Items within a line -------------------------------------------------------------

void skipBlanks(std::istream& in) {
    while (isBlank(in.peek())) {
        in.get();
    }
}

bool atLineEnd(std::istream& in) {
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
    skipBlanks(in);
    count = 0;
    bool digits = false;
    for (; isDigit(in.peek()); digits = true) {
        count = count * 10 + (in.get() - '0');
        if (count > INT_MAX) {
            return false;
        }
    }
    return digits;
}

Number takeInt(std::istream& in, long long& value) {
    skipBlanks(in);
    const bool negative = in.peek() == '-';
    if (negative || in.peek() == '+') {
        in.get();
    }
    // Digits beyond an int are read to their end but no longer counted.
    constexpr long long beyond = static_cast<long long>(INT_MAX) + 2;
    value = 0;
    bool digits = false;
    for (; isDigit(in.peek()); digits = true) {
        value = value * 10 + (in.get() - '0');
        value = value > beyond ? beyond : value;
    }
    if (!digits) {
        return Number::none;
    }
    value = negative ? -value : value;
    return value > INT_MAX || value < INT_MIN ? Number::tooLarge : Number::good;
}

namespace {

// Skips blanks and the line end; false, with the rest of the line skipped,
// if anything else is there.
bool endLine(std::istream& in) {
    const bool ended = atLineEnd(in);
    skipLine(in);
    return ended;
}

}  // namespace

Number takePair(std::istream& in, long long& x, long long& y) {
    const Number first = takeInt(in, x);
    const Number second = first == Number::none ? Number::none : takeInt(in, y);
    if (!endLine(in) || second == Number::none) {
        return Number::none;
    }
    return first == Number::tooLarge || second == Number::tooLarge ? Number::tooLarge
                                                                   : Number::good;
}

bool takeRestOfLine(std::istream& in, std::string& text) {
    skipBlanks(in);
    text.clear();
    // Blanks are held back until something follows them, so that blanks at
    // the end of the line, however many, are not kept; no more are held
    // than would already make the text too long.
    std::string held;
    bool whole = true;
    for (int ch = in.get(); ch != eof && ch != '\n'; ch = in.get()) {
        if (isBlank(ch)) {
            if (held.size() < ruleLimit) {
                held += static_cast<char>(ch);
            }
            continue;
        }
        whole = whole && text.size() + held.size() < ruleLimit;
        if (whole) {
            text += held;
            text += static_cast<char>(ch);
        }
        held.clear();
    }
    return whole;
}

// --- Messages ---------------------------------------------------------------------------

std::string lineName(long long line) { return "line " + std::to_string(line); }

std::string counted(long long count, const char* noun) {
    return counted(std::to_string(count), noun);
}

std::string counted(const std::string& count, const char* noun) {
    return count + " " + noun + (count == "1" ? "" : "s");
}

std::string describeByte(int ch) {
    if (ch == '\t') {
        return "a tab";
    }
    if (ch == '\r') {
        return "a carriage return";
    }
    if (isPrintable(ch)) {
        return std::string("'") + static_cast<char>(ch) + "'";
    }
    return "the byte " + hexCode(ch);
}

std::string describeCharacter(std::istream& in, int first) {
    // The lead byte says how many bytes follow, and the least character
    // that needs that many; anything else is a byte on its own.
    int more = 0;
    long least = 0;
    if (first >= 0xC2 && first <= 0xDF) {
        more = 1;
        least = 0x80;
    } else if (first >= 0xE0 && first <= 0xEF) {
        more = 2;
        least = 0x800;
    } else if (first >= 0xF0 && first <= 0xF4) {
        more = 3;
        least = 0x10000;
    }
    if (more == 0) {
        return describeByte(first);
    }
    auto code =
        static_cast<long>(static_cast<unsigned>(first) & (0x3FU >> static_cast<unsigned>(more)));
    for (int n = 0; n < more; ++n) {
        const int next = in.peek();
        if (next < 0x80 || next > 0xBF) {
            return describeByte(first);
        }
        code = code << 6U | (in.get() & 0x3F);
    }
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return describeByte(first);
    }
    return "the character U+" + hexDigits(static_cast<unsigned long>(code), 4);
}

std::string shownText(const std::string& text) {
    std::string shown;
    for (const char ch : text) {
        if (isPrintable(ch)) {
            shown += ch;
        } else if (ch == '\t') {
            shown += "<tab>";
        } else if (ch == '\r') {
            shown += "<carriage return>";
        } else {
            shown += "<" + hexCode(ch) + ">";
        }
    }
    return shown;
}
