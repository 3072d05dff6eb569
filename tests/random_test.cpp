// The random board: the order of its calls to rand, and the sizes it makes.

#include "sources/random.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// The expected board is drawn by hand from one seed, then randomBoard runs from the same seed, so
// any change in the order of its draws shows as a difference.
TEST(Random, FollowsTheOrderOfTheRandCalls) {
    std::srand(12345);
    // Rows must be drawn before columns. The remainder is 0 to 14, so a draw of 29 gives 14 + 5 =
    // 19 rows.
    const int rows = std::rand() % 15 + 5;
    const int cols = std::rand() % 35 + 5;
    Rows expected;
    for (int r = 0; r < rows; ++r) {
        std::string row;
        for (int c = 0; c < cols; ++c) {
            row += std::rand() % 2 == 1 ? '*' : ' ';
        }
        expected.push_back(row);
    }
    // The draw that follows the last cell; randomBoard must leave the sequence at exactly this
    // point.
    const int next = std::rand();

    std::srand(12345);
    Board board;
    // A character that randomBoard does not draw, so the corner check at the end shows whether the
    // frame was written.
    fillGrid(board, '.');
    int numRows = 0;
    int numCols = 0;
    randomBoard(board, numRows, numCols);
    EXPECT_EQ(numRows, rows);
    EXPECT_EQ(numCols, cols);
    EXPECT_EQ(interior(board, numRows, numCols), expected);
    EXPECT_EQ(std::rand(), next) << "randomBoard made more or fewer calls";
    EXPECT_EQ(board[0][0], '.');
}

TEST(Random, SizesCoverTheirRangesAndNothingElse) {
    bool rowSeen[gridRows] = {};
    bool colSeen[gridCols] = {};
    Board board;
    for (unsigned seed = 1; seed <= 3000; ++seed) {
        std::srand(seed);
        int numRows = 0;
        int numCols = 0;
        randomBoard(board, numRows, numCols);
        // These assertions end the test on a bad size, before it is used as an index below.
        ASSERT_GE(numRows, 5);
        ASSERT_LE(numRows, 19);
        ASSERT_GE(numCols, 5);
        ASSERT_LE(numCols, 39);
        rowSeen[numRows] = true;
        colSeen[numCols] = true;
        for (int r = 1; r <= numRows; ++r) {
            for (int c = 1; c <= numCols; ++c) {
                ASSERT_TRUE(board[r][c] == liveCell || board[r][c] == deadCell);
            }
        }
    }
    // Each size must have turned up for at least one seed, both ends included.
    for (int r = 5; r <= 19; ++r) {
        EXPECT_TRUE(rowSeen[r]) << r;
    }
    for (int c = 5; c <= 39; ++c) {
        EXPECT_TRUE(colSeen[c]) << c;
    }
}

}  // namespace
