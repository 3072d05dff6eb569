#include "sources/cellrows.h"

#include <istream>

#include "sources/characters.h"
#include "sources/messages.h"

namespace {

// True if ch is one of the characters in live; the terminator is none.
bool isLiveIn(const char* live, int ch) {
    for (; *live != '\0'; ++live) {
        if (static_cast<unsigned char>(*live) == ch) {
            return true;
        }
    }
    return false;
}

}  // namespace

long long readCellRow(std::istream& in, const char* live, int firstBlank, Pattern& pattern,
                      long long x, long long y, std::string& bad) {
    long long length = 0;
    // Straight from the buffer: the stream's get would make a sentry for each cell.
    std::streambuf& text = *in.rdbuf();
    for (int ch = text.sbumpc(); ch != eof && ch != '\n'; ch = text.sbumpc()) {
        if (isBlank(ch)) {
            firstBlank = firstBlank == 0 ? ch : firstBlank;
            continue;
        }
        const bool isLive = isLiveIn(live, ch);
        // A blank between two cells is named, not the cell after it.
        if ((ch != '.' && !isLive) || firstBlank != 0) {
            bad = firstBlank != 0 ? describeByte(firstBlank) : takeCharacterName(in, ch);
            return -1;
        }
        if (isLive) {
            addCell(pattern, x + length, y);
        }
        ++length;
    }
    return length;
}
