#include "board/render.h"

#include <iostream>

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
