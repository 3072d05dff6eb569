#include "sources/cellrows.h"

#include <cstring>
#include <istream>

#include "sources/characters.h"
#include "sources/messages.h"

long long readCellRow(std::istream& in, const char* live, int firstBlank, Pattern& pattern,
                      long long x, long long y, std::string& bad) {
    long long length = 0;
    for (int ch = in.get(); ch != eof && ch != '\n'; ch = in.get()) {
        if (isBlank(ch)) {
            firstBlank = firstBlank == 0 ? ch : firstBlank;
            continue;
        }
        // strchr finds the terminator too, which is no cell.
        const bool isLive = ch != '\0' && std::strchr(live, ch) != nullptr;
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
