// Keyboard entry: the dialogue that asks for a board's size and its live cells.

#include "sources/keyboard.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/render.h"
#include "test_util.h"

namespace {

// Feeds scripted answers to enterBoard and compares the whole conversation, the resulting size and
// the grid with what the case lists. Each KeyboardCase reaches the Dialogue test through GetParam,
// and its name becomes the test's name. The checks go from text to size to cells, because the cell
// loops take their bounds from the size. The grid is filled with '*' beforehand so that a write
// beyond the frame shows.
struct KeyboardCase {
    const char* name;
    const char* input;
    const char* output;
    int rows;
    int cols;
    // Row, then column, counted from 1. Only membership is checked, so order does not matter and a
    // cell typed twice is listed once.
    std::vector<std::pair<int, int>> live;
};

// gtest finds this by argument lookup, so it must stay in KeyboardCase's namespace; a failure then
// shows the script typed.
void PrintTo(const KeyboardCase& param, std::ostream* out) {
    *out << param.name << ": " << readable(param.input);
}

class KeyboardTest : public testing::TestWithParam<KeyboardCase> {};

TEST_P(KeyboardTest, Dialogue) {
    const KeyboardCase& param = GetParam();
    Board board;
    fillGrid(board, '*');
    int numRows = 0;
    int numCols = 0;
    // Declared outside the block because the text must outlive the capture, which is destroyed at
    // the closing brace.
    std::string output;
    {
        CinFeed in(param.input);
        CoutCapture out;
        enterBoard(board, numRows, numCols);
        output = out.text();
    }
    EXPECT_EQ(output, param.output);
    // ASSERT, not EXPECT: the loops below index the grid by these counts, so a wrong size must end
    // the test here.
    ASSERT_EQ(numRows, param.rows);
    ASSERT_EQ(numCols, param.cols);
    // Runs from 0 to numRows + 1 to take in the frame, which must be dead: for 5 rows, rows 0 to
    // 6.
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            bool live = false;
            for (const auto& cell : param.live) {
                live = live || cell == std::pair{r, c};
            }
            EXPECT_EQ(board[r][c], live ? liveCell : deadCell) << r << "," << c;
        }
    }
    // Beyond the frame the grid is left alone: at the largest --size the
    // frame is the grid's last row and column.
    for (int r = 0; r < checkedRows(); ++r) {
        for (int c = 0; c < checkedCols(); ++c) {
            // Either index past the frame is enough. On a 5 x 5 board the first row and column
            // checked are 7.
            if (r > numRows + 1 || c > numCols + 1) {
                ASSERT_EQ(board[r][c], '*') << r << "," << c;
            }
        }
    }
}

// Macros rather than constants, so that adjacent literals join into one expected string. No prompt
// ends its line, and a refusal follows directly, as typed input is not part of the output.
#define ROWS_PROMPT "Enter the number of rows (5-20): "
#define COLS_PROMPT "Enter the number of columns (5-40): "
#define ROW_PROMPT "Enter a row number for a live cell: "
#define COL_PROMPT "Enter a column number for the cell: "
#define ANOTHER "Do you want to enter another live cell? (y/n) "

// Case names must be unique and alphanumeric for gtest. In "5 7 0 6 2 0 8 7 n" the size is 5 by 7,
// rows 0 and 6 are refused and 2 is taken, then columns 0 and 8 are refused without asking for the
// row again, and 7 completes the cell.
INSTANTIATE_TEST_SUITE_P(
    Entry, KeyboardTest,
    testing::Values(
        KeyboardCase{
            "SizeRanges",
            "4 21 5 4 41 5 1 1 n",
            ROWS_PROMPT
            "Please enter a value from 5 to 20.\n" ROWS_PROMPT
            "Please enter a value from 5 to 20.\n" ROWS_PROMPT COLS_PROMPT
            "Please enter a value from 5 to 40.\n" COLS_PROMPT
            "Please enter a value from 5 to 40.\n" COLS_PROMPT ROW_PROMPT COL_PROMPT ANOTHER "\n",
            5,
            5,
            {{1, 1}}},
        KeyboardCase{"LargestSizeAndFarCorner",
                     "20 40 20 40 N",
                     ROWS_PROMPT COLS_PROMPT ROW_PROMPT COL_PROMPT ANOTHER "\n",
                     20,
                     40,
                     {{20, 40}}},
        KeyboardCase{"WrongColumnKeepsTheRow",
                     "5 7 0 6 2 0 8 7 n",
                     ROWS_PROMPT COLS_PROMPT ROW_PROMPT
                     "Please enter a row from 1 to 5.\n" ROW_PROMPT
                     "Please enter a row from 1 to 5.\n" ROW_PROMPT COL_PROMPT
                     "Please enter a column from 1 to 7.\n" COL_PROMPT
                     "Please enter a column from 1 to 7.\n" COL_PROMPT ANOTHER "\n",
                     5,
                     7,
                     {{2, 7}}},
        KeyboardCase{"SameCellTwiceAndTheAnotherCheck",
                     "6 6 3 4 k y 3 4 Y 6 6 yes 1 1 n",
                     ROWS_PROMPT COLS_PROMPT ROW_PROMPT COL_PROMPT ANOTHER
                     "Please enter either a y or an n.\n" ANOTHER ROW_PROMPT COL_PROMPT ANOTHER
                         ROW_PROMPT COL_PROMPT ANOTHER
                             // "yes": y answers, and "es" is the next answer, a word
                             // at the row prompt.
                             ROW_PROMPT
                     "Please enter a row from 1 to 6.\n" ROW_PROMPT COL_PROMPT ANOTHER "\n",
                     6,
                     6,
                     {{3, 4}, {6, 6}, {1, 1}}},
        KeyboardCase{"WordsWhereNumbersBelong",
                     "five 99999999999 5 5x row 3 3 n",
                     ROWS_PROMPT "Please enter a value from 5 to 20.\n" ROWS_PROMPT
                                 "Please enter a value from 5 to 20.\n" ROWS_PROMPT COLS_PROMPT
                                     // "5x": 5 answers, then x is a word that is no number.
                                     ROW_PROMPT "Please enter a row from 1 to 5.\n" ROW_PROMPT
                                 "Please enter a row from 1 to 5.\n" ROW_PROMPT COL_PROMPT ANOTHER
                                 "\n",
                     5,
                     5,
                     {{3, 3}}}),
    [](const testing::TestParamInfo<KeyboardCase>& test) { return test.param.name; });

}  // namespace
