#include "formats/messages.h"

#include <cstring>
#include <istream>

#include "board/fit.h"
#include "board/limits.h"
#include "formats/cursor.h"

namespace {

// A text shown in a message is cut after this many characters.
constexpr std::size_t shownCharacters = 256;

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

// --- UTF-8 -----------------------------------------------------------------------

// How many bytes follow first in the UTF-8 character it begins, with the
// least code that needs that many in least; 0 where first begins none.
int continuationCount(int first, long& least) {
    if (first >= 0xC2 && first <= 0xDF) {
        least = 0x80;
        return 1;
    }
    if (first >= 0xE0 && first <= 0xEF) {
        least = 0x800;
        return 2;
    }
    if (first >= 0xF0 && first <= 0xF4) {
        least = 0x10000;
        return 3;
    }
    return 0;
}

// The bits of the code that a lead byte followed by more bytes carries.
long leadBits(int first, int more) {
    return static_cast<long>(static_cast<unsigned>(first) & (0x3FU >> static_cast<unsigned>(more)));
}

bool isContinuation(int ch) { return ch >= 0x80 && ch <= 0xBF; }

// True for a code spelled in no more bytes than it needs, and that is a
// character: no surrogate, nothing beyond U+10FFFF.
bool isCharacterCode(long code, long least) {
    return code >= least && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
}

std::string characterCode(long code) {
    return "U+" + hexDigits(static_cast<unsigned long>(code), 4);
}

// The length in bytes of the UTF-8 character beyond ASCII at text[at], with
// its code in code; 0 where none begins there.
std::size_t characterAt(const std::string& text, std::size_t at, long& code) {
    const int first = static_cast<unsigned char>(text[at]);
    long least = 0;
    const int more = continuationCount(first, least);
    if (more == 0 || at + static_cast<std::size_t>(more) >= text.size()) {
        return 0;
    }
    code = leadBits(first, more);
    for (int n = 1; n <= more; ++n) {
        const int next = static_cast<unsigned char>(text[at + static_cast<std::size_t>(n)]);
        if (!isContinuation(next)) {
            return 0;
        }
        code = code << 6U | (static_cast<unsigned>(next) & 0x3FU);
    }
    return isCharacterCode(code, least) ? static_cast<std::size_t>(more) + 1 : 0;
}

}  // namespace

std::string tooLargeForRun(long long rows, long long cols) {
    const int mostRows = largestFileRows();
    const int mostCols = largestFileCols();
    const std::string most = "; this run's board holds at most " + counted(mostRows, "row") +
                             " by " + counted(mostCols, "column");
    if (rows > largestSetSize || cols > largestSetSize) {
        if (mostRows == largestSetSize && mostCols == largestSetSize) {
            return most + ", the largest board there is";
        }
        const std::string largest = std::to_string(largestSetSize);
        return most + ", and no board is larger than " + largest + " by " + largest;
    }
    // --size holds for the whole run, so the size that loads the file keeps
    // each side at least as large as the run has it now.
    const long long loadRows = rows > mostRows ? rows : mostRows;
    const long long loadCols = cols > mostCols ? cols : mostCols;
    const std::string size = "--size " + std::to_string(loadRows) + "x" + std::to_string(loadCols);
    // The size that loads it may make a board this window shows whole only in braille.
    const std::string braille =
        onlyBrailleShowsWhole(static_cast<int>(loadRows), static_cast<int>(loadCols))
            ? " or " + size + " --cells braille to see it whole in this window"
            : "";
    return most + ": use " + size + " to load it" + braille;
}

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
    long least = 0;
    const int more = continuationCount(first, least);
    if (more == 0) {
        return describeByte(first);
    }
    long code = leadBits(first, more);
    for (int n = 0; n < more; ++n) {
        if (!isContinuation(lookAt(in))) {
            return describeByte(first);
        }
        code = code << 6U | (takeByte(in) & 0x3F);
    }
    if (!isCharacterCode(code, least)) {
        return describeByte(first);
    }
    return "the character " + characterCode(code);
}

std::string systemReason(int error) {
    std::string reason = std::strerror(error);
    if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z') {
        reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
    }
    return reason;
}

bool isUtf8(const std::string& text) {
    for (std::size_t at = 0; at < text.size();) {
        long code = 0;
        const std::size_t length = characterAt(text, at, code);
        if (length == 0 && static_cast<unsigned char>(text[at]) >= 0x80) {
            return false;
        }
        at += length > 0 ? length : 1;
    }
    return true;
}

std::string shownText(const std::string& text) {
    std::string shown;
    std::size_t at = 0;
    for (std::size_t characters = 0; at < text.size(); ++characters) {
        if (characters == shownCharacters) {
            return shown + "...";
        }
        const char ch = text[at];
        long code = 0;
        const std::size_t length = characterAt(text, at, code);
        if (length > 0) {
            shown += "<" + characterCode(code) + ">";
            at += length;
            continue;
        }
        if (isPrintable(ch)) {
            shown += ch;
        } else if (ch == '\t') {
            shown += "<tab>";
        } else if (ch == '\r') {
            shown += "<carriage return>";
        } else {
            shown += "<" + hexCode(ch) + ">";
        }
        ++at;
    }
    return shown;
}
