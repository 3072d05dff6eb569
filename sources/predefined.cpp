/*
 * Copies a constant picture of a board into the interior; its characters are stored as they stand,
 * so they must be the ones the board uses for its cells.
 */
#include "sources/predefined.h"

namespace {

// The interior, row by row, as it is printed.
constexpr const char* predefinedCells[predefinedRows] = {
    "** *     ******  ***",  //
    "*  *              * ",  //
    "   *       ****    *",  //
    "                   *",  //
    "                   *",  //
    "   *       ****     ",  //
    "            **     *",  //
    "                    ",  //
    "****                ",  //
    "*  *            **  ",  //
    "****  ****      **  ",  //
    "      ****    **  **",  //
    "      ****    **  **",  //
    "**              **  ",  //
    " *              **  ",  //
};

}  // namespace

void predefinedBoard(BoardRow* board, int& numRows, int& numCols) {
    numRows = predefinedRows;
    numCols = predefinedCols;
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            // The picture counts from 0 and the interior from 1, so its first character goes to
            // board[1][1].
            board[r][c] = predefinedCells[r - 1][c - 1];
        }
    }
}
