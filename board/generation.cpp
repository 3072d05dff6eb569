#include "board/generation.h"

#include "board/grid.h"

int countNeighbors(const BoardRow* board, int row, int col) {
    int count = 0;
    const char* above = board[row - 1];
    const char* same = board[row];
    const char* below = board[row + 1];
    count += above[col - 1] == liveCell;
    count += above[col] == liveCell;
    count += above[col + 1] == liveCell;
    count += same[col - 1] == liveCell;
    count += same[col + 1] == liveCell;
    count += below[col - 1] == liveCell;
    count += below[col] == liveCell;
    count += below[col + 1] == liveCell;
    return count;
}

void nextGeneration(BoardRow* board, int numRows, int numCols) {
    // Every cell is decided from the old board, so the new generation is
    // built apart and copied back whole. One scratch grid serves every call:
    // static, as a grid of a million cells would overflow the stack.
    static Board newGenBoard;
    copyBoard(newGenBoard, board, numRows, numCols);
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            const int n = countNeighbors(board, r, c);
            const char cell = board[r][c];
            if (cell == liveCell && (n < 2 || n > 3)) {
                newGenBoard[r][c] = deadCell;
            } else if (cell == deadCell && n == 3) {
                newGenBoard[r][c] = liveCell;
            }
            // Anything else keeps its character: survivors, dead cells that
            // stay dead, and the inert characters a data file may hold.
        }
    }
    drawBorder(newGenBoard, numRows, numCols);
    copyBoard(board, newGenBoard, numRows, numCols);
}
