// Boards in braille, the room a board takes in the window, and --size fit.

#include "board/braille.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "board/cellmode.h"
#include "board/fit.h"
#include "board/render.h"
#include "test_util.h"

namespace {

// Shows boards in braille while it lives.
class BrailleTest : public testing::Test {
 protected:
    void SetUp() override { setCellMode(CellMode::braille); }
    void TearDown() override { setCellMode(CellMode::chars); }
};

// A board of the given interior whose rows below the frame are all live, so
// that a block that reads past the last row shows it.
void makeFenced(BoardRow* board, int& numRows, int& numCols, const std::vector<std::string>& rows) {
    makeBoard(board, numRows, numCols, rows);
    for (int r = numRows + 2; r < checkedRows(numRows); ++r) {
        std::memset(board[r], liveCell, static_cast<std::size_t>(checkedCols(numCols)));
    }
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = numCols + 2; c < checkedCols(numCols); ++c) {
            board[r][c] = liveCell;
        }
    }
}

// The braille character of these dots, in UTF-8.
std::string brailleCharacter(unsigned dots) {
    const unsigned code = 0x2800 + dots;
    return {static_cast<char>(0xE0 | (code >> 12)), static_cast<char>(0x80 | ((code >> 6) & 0x3F)),
            static_cast<char>(0x80 | (code & 0x3F))};
}

// Dots 1, 2, 3 and 7 down the left column of a block, 4, 5, 6 and 8 down the
// right; dot k is bit k - 1.
TEST_F(BrailleTest, EachCellOfABlockIsItsOwnDot) {
    const int dot[4][2] = {{1, 4}, {2, 5}, {3, 6}, {7, 8}};
    for (int r = 0; r < 4; ++r) {
        for (int c = 0; c < 2; ++c) {
            std::vector<std::string> rows(4, "  ");
            rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = liveCell;
            Board board;
            int numRows = 0;
            int numCols = 0;
            makeFenced(board, numRows, numCols, rows);
            CoutCapture out;
            displayBoard(board, numRows, numCols);
            EXPECT_EQ(out.text(), "|||\n|" + brailleCharacter(1U << (dot[r][c] - 1)) + "|\n|||\n\n")
                << "row " << r << ", column " << c;
        }
    }
}

// The glider centred at 8 x 8, as two lines of four characters.
TEST_F(BrailleTest, AGliderPrintsAsTwoLinesInUtf8) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeFenced(board, numRows, numCols,
               {"        ", "        ", "   *    ", "    *   ", "  ***   ", "        ", "        ",
                "        "});
    CoutCapture out;
    displayBoard(board, numRows, numCols);
    EXPECT_EQ(out.text(),
              "||||||\n"
              "|\u2800\u2820\u2840\u2800|\n"
              "|\u2800\u2809\u2801\u2800|\n"
              "||||||\n"
              "\n");
}

// A board whose size is no multiple of the block: the last blocks hold only
// the cells there are, whatever lies beyond the frame; a cell that holds
// anything but '*' has no dot.
TEST_F(BrailleTest, PartialBlocksAndInertCellsShowNoDotsBeyondTheBoard) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeFenced(board, numRows, numCols, {"*o*", ".  ", "  *", "   ", "* *"});
    CoutCapture out;
    displayBoard(board, numRows, numCols);
    // Row 5 is the top row of the second line's blocks; column 3 the left
    // column of each line's last block.
    EXPECT_EQ(out.text(),
              "||||\n"
              "|\u2801\u2805|\n"
              "|\u2801\u2801|\n"
              "||||\n"
              "\n");
}

