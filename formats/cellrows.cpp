#include "formats/cellrows.h"

#include <istream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"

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

// Adds the live cells of the row from column runStart up to column end, if any.
void addLiveRun(Pattern& pattern, long long x, long long y, long long runStart, long long end) {
    if (end > runStart) {
        addRun(pattern, x + runStart, y, end - runStart);
    }
}

}  // namespace

long long readCellRow(std::istream& in, const char* live, int firstBlank, Pattern& pattern,
                      long long x, long long y, std::string& bad) {
    long long length = 0;
    // Live cells side by side are added as one run, from runStart on.
    long long runStart = 0;
    for (int ch = takeByte(in); ch != eof && ch != '\n'; ch = takeByte(in)) {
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
        if (!isLive) {
            addLiveRun(pattern, x, y, runStart, length);
            runStart = length + 1;
        }
        ++length;
    }
    addLiveRun(pattern, x, y, runStart, length);
    return length;
}
