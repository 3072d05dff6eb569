/*
 * Builds the phrases that messages are put together from: line names, counts with their nouns,
 * bytes, characters, system errors and printable text. takeCharacterName is the one that reads
 * from a stream, and it falls back on describeByte where the bytes do not form a valid UTF-8
 * character.
 */
#include "sources/messages.h"

#include <cstring>
#include <istream>

namespace {

bool isPrintable(int ch) { return ch >= ' ' && ch <= '~'; }

// value in upper-case hexadecimal, in at least width digits.
std::string hexDigits(unsigned long value, std::size_t width) {
    const char* const digits = "0123456789ABCDEF";
    std::string hex;
    // Takes the lowest digit first and puts each in front, so 0xA in width 2 gives "0A".
    for (; value > 0 || hex.size() < width; value >>= 4U) {
        hex.insert(hex.begin(), digits[value & 0xFU]);
    }
    return hex;
}

// The cast keeps a negative char from shownText to its one byte: -23 gives 0xE9.
std::string hexCode(int ch) { return "0x" + hexDigits(static_cast<unsigned char>(ch), 2); }

}  // namespace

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

std::string takeCharacterName(std::istream& in, int first) {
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
    // The mask keeps the lead byte's payload bits. E2 82 AC starts as 2, becomes 0x82, then
    // 0x20AC.
    auto code =
        static_cast<long>(static_cast<unsigned>(first) & (0x3FU >> static_cast<unsigned>(more)));
    for (int n = 0; n < more; ++n) {
        // Peeking leaves a byte that does not continue the character, or the end of the input,
        // unread; continuation bytes already taken stay consumed.
        const int next = in.peek();
        if (next < 0x80 || next > 0xBF) {
            return describeByte(first);
        }
        code = code << 6U | (in.get() & 0x3F);
    }
    // Refuses overlong forms, such as E0 80 80, surrogates and codes past U+10FFFF.
    if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return describeByte(first);
    }
    return "the character U+" + hexDigits(static_cast<unsigned long>(code), 4);
}

std::string systemReason(int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return reason;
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
