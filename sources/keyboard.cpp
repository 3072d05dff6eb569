#include "sources/keyboard.h"

#include <iostream>
#include <string>

#include "board/limits.h"
#include "io/answers.h"

namespace {

// After a Ctrl-C nothing more is asked: the board being entered is
// dropped, and any answer in range lets the entry end.

// Asks for a count from low to high after the given prompt text.
int askCount(const char* prompt, int low, int high) {
    const std::string range = std::to_string(low) + " to " + std::to_string(high);
    int count = 0;
    return askNumber(prompt + std::to_string(low) + "-" + std::to_string(high) + "): ", low, high,
                     "Please enter a value from " + range + ".", count)
               ? count
               : low;
}

// Asks for a position from 1 to limit; what names the row or the column.
int askPosition(const char* prompt, const char* what, int limit) {
    int position = 0;
    return askNumber(
               prompt, 1, limit,
               std::string("Please enter a ") + what + " from 1 to " + std::to_string(limit) + ".",
               position)
               ? position
               : 1;
}

}  // namespace

void enterBoard(BoardRow* board, int& numRows, int& numCols) {
    numRows = askCount("Enter the number of rows (", minRows, runRows(maxRows));
    numCols = askCount("Enter the number of columns (", minCols, runCols(maxCols));
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            board[r][c] = deadCell;
        }
    }
    do {
        const int liveR = askPosition("Enter a row number for a live cell: ", "row", numRows);
        const int liveC = askPosition("Enter a column number for the cell: ", "column", numCols);
        board[liveR][liveC] = liveCell;
    } while (askYesNo("Do you want to enter another live cell? (y/n) ",
                      "Please enter either a y or an n."));
    std::cout << std::endl;
}
