/*
 * Frames and copies boards within the caller's grids, whose counts must not exceed maxInteriorRows
 * and maxInteriorCols.
 */
#include "board/grid.h"

void drawBorder(BoardRow* board, int numRows, int numCols) {
    // Stops before the right-hand corners, which the loop over rows fills.
    for (int c = 0; c <= numCols; ++c) {
        board[0][c] = borderCell;
        board[numRows + 1][c] = borderCell;
    }
    for (int r = 0; r <= numRows + 1; ++r) {
        board[r][numCols + 1] = borderCell;
        board[r][0] = borderCell;
    }
}

void copyBoard(BoardRow* dst, const BoardRow* src, int numRows, int numCols) {
    // Whatever dst holds beyond the frame stays.
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            dst[r][c] = src[r][c];
        }
    }
}
