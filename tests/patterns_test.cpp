// RLE and plaintext pattern files through the data-file reader.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "refusal.h"
#include "sources/datafile.h"
#include "sources/predefined.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// One text that must load, with the board and position expected of it. top and left are indices
// into the framed board, so the first interior cell is 1, 1. They follow from centring, halves
// rounded down: a 3 by 3 pattern on 20 by 40 gives (20 - 3) / 2 + 1 = 9 and (40 - 3) / 2 + 1 = 19.
struct PatternCase {
    // Becomes the last part of the test's name, so googletest needs it unique within the suite and
    // made of letters, digits or underscores.
    const char* name;
    std::string text;
    int rows;  // the board's counts
    int cols;
    int top;  // where the pattern's top-left cell lands
    int left;
    // A row may be shorter than the pattern's width; the cells it leaves out are expected dead.
    Rows pattern;  // the pattern's cells; every other interior cell is dead
};

class PatternTest : public testing::TestWithParam<PatternCase> {};

TEST_P(PatternTest, LoadsCentred) {
    const PatternCase& param = GetParam();
    const Loaded loaded = read(param.text);
    // Stops here on a refusal, and below on a wrong count, as the comparisons index the board by
    // these counts.
    ASSERT_TRUE(loaded.ok) << loaded.problem;
    ASSERT_EQ(loaded.numRows, param.rows);
    ASSERT_EQ(loaded.numCols, param.cols);
    Rows expected(static_cast<size_t>(param.rows),
                  std::string(static_cast<size_t>(param.cols), ' '));
    for (size_t r = 0; r < param.pattern.size(); ++r) {
        // Replaces as many characters as the row has, so the expected line keeps its length. The -
        // 1 turns the framed board's index into one for the interior alone.
        expected[param.top - 1 + r].replace(static_cast<size_t>(param.left - 1),
                                            param.pattern[r].size(), param.pattern[r]);
    }
    EXPECT_EQ(interior(loaded.board, loaded.numRows, loaded.numCols), expected);
    // The frame is the set-up sequence's to draw.
    EXPECT_EQ(loaded.board[0][0], '#');
    // The interior takes indices 1 to rows and 1 to cols, so this is the corner opposite [0][0]:
    // [21][41] on a 20 by 40 board.
    EXPECT_EQ(loaded.board[param.rows + 1][param.cols + 1], '#');
}

const Rows glider = {" * ", "  *", "***"};

// Gives count copies of line, each with its line end: 23 make the tallest pattern that loads, 24
// the first that is refused.
std::string lines(int count, const std::string& line) {
    std::string text;
    for (int n = 0; n < count; ++n) {
        text += line + "\n";
    }
    return text;
}

// Each dimension of the board is 20 by 40 at the least and grows alone: a pattern 41 wide and 2
// high gives 20 by 41. In "5o2$o3bo!" the 2$ ends row 1 and leaves row 2 empty, and the fourth
// row, promised by y=4 but never written, is dead. In the padded plaintext the empty line between
// rows counts as a row while those at the end do not: five rows land at top 8, where seven would
// land at 7.
INSTANTIATE_TEST_SUITE_P(
    Formats, PatternTest,
    testing::Values(
        PatternCase{"RleGliderWithComments",
                    "#N Glider\n#C a comment\nx = 3, y = 3, rule = B3/S23\nbo$2bo$3o!", 20, 40, 9,
                    19, glider},
        PatternCase{"RleRunsAndRowEndsWithCounts",
                    "x=5,y=4\n5o2$o3bo!",
                    20,
                    40,
                    9,
                    18,
                    {"*****", "     ", "*   *", "     "}},
        PatternCase{
            "RleRuleInOtherSpellings", "x = 2, y = 1, rule = 23/3\n2o!", 20, 40, 10, 20, {"**"}},
        PatternCase{
            "RleRuleInLowerCase", "x = 2, y = 1, rule = b3/s23 \n2o!", 20, 40, 10, 20, {"**"}},
        PatternCase{"RleWhiteSpaceBetweenItemsAndNothingReadAfterTheEnd",
                    "  x = 3 , y = 2\n o\n b \n$\n3o ! zzz 9q",
                    20,
                    40,
                    10,
                    19,
                    {"*  ", "***"}},
        PatternCase{"RleLargestPattern", "x = 43, y = 23\n43o22$43o!", 23, 43, 1, 1,
                    [] {
                        Rows rows(23, std::string(43, ' '));
                        // 22$ after the first row moves down to row 23, index 22, with 21 dead
                        // rows between.
                        rows[0] = rows[22] = std::string(43, '*');
                        return rows;
                    }()},
        PatternCase{
            "RleWideAndShort", "x = 41, y = 2\n41o$o!", 20, 41, 10, 1, {std::string(41, '*'), "*"}},
        PatternCase{"PlaintextGlider", "!Name: Glider\n!\n.O.\n..O\nOOO\n", 20, 40, 9, 19, glider},
        PatternCase{"PlaintextPaddingAndLineEnds",
                    "!c\r\n*..\r\n\r\n.*  \r\n*\n!inner comment\n.\n\n\n",
                    20,
                    40,
                    8,
                    19,
                    {"*  ", "   ", " * ", "*  ", "   "}},
        PatternCase{"PlaintextTallestPattern", lines(23, "O"), 23, 40, 1, 20, Rows(23, "*")}),
    [](const testing::TestParamInfo<PatternCase>& test) { return test.param.name; });

