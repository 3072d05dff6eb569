// The board engine: frame, copy, printing, statistics and the generation rule.

#include <gtest/gtest.h>

#include <cstring>

#include "board/generation.h"
#include "board/render.h"
#include "sources/predefined.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// --- The generation rule ---------------------------------------------------

struct GenerationCase {
    // Also becomes the last part of the test's name, so it may hold only letters, digits and
    // underscores and must differ from case to case.
    const char* name;
    // Interior rows only, without the frame: makeBoard takes them in this form and interior
    // returns them in it, so the two boards compare directly.
    Rows before;
    Rows after;
};

// GoogleTest finds this overload by the parameter's type and prints a failing case by its name
// instead of dumping the struct.
void PrintTo(const GenerationCase& param, std::ostream* out) { *out << param.name; }

class GenerationTest : public testing::TestWithParam<GenerationCase> {};

TEST_P(GenerationTest, OneStep) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, GetParam().before);
    // No rule is passed here, so every expected board below relies on birth with three live
    // neighbours and survival with two or three.
    nextGeneration(board, numRows, numCols);
    EXPECT_EQ(interior(board, numRows, numCols), GetParam().after);
}

// In BlinkerTurns the middle star has two live neighbours and stays, each end has one and dies,
// and the cells above and below the middle have three and are born. BlinkerTurnsBack runs the same
// step the other way, so the two together check a full period.
INSTANTIATE_TEST_SUITE_P(
    Rule, GenerationTest,
    testing::Values(GenerationCase{"BlinkerTurns",
                                   {"     ", "     ", " *** ", "     ", "     "},
                                   {"     ", "  *  ", "  *  ", "  *  ", "     "}},
                    GenerationCase{"BlinkerTurnsBack",
                                   {"     ", "  *  ", "  *  ", "  *  ", "     "},
                                   {"     ", "     ", " *** ", "     ", "     "}},
                    GenerationCase{"BlockStays",
                                   {"     ", " **  ", " **  ", "     ", "     "},
                                   {"     ", " **  ", " **  ", "     ", "     "}},
                    GenerationCase{"LoneCellAndPairDie",
                                   {"*    ", "     ", "  ** ", "     ", "     "},
                                   {"     ", "     ", "     ", "     ", "     "}},
                    // Three live cells around a corner: the frame beyond it never counts,
                    // so the corner is born from its three interior neighbours alone.
                    GenerationCase{"CornerSeesNoFrame",
                                   {" *   ", "**   ", "     ", "     ", "     "},
                                   {"**   ", "**   ", "     ", "     ", "     "}},
                    // A row of three along the top edge cannot turn: nothing is born on
                    // the frame, so it becomes a vertical pair.
                    GenerationCase{"TopRowBlinkerBecomesPair",
                                   {" *** ", "     ", "     ", "     ", "     "},
                                   {"  *  ", "  *  ", "     ", "     ", "     "}},
                    // An inert character adds nothing to its neighbours' counts: the
                    // pair beside it dies as a lone pair does.
                    GenerationCase{"InertCellDoesNotCount",
                                   {"     ", " *.  ", " *   ", "     ", "     "},
                                   {"     ", "  .  ", "     ", "     ", "     "}},
                    // With three live neighbours it still stays as it is.
                    GenerationCase{"InertCellIsNeverBorn",
                                   {"     ", " * * ", "  .  ", "  *  ", "     "},
                                   {"     ", "     ", "  .  ", "     ", "     "}},
                    GenerationCase{"EmptyStaysEmpty",
                                   {"     ", "     ", "     ", "     ", "     "},
                                   {"     ", "     ", "     ", "     ", "     "}}),
    [](const testing::TestParamInfo<GenerationCase>& test) { return test.param.name; });

// Interior cells count from 1, so on this full 3 x 3 board (2, 2) is the centre with eight live
// neighbours, (1, 1) a corner with three and (1, 2) an edge cell with five. The lower two also
// show that frame cells add nothing.
TEST(Generation, CountNeighborsReadsAllEight) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, {"***", "***", "***"});
    EXPECT_EQ(countNeighbors(board, 2, 2), 8);
    EXPECT_EQ(countNeighbors(board, 1, 1), 3);
    EXPECT_EQ(countNeighbors(board, 1, 2), 5);
}

