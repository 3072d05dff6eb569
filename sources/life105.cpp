#include "sources/life105.h"

#include <istream>

#include "sources/placement.h"
#include "sources/text.h"

bool readLife105(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem) {
    LiveCells cells;
    clearCells(cells);
    Plane plane{0, 0};
    // Where the current block begins; rows before any #P form a block at 0 0.
    long long blockX = 0;
    long long blockY = 0;
    long long row = 0;
    std::string text;
    for (long long line = firstLine + 1; in.peek() != eof; ++line) {
        if (in.peek() == '#') {
            const bool whole = readLine(in, text);
            size_t at = 2;
            // What a cut #P or #R line says cannot be known from its start.
            if (!whole && (startsWith(text, "#P") || startsWith(text, "#R"))) {
                problem = "is damaged: " + lineName(line) + " is longer than " +
                          std::to_string(lineLimit) + " characters";
                return false;
            }
            if (startsWith(text, "#P")) {
                skipBlanks(text, at);
                if (at == text.size()) {
                    blockX = blockY = 0;
                } else if (!takePair(text.substr(2), line, blockX, blockY, problem)) {
                    problem = "is damaged: " + lineName(line) + " is not #P x y";
                    return false;
                }
                row = 0;
            } else if (startsWith(text, "#R")) {
                if (!readRule(trimmedFrom(text, at), plane, problem)) {
                    return false;
                }
            }
            // #N names Conway's rule, which is the only one played here; #D
            // and any other # line describe the pattern.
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
                problem = "is damaged: " + describeByte(firstBlank != 0 ? firstBlank : ch) +
                          " on " + lineName(line) + ", row " + std::to_string(row + 1) +
                          " of its block, is not a cell";
                return false;
            }
            if (ch == '*') {
                addCell(cells, blockX + col, blockY + row);
            }
            ++col;
        }
        ++row;
    }
    if (in.bad()) {
        problem = readError;
        return false;
    }
    Pattern pattern;
    toPattern(cells, pattern);
    pattern.plane = plane;
    return placePattern(pattern, board, numRows, numCols, problem);
}
