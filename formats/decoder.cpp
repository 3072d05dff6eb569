#include "formats/decoder.h"

#include <cerrno>
#include <cstring>
#include <istream>

#include "formats/characters.h"

namespace {

// What a UTF-16 unit that is no character becomes: U+FFFD, the replacement
// character, which a reader refuses as any other character beyond ASCII.
constexpr long replacement = 0xFFFD;
constexpr long noUnit = -1;

// The most bytes one character takes in UTF-8.
constexpr std::size_t longestCharacter = 4;

}  // namespace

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
        if (failed_) {
            return eof;
        }
        errno = 0;
        const long got = read_(source_, block_, blockSize_);
        if (got < 0) {
            failed_ = true;
            failure_ = errno;
        }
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

std::size_t TextBuffer::passUtf8(char* out, std::size_t space) {
    const char* from = block_ + blockAt_;
    const char* const end = block_ + blockEnd_;
    std::size_t size = 0;
    while (from < end && size < space) {
        const auto span = static_cast<std::size_t>(end - from) < space - size
                              ? static_cast<std::size_t>(end - from)
                              : space - size;
        const void* const carriageReturn = std::memchr(from, '\r', span);
        const std::size_t plain =
            carriageReturn == nullptr
                ? span
                : static_cast<std::size_t>(static_cast<const char*>(carriageReturn) - from);
        std::memcpy(out + size, from, plain);
        size += plain;
        from += plain;
        if (carriageReturn == nullptr) {
            continue;
        }
        // Whether a LF follows a CR last in the block, the next block says.
        if (from + 1 == end) {
            break;
        }
        out[size++] = '\n';
        from += from[1] == '\n' ? 2 : 1;
    }
    blockAt_ = static_cast<std::size_t>(from - block_);
    return size;
}

long TextBuffer::unitAt(std::size_t at) const {
    const auto first = static_cast<unsigned char>(block_[at]);
    const auto second = static_cast<unsigned char>(block_[at + 1]);
    return encoding_ == Encoding::utf16le ? static_cast<long>(second << 8U | first)
                                          : static_cast<long>(first << 8U | second);
}

std::size_t TextBuffer::decodeUtf16(char* out, std::size_t space) {
    const std::size_t highByte = encoding_ == Encoding::utf16le ? 1 : 0;
    std::size_t size = 0;
    std::size_t at = blockAt_;
    // A unit whose meaning depends on bytes not yet in the block (half a
    // unit, a CR or a high surrogate last in it) ends the pass.
    while (blockEnd_ - at >= 2 && size + longestCharacter <= space) {
        // Most units are ASCII, which stays one byte.
        const auto ascii = static_cast<unsigned char>(block_[at + 1 - highByte]);
        if (block_[at + highByte] == 0 && ascii < 0x80 && ascii != '\r') {
            out[size++] = static_cast<char>(ascii);
            at += 2;
            continue;
        }
        long code = unitAt(at);
        std::size_t used = 2;
        const bool paired = code >= 0xD800 && code < 0xDC00;
        if ((code == '\r' || paired) && blockEnd_ - at < 4) {
            break;
        }
        if (code == '\r') {
            code = '\n';
            used = unitAt(at + 2) == '\n' ? 4 : 2;
        } else if (paired) {
            const long low = unitAt(at + 2);
            const bool isLow = low >= 0xDC00 && low <= 0xDFFF;
            code = isLow ? 0x10000 + ((code - 0xD800) << 10U) + (low - 0xDC00) : replacement;
            used = isLow ? 4 : 2;
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            code = replacement;
        }
        size += put(code, out + size);
        at += used;
    }
    blockAt_ = at;
    return size;
}

std::size_t TextBuffer::decodeBlock(char* out, std::size_t space) {
    // Bytes held back from the mark, and a unit held back after a CR or a
    // high surrogate, go through nextCharacter first.
    if (encoding_ == Encoding::unknown || unreadCount_ > 0 || pendingUnit_ != noUnit) {
        return 0;
    }
    return encoding_ == Encoding::utf8 ? passUtf8(out, space) : decodeUtf16(out, space);
}

TextBuffer::int_type TextBuffer::underflow() {
    // As much as fits: the bytes in the block are decoded in one pass, and
    // what the pass leaves (the mark, a character across two blocks, the
    // next block) a character at a time, each put only while the longest
    // one still fits after the bytes already put.
    const std::size_t room = sizeof out_ - (longestCharacter - 1);
    std::size_t size = 0;
    while (size < room) {
        size += decodeBlock(out_ + size, sizeof out_ - size);
        if (size >= room) {
            break;
        }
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