// A macro, since only string literals next to each other are joined by the compiler. A pattern of
// 0 rows gets this same ending.
#define TOO_LARGE "; the board holds at most 23 rows by 43 columns"

// Both sides of a limit are covered with the cases above: 43 columns load and 44 do not, and
// blanks after a row's last cell pass while one between cells is refused. The size refusals for
// RLE have only "!" as their body, so the header alone decides them. Rows in the messages count
// from 1.
INSTANTIATE_TEST_SUITE_P(
    PatternRefused, DataFileRefusal,
    testing::Values(
        RefusalCase{"NoKnownFirstCharacter", "hello", "does not hold a board"},
        RefusalCase{"RleOtherRule", "x = 3, y = 3, rule = B36/S23\nbo$2bo$3o!",
                    "gives the rule B36/S23; this program plays B3/S23 only"},
        RefusalCase{"RleHeaderWithoutHeight", "x = 3\nbo!",
                    "is damaged: its header is not x = W, y = H"},
        RefusalCase{"RleHeaderWithJunk", "x = 3, y = 1 z\n3o!",
                    "is damaged: its header is not x = W, y = H, rule = R"},
        RefusalCase{"RleHeaderCountBeyondAnInt", "x = 99999999999, y = 1\no!",
                    "is damaged: its header is not x = W, y = H"},
        RefusalCase{"RleOnlyComments", "#C nothing else",
                    "is damaged: its header is not x = W, y = H"},
        RefusalCase{"RleOtherLetter", "x = 3, y = 1\n2oz!",
                    "is damaged: 'z' is not a pattern item"},
        RefusalCase{"RleCountOfZero", "x = 3, y = 1\n0o!", "is damaged: it has a count of 0"},
        RefusalCase{"RleRowLongerThanWidth", "x = 2, y = 2\n2o$3o!",
                    "is damaged: row 2 is longer than 2 columns"},
        RefusalCase{"RleMoreRowsThanHeight", "x = 2, y = 1\no$o!",
                    "is damaged: it has more rows than its y = 1"},
        RefusalCase{"RleHugeRowEndsThenACell", "x = 2, y = 1\n9999999999$o!",
                    "is damaged: a count is too large"},
        RefusalCase{"RleWithoutItsEnd", "x = 2, y = 1\n2o",
                    "is damaged: the pattern ends before its '!'"},
        RefusalCase{"RleTooWide", "x = 44, y = 3\n!",
                    "holds a pattern of 3 rows by 44 columns" TOO_LARGE},
        RefusalCase{"RleNoRows", "x = 0, y = 0\n!",
                    "holds a pattern of 0 rows by 0 columns" TOO_LARGE},
        RefusalCase{"PlaintextOtherCharacter", ".O.\n.X.\n",
                    "is damaged: 'X' in row 2 is not a cell"},
        RefusalCase{"PlaintextBlankInsideARow", "O O\n", "is damaged: ' ' in row 1 is not a cell"},
        RefusalCase{"PlaintextTooTall", lines(24, "O"),
                    "holds a pattern of 24 rows by 1 columns" TOO_LARGE},
        RefusalCase{"PlaintextTooWide", std::string(44, '.') + "\nO\n",
                    "holds a pattern of 2 rows by 44 columns" TOO_LARGE},
        RefusalCase{"PlaintextOnlyComments", "!only a comment\n!and another",
                    "holds a pattern of 0 rows by 0 columns" TOO_LARGE}),
    refusalName);

}  // namespace

// --- The examples folder ------------------------------------------------------

namespace {

// The file's name is not handed to the reader, so the format has to be recognised from the text. A
// file that cannot be opened gives an empty text.
Loaded readExample(const std::string& name) {
    std::ifstream in(std::string(LIFE_TEST_DIR) + "/../examples/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return read(text.str());
}

TEST(Examples, EachFormatOfAnExampleGivesTheSameBoard) {
    for (const char* name : {"glider", "pulsar", "gosper_gun"}) {
        // The program's own format is the reference that the other two are held against.
        const Loaded own = readExample(std::string(name) + ".txt");
        ASSERT_TRUE(own.ok) << name << ": " << own.problem;
        for (const char* format : {".rle", ".cells"}) {
            const Loaded other = readExample(name + std::string(format));
            ASSERT_TRUE(other.ok) << name << format << ": " << other.problem;
            EXPECT_EQ(other.numRows, own.numRows) << name << format;
            EXPECT_EQ(other.numCols, own.numCols) << name << format;
            // Compares cells inside the frame only, each board by its own counts.
            EXPECT_EQ(interior(other.board, other.numRows, other.numCols),
                      interior(own.board, own.numRows, own.numCols))
                << name << format;
        }
    }
}

TEST(Examples, TheBuiltInBoardAsAFile) {
    const Loaded file = readExample("builtin.txt");
    ASSERT_TRUE(file.ok) << file.problem;
    Board board;
    int numRows = 0;
    int numCols = 0;
    // Fills the board and both counts through its arguments; the zeros above are only starting
    // values.
    predefinedBoard(board, numRows, numCols);
    EXPECT_EQ(interior(file.board, file.numRows, file.numCols), interior(board, numRows, numCols));
}

}  // namespace
