#include "board/wrap.h"

#include <cstring>

void wrapEdges(BoardRow* board, int numRows, int numCols, const Rule& rule) {
    // The columns go first, on every row of the interior, and the rows after
    // them whole, frame columns included: so the corners take the opposite
    // corners where both sides wrap, and the frame where only the rows do.
    // On a board one cell wide or high the cells are their own neighbours,
    // several times over, as on any torus of that size.
    if (rule.wrapLeftRight) {
        for (int r = 1; r <= numRows; ++r) {
            board[r][0] = board[r][numCols];
            board[r][numCols + 1] = board[r][1];
        }
    }
    if (rule.wrapTopBottom) {
        const auto width = static_cast<std::size_t>(numCols) + 2;
        std::memcpy(board[0], board[numRows], width);
        std::memcpy(board[numRows + 1], board[1], width);
    }
}
