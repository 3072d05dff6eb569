#include "sources/random.h"

#include <cstdlib>

#include "board/limits.h"

void randomBoard(BoardRow* board, int& numRows, int& numCols) {
    // The order of the rand() calls is fixed, so one seed gives one board.
    if (runSizeSet()) {
        numRows = runRows(0);
        numCols = runCols(0);
    } else {
        numRows = std::rand() % randomRowSpan + randomMinRows;
        numCols = std::rand() % randomColSpan + randomMinCols;
    }
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            board[r][c] = std::rand() % 2 == 1 ? liveCell : deadCell;
        }
    }
}
