// The board on the screen: its frame, a copy, printing and the statistics line,
// and nothing read or written beyond the frame by any operation on a board.

#include "board/render.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <sstream>

#include "board/generation.h"
#include "sources/predefined.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// Every operation on a whole board, at sizes from the least to the grid's
// largest, where the frame meets the end of the array: nothing beyond the
// frame is read into the board or written. The address sanitizer sees an
// overrun past the array's end, but not one into the next row, which the
// margin checked here shows.
class BeyondTheFrame : public testing::TestWithParam<std::pair<int, int>> {};

TEST_P(BeyondTheFrame, IsNeverTouched) {
    const int numRows = GetParam().first;
    const int numCols = GetParam().second;
    static Board board;
    static Board copy;
    const int rows = checkedRows(numRows);
    const int cols = checkedCols(numCols);
    std::srand(99);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool inside = r >= 1 && r <= numRows && c >= 1 && c <= numCols;
            // Live cells beyond the frame would be counted if they were read.
            board[r][c] = inside && std::rand() % 3 == 0 ? liveCell : inside ? deadCell : '*';
            copy[r][c] = '#';
        }
    }
    drawBorder(board, numRows, numCols);
    for (int turn = 0; turn < 2; ++turn) {
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    copyBoard(copy, board, numRows, numCols);
    std::string shown;
    {
        CoutCapture out;
        displayBoard(copy, numRows, numCols);
        displayStats(copy, numRows, numCols);
        shown = out.text();
    }
    const std::size_t boardBytes =
        static_cast<std::size_t>(numRows + 2) * static_cast<std::size_t>(numCols + 3) + 1;
    ASSERT_EQ(shown.find('#'), std::string::npos);
    EXPECT_EQ(shown.substr(boardBytes, 6 + std::to_string(numRows).size()),
              "Rows: " + std::to_string(numRows));
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            const bool outside = r > numRows + 1 || c > numCols + 1;
            const bool frame = r == 0 || r == numRows + 1 || c == 0 || c == numCols + 1;
            if (outside) {
                ASSERT_EQ(board[r][c], '*') << r << "," << c;
                ASSERT_EQ(copy[r][c], '#') << r << "," << c;
            } else {
                ASSERT_EQ(copy[r][c], board[r][c]) << r << "," << c;
                if (frame) {
                    ASSERT_EQ(board[r][c], borderCell) << r << "," << c;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, BeyondTheFrame,
                         testing::Values(std::pair{1, 1}, std::pair{5, 5}, std::pair{1, 40},
                                         std::pair{23, 43}, std::pair{30, 60}, std::pair{1000, 1},
                                         std::pair{1, 1000}, std::pair{999, 998},
                                         std::pair{1000, 1000}),
                         [](const testing::TestParamInfo<std::pair<int, int>>& test) {
                             return std::to_string(test.param.first) + "x" +
                                    std::to_string(test.param.second);
                         });

// --- Frame, copy and printing ----------------------------------------------

TEST(Render, DrawBorderOverwritesTheFrameOnly) {
    Board board;
    fillGrid(board, 'x');
    drawBorder(board, 3, 4);
    const Rows expected = {"||||||", "|xxxx|", "|xxxx|", "|xxxx|", "||||||"};
    for (int r = 0; r < 5; ++r) {
        EXPECT_EQ(std::string(board[r], 6), expected[r]);
        EXPECT_EQ(board[r][6], 'x');
    }
    EXPECT_EQ(board[5][0], 'x');
}

TEST(Render, DisplayBoardPrintsFramedRowsThenAnEmptyLine) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, {"*   .", "     ", "  *  ", "     ", "    *"});
    CoutCapture out;
    displayBoard(board, numRows, numCols);
    EXPECT_EQ(out.text(),
              "|||||||\n"
              "|*   .|\n"
              "|     |\n"
              "|  *  |\n"
              "|     |\n"
              "|    *|\n"
              "|||||||\n"
              "\n");
}

TEST(Render, CopyPrintsTheSameAsTheOriginal) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    framedPredefined(board, numRows, numCols);
    Board copy;
    copyBoard(copy, board, numRows, numCols);
    std::string original;
    {
        CoutCapture out;
        displayBoard(board, numRows, numCols);
        original = out.text();
    }
    CoutCapture out;
    displayBoard(copy, numRows, numCols);
    EXPECT_EQ(out.text(), original);
}