TEST(Generation, FrameSurvivesAndNothingBeyondItIsTouched) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    // A full board puts the frame under the most pressure: a frame cell beside the middle of an
    // edge touches three live cells, so it would come alive if the rule were applied to it.
    makeBoard(board, numRows, numCols, {"*****", "*****", "*****", "*****", "*****"});
    Board before;
    // Snapshot of the whole grid, not just the board in use, so that cells beyond the frame can be
    // compared with whatever they held before the step.
    std::memcpy(before, board, sizeof(Board));
    nextGeneration(board, numRows, numCols);
    for (int r = 0; r < gridRows; ++r) {
        for (int c = 0; c < gridCols; ++c) {
            // The board in use, frame included, spans rows 0 to numRows + 1 and columns 0 to
            // numCols + 1. This has to be tested before frame, because a cell in row 0 far to the
            // right satisfies both conditions.
            const bool outside = r > numRows + 1 || c > numCols + 1;
            const bool frame = r == 0 || r == numRows + 1 || c == 0 || c == numCols + 1;
            if (outside) {
                EXPECT_EQ(board[r][c], before[r][c]) << r << "," << c;
            } else if (frame) {
                EXPECT_EQ(board[r][c], borderCell) << r << "," << c;
            }
        }
    }
    // Each corner has three live neighbours and survives; the other edge cells have five and the
    // inner ones eight, so they all die.
    EXPECT_EQ(interior(board, numRows, numCols),
              (Rows{"*   *", "     ", "     ", "     ", "*   *"}));
}

// --- Frame, copy and printing ----------------------------------------------

TEST(Render, DrawBorderOverwritesTheFrameOnly) {
    Board board;
    // The filler differs from the frame character, so any cell drawBorder writes shows up, inside
    // the frame or beyond it.
    std::memset(board, 'x', sizeof(Board));
    drawBorder(board, 3, 4);
    const Rows expected = {"||||||", "|xxxx|", "|xxxx|", "|xxxx|", "||||||"};
    for (int r = 0; r < 5; ++r) {
        // A 3 x 4 interior has a frame of 5 rows by 6 columns. The length is given because a grid
        // row has no terminating null; column 6 and row 5 are the first cells outside.
        EXPECT_EQ(std::string(board[r], 6), expected[r]);
        EXPECT_EQ(board[r][6], 'x');
    }
    EXPECT_EQ(board[5][0], 'x');
}

TEST(Render, DisplayBoardPrintsFramedRowsThenAnEmptyLine) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    // The inert '.' must be printed as it stands, not as a dead cell.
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
    // The destination comes first.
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
    // The expected text, which is a fraction and not a percentage: 72 live of 15 x 20 is 72 / 300,
    // printed as 0.24. Longer fractions are cut to six significant digits, as 8 / 300 gives
    // 0.0266667.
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
            // Fills row by row until the live cells run out: 5 live on 3 x 5 makes the first row
            // live and the rest dead. The counter goes on below zero, which is why the expected
            // text uses param.live.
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

INSTANTIATE_TEST_SUITE_P(Format, StatsTest,
                         testing::Values(StatsCase{5, 5, 0, "0"}, StatsCase{5, 5, 25, "1"},
                                         StatsCase{15, 20, 72, "0.24"},
                                         StatsCase{3, 5, 5, "0.333333"},
                                         StatsCase{20, 40, 1, "0.00125"},
                                         StatsCase{15, 20, 8, "0.0266667"}),
                         [](const testing::TestParamInfo<StatsCase>& test) {
                             const StatsCase& param = test.param;
                             // Builds names such as 72Of15x20, since the text PrintTo gives has
                             // spaces, which a test name may not hold.
                             return std::to_string(param.live) + "Of" + std::to_string(param.rows) +
                                    "x" + std::to_string(param.cols);
                         });

TEST(Render, StatsCountOnlyStarsInTheInterior) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    // Three stars among eight cells give 0.375; the other five characters count towards the size
    // but not as live.
    makeBoard(board, numRows, numCols, {"*.o*", "#@* "});
    CoutCapture out;
    displayStats(board, numRows, numCols);
    EXPECT_EQ(out.text(), "Rows: 2,\tColumns: 4,\tLive: 3,\tPercent: 0.375\n");
}

}  // namespace
