#include "sources/decoder.h"

#include <istream>

#include "sources/characters.h"

namespace {

// What a UTF-16 unit that is no character becomes: U+FFFD, the replacement
// character, which a reader refuses as any other character beyond ASCII.
constexpr long replacement = 0xFFFD;
constexpr long noUnit = -1;

// The most bytes one character takes in UTF-8.
constexpr std::size_t longestCharacter = 4;

}  // namespace

long readStreamByte(void* source, char* buffer, std::size_t /*size*/) {
    auto& in = *static_cast<std::istream*>(source);
    const int byte = in.get();
    if (byte == eof) {
        return in.bad() ? -1 : 0;
    }
    buffer[0] = static_cast<char>(byte);
    return 1;
}

TextBuffer::TextBuffer(ReadBytes read, void* source, std::size_t blockSize)
    : read_(read),
      source_(source),
      blockSize_(blockSize < sizeof block_ ? blockSize : sizeof block_) {}

int TextBuffer::rawByte() {
    if (unreadCount_ > 0) {
        return unread_[--unreadCount_];
    }
    if (blockAt_ == blockEnd_) {
        // After a failure nothing more is read: the text ends there.
        const long got = failed_ ? 0 : read_(source_, block_, blockSize_);
        failed_ = failed_ || got < 0;
        if (got <= 0) {
            return eof;
        }
        blockAt_ = 0;
        blockEnd_ = static_cast<std::size_t>(got);
    }
    return static_cast<unsigned char>(block_[blockAt_++]);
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
    // A source read a byte at a time is decoded a character at a time, so
    // that nothing is taken from it beyond what the readers take. Otherwise
    // as much as fits: a character is put only while the longest one still
    // fits after the bytes already put.
    const std::size_t room = blockSize_ == 1 ? 1 : sizeof out_ - (longestCharacter - 1);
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
