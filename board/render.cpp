#include "board/render.h"

#include <iostream>

void drawBorder(BoardRow* board, int numRows, int numCols) {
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
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            dst[r][c] = src[r][c];
        }
    }
}

void displayBoard(const BoardRow* board, int numRows, int numCols) {
    for (int r = 0; r <= numRows + 1; ++r) {
        // One write per row: the characters of a row are contiguous.
        std::cout.write(board[r], numCols + 2);
        std::cout << std::endl;
    }
    std::cout << std::endl;
}

void displayStats(const BoardRow* board, int numRows, int numCols) {
    int live = 0;
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            if (board[r][c] == liveCell) {
                ++live;
            }
        }
    }
    const int cells = numRows * numCols;
    const double fraction = static_cast<double>(live) / static_cast<double>(cells);
    std::cout << "Rows: " << numRows << ",\tColumns: " << numCols << ",\tLive: " << live
              << ",\tPercent: " << fraction << std::endl;
}