// --- The statistics line ----------------------------------------------------

struct StatsCase {
    int rows;
    int cols;
    int live;
    const char* percent;
};

void PrintTo(const StatsCase& param, std::ostream* out) {
    *out << param.live << " live of " << param.rows << " x " << param.cols;
}

class StatsTest : public testing::TestWithParam<StatsCase> {};

TEST_P(StatsTest, NumberFormat) {
    const StatsCase& param = GetParam();
    Board board;
    int live = param.live;
    for (int r = 1; r <= param.rows; ++r) {
        for (int c = 1; c <= param.cols; ++c) {
            board[r][c] = live-- > 0 ? liveCell : deadCell;
        }
    }
    drawBorder(board, param.rows, param.cols);
    CoutCapture out;
    displayStats(board, param.rows, param.cols);
    EXPECT_EQ(out.text(),
              "Rows: " + std::to_string(param.rows) + ",\tColumns: " + std::to_string(param.cols) +
                  ",\tLive: " + std::to_string(param.live) + ",\tPercent: " + param.percent + "\n");
}

INSTANTIATE_TEST_SUITE_P(
    Format, StatsTest,
    testing::Values(StatsCase{5, 5, 0, "0"}, StatsCase{5, 5, 25, "1"},
                    StatsCase{15, 20, 72, "0.24"}, StatsCase{3, 5, 5, "0.333333"},
                    StatsCase{20, 40, 1, "0.00125"}, StatsCase{15, 20, 8, "0.0266667"},
                    // Below 0.0001: plain decimals, six digits.
                    StatsCase{100, 100, 1, "0.0001"}, StatsCase{101, 100, 1, "0.0000990099"},
                    StatsCase{1000, 1000, 5, "0.000005"}, StatsCase{1000, 1000, 1, "0.000001"},
                    StatsCase{1000, 999, 7, "0.00000700701"},
                    StatsCase{1000, 1000, 999999, "0.999999"}),
    [](const testing::TestParamInfo<StatsCase>& test) {
        const StatsCase& param = test.param;
        return std::to_string(param.live) + "Of" + std::to_string(param.rows) + "x" +
               std::to_string(param.cols);
    });

// The count, in spans and a padded rest, and the percent, written without
// the stream, against a plain count and the stream's own writing: on widths
// around the span's, with live cells from none to all, other characters
// among them, and stars beyond the frame.
TEST(Render, StatsAgreeWithAPlainCountAndTheStream) {
    static Board board;
    const int sizes[][2] = {{1, 1},  {3, 31}, {2, 32},    {5, 33},      {23, 43},  {4, 63},
                            {3, 64}, {7, 65}, {200, 400}, {1000, 1000}, {1000, 1}, {1, 1000}};
    std::mt19937 random(11);
    for (const auto& size : sizes) {
        for (const int livePercent : {0, 3, 50, 97, 100}) {
            const Soup soup{size[0], size[1], livePercent, livePercent == 50 ? 20 : 0};
            fillSoup(board, soup, random);
            int live = 0;
            for (int r = 1; r <= soup.numRows; ++r) {
                for (int c = 1; c <= soup.numCols; ++c) {
                    live += board[r][c] == liveCell;
                }
            }
            const double fraction = static_cast<double>(live) / (soup.numRows * soup.numCols);
            if (fraction > 0.0 && fraction < 0.0001) {
                continue;  // written as plain decimals, in the table above
            }
            std::ostringstream expected;
            expected << "Rows: " << soup.numRows << ",\tColumns: " << soup.numCols
                     << ",\tLive: " << live << ",\tPercent: " << fraction << "\n";
            CoutCapture out;
            displayStats(board, soup.numRows, soup.numCols);
            EXPECT_EQ(out.text(), expected.str()) << testing::PrintToString(soup);
        }
    }
}

TEST(Render, StatsCountOnlyStarsInTheInterior) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, {"*.o*", "#@* "});
    CoutCapture out;
    displayStats(board, numRows, numCols);
    EXPECT_EQ(out.text(), "Rows: 2,\tColumns: 4,\tLive: 3,\tPercent: 0.375\n");
}

}  // namespace
