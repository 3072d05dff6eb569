#include "sources/life106.h"

#include <istream>

#include "sources/placement.h"
#include "sources/text.h"

bool readLife106(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem) {
    LiveCells cells;
    clearCells(cells);
    std::string text;
    for (long long line = firstLine + 1; in.peek() != eof; ++line) {
        const bool whole = readLine(in, text);
        size_t at = 0;
        skipBlanks(text, at);
        if (at == text.size() || text[at] == '#') {
            continue;
        }
        long long x = 0;
        long long y = 0;
        if (!whole) {
            problem = "is damaged: " + lineName(line) + " is not two whole numbers";
            return false;
        }
        if (!takePair(text, line, x, y, problem)) {
            return false;
        }
        addCell(cells, x, y);
    }
    if (in.bad()) {
        problem = readError;
        return false;
    }
    Pattern pattern;
    toPattern(cells, pattern);
    return placePattern(pattern, board, numRows, numCols, problem);
}
