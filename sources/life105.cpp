#include "sources/life105.h"

#include <istream>

#include "sources/text.h"

bool readLife105(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    // Where the current block begins; rows before any #P form a block at 0 0.
    long long blockX = 0;
    long long blockY = 0;
    long long row = 0;
    for (long long line = firstLine + 1; in.peek() != eof; ++line) {
        if (in.peek() == '#') {
            in.get();
            if (takeText(in, "P")) {
                if (atLineEnd(in)) {
                    skipLine(in);
                    blockX = blockY = 0;
                } else if (takePair(in, blockX, blockY) != Number::good) {
                    problem = "is damaged: " + lineName(line) + " is not #P x y";
                    return false;
                }
                row = 0;
            } else if (takeText(in, "R")) {
                if (!takeRule(in, pattern.plane, problem)) {
                    return false;
                }
            } else {
                // #N names Conway's rule, which is the only one played here;
                // #D and any other # line describe the pattern.
                skipLine(in);
            }
            continue;
        }
        // A row of the block; blanks after its last cell are ignored.
        int firstBlank = 0;
        long long col = 0;
        for (int ch = in.get(); ch != eof && ch != '\n'; ch = in.get()) {
            if (isBlank(ch)) {
                firstBlank = firstBlank == 0 ? ch : firstBlank;
                continue;
            }
            if ((ch != '.' && ch != '*') || firstBlank != 0) {
                problem = "is damaged: " +
                          (firstBlank != 0 ? describeByte(firstBlank) : describeCharacter(in, ch)) +
                          " on " + lineName(line) + ", row " + std::to_string(row + 1) +
                          " of its block, is not a cell";
                return false;
            }
            if (ch == '*') {
                addCell(pattern, blockX + col, blockY + row);
            }
            ++col;
        }
        ++row;
    }
    return true;
}
