// The built-in board: its figures, and the generations it goes on changing for.

#include "sources/predefined.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/generation.h"
#include "board/render.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// The capture starts before displayStats prints, so the text returned is what that one call wrote
// to std::cout.
std::string statsOf(const BoardRow* board, int numRows, int numCols) {
    CoutCapture out;
    displayStats(board, numRows, numCols);
    return out.text();
}

TEST(Predefined, FiguresOfTheBoardAndItsFuture) {
    Board board;
    // A cell that predefinedBoard left unwritten would still be '*' when the checks below read the
    // board.
    fillGrid(board, '*');  // whatever the grid held before
    int numRows = 0;
    int numCols = 0;
    predefinedBoard(board, numRows, numCols);
    drawBorder(board, numRows, numCols);
    // Percent is a fraction of all cells: 72 / (15 * 20) = 0.24.
    EXPECT_EQ(statsOf(board, numRows, numCols),
              "Rows: 15,\tColumns: 20,\tLive: 72,\tPercent: 0.24\n");
    // In the last check r serves as a column: row 8 is read at columns 1 to 15.
    for (int r = 1; r <= numRows; ++r) {
        EXPECT_EQ(board[r][5], deadCell);
        EXPECT_EQ(board[r][6], deadCell);
        EXPECT_EQ(board[8][r], deadCell);
    }

    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_EQ(statsOf(board, numRows, numCols),
              "Rows: 15,\tColumns: 20,\tLive: 64,\tPercent: 0.213333\n");

    // One generation is already played above, so the loop starts at 2 and leaves the board at
    // generation 87.
    for (int generation = 2; generation <= 87; ++generation) {
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    // nextGeneration changes the board in place, so generation 87 is copied before 88 is played.
    Board settled;
    copyBoard(settled, board, numRows, numCols);
    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_EQ(interior(board, numRows, numCols), interior(settled, numRows, numCols));
    EXPECT_EQ(statsOf(board, numRows, numCols),
              "Rows: 15,\tColumns: 20,\tLive: 8,\tPercent: 0.0266667\n");
    // Two blocks: rows 2 and 3 at columns 18 and 19, rows 11 and 12 at 3 and 4.
    const std::pair<int, int> blocks[] = {{2, 18}, {2, 19}, {3, 18}, {3, 19},
                                          {11, 3}, {11, 4}, {12, 3}, {12, 4}};
    for (const auto& [r, c] : blocks) {
        EXPECT_EQ(board[r][c], liveCell) << r << "," << c;
    }
}

// With the test above this pins the exact moment: 87 still differs from 86, while 88 equals 87.
TEST(Predefined, EightySixGenerationsStillChange) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    framedPredefined(board, numRows, numCols);
    for (int generation = 1; generation <= 86; ++generation) {
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    // Holds generation 86, to compare with 87.
    Board before;
    copyBoard(before, board, numRows, numCols);
    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_NE(interior(board, numRows, numCols), interior(before, numRows, numCols));
}

}  // namespace
