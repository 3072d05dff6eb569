#include "formats/life105.h"

#include <istream>

#include "formats/cellrows.h"
#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/rule.h"
#include "formats/scanner.h"

bool readLife105(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    // Where the current block begins; rows before any #P form a block at 0 0.
    long long blockX = 0;
    long long blockY = 0;
    long long row = 0;
    for (long long line = firstLine + 1; lookAt(in) != eof; ++line) {
        if (lookAt(in) == '#') {
            takeByte(in);
            if (takeText(in, "P")) {
                if (onlyBlanksLeft(in)) {
                    skipLine(in);
                    blockX = blockY = 0;
                } else if (takePair(in, blockX, blockY) != NumberRead::good) {
                    problem = "is damaged: " + lineName(line) + " is not #P x y";
                    return false;
                }
                row = 0;
            } else if (takeText(in, "R")) {
                if (!takeRule(in, line, pattern.plane, problem)) {
                    return false;
                }
            } else {
                // #N names Conway's rule, which a file without #R plays anyway;
                // #D and any other # line describe the pattern.
                skipLine(in);
            }
            continue;
        }
        std::string bad;
        if (readCellRow(in, "*", 0, pattern, blockX, blockY + row, bad) < 0) {
            problem = "is damaged: " + bad + " on " + lineName(line) + ", row " +
                      std::to_string(row + 1) + " of its block, is not a cell";
            return false;
        }
        ++row;
    }
    return true;
}