// A board in braille as a plain encoder, block by block and dot by dot,
// would print it.
std::string plainBraille(const BoardRow* board, int numRows, int numCols) {
    const unsigned bits[4][2] = {{0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};
    const std::string frame(static_cast<std::size_t>((numCols + 1) / 2 + 2), '|');
    std::string text = frame + "\n";
    for (int top = 1; top <= numRows; top += 4) {
        text += '|';
        for (int left = 1; left <= numCols; left += 2) {
            unsigned dots = 0;
            for (int r = 0; r < 4 && top + r <= numRows; ++r) {
                for (int c = 0; c < 2 && left + c <= numCols; ++c) {
                    dots |= board[top + r][left + c] == liveCell ? bits[r][c] : 0U;
                }
            }
            text += brailleCharacter(dots);
        }
        text += "|\n";
    }
    return text + frame + "\n\n";
}

// Lines built a span of columns at a time, against the plain encoder: on
// widths around the spans', partial blocks at the bottom and the right,
// other characters among the live cells, and stars beyond the frame.
TEST_F(BrailleTest, EveryBoardPrintsAsAPlainEncoderPrintsIt) {
    static Board board;
    const int sizes[][2] = {{5, 5},    {1, 1},       {2, 31},   {3, 32},  {4, 33},   {5, 62},
                            {6, 63},   {7, 64},      {9, 65},   {10, 66}, {11, 127}, {12, 128},
                            {13, 999}, {1000, 1000}, {1000, 1}, {1, 1000}};
    std::mt19937 random(5);
    for (const auto& size : sizes) {
        const Soup soup{size[0], size[1], 50, 10};
        fillSoup(board, soup, random);
        CoutCapture out;
        displayBoard(board, soup.numRows, soup.numCols);
        EXPECT_EQ(out.text(), plainBraille(board, soup.numRows, soup.numCols))
            << testing::PrintToString(soup);
    }
}

TEST_F(BrailleTest, TheSmallestAndTheLargestBoardsKeepTheirFrame) {
    static Board board;
    const struct {
        int rows;
        int cols;
        std::size_t lines;      // with the frame and the empty line
        std::size_t frameWide;  // characters of the frame's top line
    } cases[] = {{5, 5, 5, 5}, {1000, 1000, 253, 502}, {8, 1, 5, 3}, {1, 8, 4, 6}};
    for (const auto& test : cases) {
        fillGrid(board, liveCell);
        drawBorder(board, test.rows, test.cols);
        CoutCapture out;
        displayBoard(board, test.rows, test.cols);
        const std::string text = out.text();
        std::size_t lines = 0;
        for (const char ch : text) {
            lines += ch == '\n' ? 1 : 0;
        }
        EXPECT_EQ(lines, test.lines) << test.rows << " x " << test.cols;
        EXPECT_EQ(text.find('\n'), test.frameWide) << test.rows << " x " << test.cols;
        EXPECT_EQ(text.substr(text.size() - test.frameWide - 2),
                  std::string(test.frameWide, '|') + "\n\n");
    }
}

// --- The room a board takes, and --size fit ------------------------------------

TEST(Window, ABoardTakesItsCellsAndSevenLinesAndTwoColumns) {
    const struct {
        CellMode mode;
        int cells;
        int lines;
        int columns;
    } cases[] = {{CellMode::chars, 5, 12, 7},   {CellMode::chars, 1000, 1007, 1002},
                 {CellMode::braille, 5, 9, 5},  {CellMode::braille, 8, 9, 6},
                 {CellMode::braille, 9, 10, 7}, {CellMode::braille, 1000, 257, 502}};
    for (const auto& test : cases) {
        setCellMode(test.mode);
        EXPECT_EQ(boardLines(test.cells), test.lines) << test.cells;
        EXPECT_EQ(boardColumns(test.cells), test.columns) << test.cells;
    }
    setCellMode(CellMode::chars);
}

TEST(Window, FitGivesTheLargestBoardTheWindowShowsWhole) {
    const struct {
        CellMode mode;
        WindowSize window;
        int rows;
        int cols;
    } cases[] = {
        {CellMode::chars, {24, 80, false}, 17, 78},
        {CellMode::chars, {24, 80, true}, 17, 77},  // a line as wide as the window wraps
        {CellMode::chars, {300, 1100, false}, 293, 1000},
        {CellMode::chars, {1007, 1002, false}, 1000, 1000},
        {CellMode::chars, {1006, 1002, false}, 999, 1000},
        {CellMode::chars, {11, 6, false}, 4, 4},
        {CellMode::braille, {24, 80, false}, 68, 156},
        {CellMode::braille, {24, 80, true}, 68, 154},
        {CellMode::braille, {300, 1100, false}, 1000, 1000},
        {CellMode::braille, {8, 4, false}, 4, 4},
        {CellMode::braille, {1, 1, false}, -24, -2},
        {CellMode::braille, {32767, 32767, false}, 1000, 1000},
    };
    for (const auto& test : cases) {
        setCellMode(test.mode);
        int rows = 0;
        int cols = 0;
        fitWindow(test.window, rows, cols);
        EXPECT_EQ(rows, test.rows) << test.window.lines << " x " << test.window.columns;
        EXPECT_EQ(cols, test.cols) << test.window.lines << " x " << test.window.columns;
    }
    setCellMode(CellMode::chars);
}

}  // namespace
