// Writing a board in each format: the exact bytes of a small board, the
// boards each format refuses, and round trips through the program's own
// readers over random boards of every size up to the largest.

#include "formats/written.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "board/limits.h"
#include "formats/boardfile.h"
#include "formats/rlewriter.h"
#include "test_util.h"

namespace {

const std::string writtenLine = std::string("Written by life ") + LIFE_VERSION + " at generation ";

// A glider, a blank column on its right, and a blank row below.
const std::vector<std::string> smallBoard = {" *   ", "  *  ", "***  ", "     "};

std::string written(WrittenFormat format, const std::vector<std::string>& rows,
                    const Rule& rule = conwayRule, long long generation = 0) {
    static Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, rows);
    return writtenBoard(format, board, numRows, numCols, rule, generation);
}

TEST(Writing, EachFormatsBytesForASmallBoard) {
    EXPECT_EQ(written(WrittenFormat::rle, smallBoard, conwayRule, 12),
              "#C " + writtenLine + "12\nx = 5, y = 4, rule = B3/S23:P5,4\nbo$2bo$3o!\n");
    EXPECT_EQ(written(WrittenFormat::plaintext, smallBoard, conwayRule, 3),
              "!" + writtenLine + "3\n.O...\n..O..\nOOO..\n.....\n");
    EXPECT_EQ(written(WrittenFormat::own, {" *.  ", "  *  ", "***#|"}),
              "3 5\n-*.--\n--*--\n***#|\n");
    // Blank rows between live ones are counted; an empty board is its header and '!'.
    EXPECT_EQ(written(WrittenFormat::rle, {"**", "  ", "  ", "* "}),
              "#C " + writtenLine + "0\nx = 2, y = 4, rule = B3/S23:P2,4\n2o3$o!\n");
    EXPECT_EQ(written(WrittenFormat::rle, {"   "}),
              "#C " + writtenLine + "0\nx = 3, y = 1, rule = B3/S23:P3,1\n!\n");
}

TEST(Writing, RleNamesTheRuleAndThePlane) {
    const struct {
        Rule rule;
        const char* header;
    } cases[] = {
        {{conwayRule.birth, conwayRule.survival, true, true}, "rule = B3/S23:T5,4"},
        {{conwayRule.birth, conwayRule.survival, false, true}, "rule = B3/S23:T5,0"},
        {{conwayRule.birth, conwayRule.survival, true, false}, "rule = B3/S23:T0,4"},
        {{(1U << 3U) | (1U << 6U), conwayRule.survival, false, false}, "rule = B36/S23:P5,4"},
    };
    for (const auto& test : cases) {
        const std::string text = written(WrittenFormat::rle, smallBoard, test.rule);
        EXPECT_NE(text.find("\nx = 5, y = 4, " + std::string(test.header) + "\n"),
                  std::string::npos)
            << text;
    }
}

TEST(Writing, FormatsRefuseWhatTheyCannotHold) {
    static Board board;
    int numRows = 0;
    int numCols = 0;
    const Rule highLife{(1U << 3U) | (1U << 6U), conwayRule.survival, false, false};
    const Rule torus{conwayRule.birth, conwayRule.survival, true, true};
    const struct {
        WrittenFormat format;
        std::vector<std::string> rows;
        Rule rule;
        const char* problem;  // nullptr where the format holds the board
    } cases[] = {
        {WrittenFormat::rle,
         {"* ", " ."},
         conwayRule,
         "the board as RLE: it holds a character other than a live or a dead cell, '.' on row 2, "
         "column 2, which only the board format (.txt) keeps"},
        {WrittenFormat::plaintext, {"#*"}, conwayRule, "as plaintext: it holds"},
        {WrittenFormat::own, {"#*"}, conwayRule, nullptr},
        {WrittenFormat::rle, {"**"}, highLife, nullptr},
        {WrittenFormat::rle, {"**"}, torus, nullptr},
        {WrittenFormat::own,
         {"**"},
         highLife,
         "the board in the board format: its rule B36/S23 is not Conway's on dead edges, which "
         "only RLE (.rle) keeps"},
        {WrittenFormat::plaintext,
         {"**"},
         torus,
         "as plaintext: its rule B3/S23 on wrapping edges is not Conway's"},
        {WrittenFormat::plaintext, {"* "}, conwayRule, nullptr},
    };
    for (const auto& test : cases) {
        makeBoard(board, numRows, numCols, test.rows);
        std::string problem;
        const bool holds = formatHolds(test.format, board, numRows, numCols, test.rule, problem);
        EXPECT_EQ(holds, test.problem == nullptr) << test.rows[0] << " " << problem;
        if (test.problem != nullptr) {
            EXPECT_NE(problem.find(test.problem), std::string::npos) << problem;
        }
    }
}

TEST(Writing, TheFormatByNameOrExtension) {
    const struct {
        const char* path;
        bool known;
        WrittenFormat format;
    } cases[] = {
        {"a.rle", true, WrittenFormat::rle},         {"dir.x/A.RLE", true, WrittenFormat::rle},
        {"a.cells", true, WrittenFormat::plaintext}, {"a.txt", true, WrittenFormat::own},
        {"dir.rle/board", true, WrittenFormat::own}, {".board", true, WrittenFormat::own},
        {"a.lif", false, WrittenFormat::own},        {"a.", false, WrittenFormat::own},
        {"a.rle.png", false, WrittenFormat::own},
    };
    for (const auto& test : cases) {
        WrittenFormat format{};
        EXPECT_EQ(formatOfPath(test.path, format), test.known) << test.path;
        if (test.known) {
            EXPECT_EQ(format, test.format) << test.path;
        }
    }
    WrittenFormat format{};
    EXPECT_TRUE(formatNamed("cells", format));
    EXPECT_EQ(format, WrittenFormat::plaintext);
    EXPECT_FALSE(formatNamed("RLE", format));
    EXPECT_FALSE(formatNamed("txt", format));
}

// Boards of every shape up to the largest, half live at random, some with inert characters,
// and the rule and edges RLE writes them with.
struct Trip {
    int numRows;
    int numCols;
    int inertPercent;
    Rule rule = conwayRule;
};

// Rules beside Conway's that RLE must give back with their edges. A board
// that wraps on one side alone is written as a torus of 0 on the other,
// which the run's own size gives: there it is the run's, as the trips are.
constexpr Rule highLifeOnATorus{(1U << 3U) | (1U << 6U), (1U << 2U) | (1U << 3U), true, true};
constexpr Rule seedsWrappingTopAndBottom{1U << 2U, 0, true, false};
constexpr Rule everyCountWrappingLeftAndRight{0x1FFU, 0x1FFU, false, true};

class RoundTrip : public testing::TestWithParam<Trip> {
 protected:
    void SetUp() override { setRunSize(maxInteriorRows, maxInteriorCols); }
    void TearDown() override { setRunSize(0, 0); }

    // Writes board in format under rule and reads it back into loaded and loadedRule; false if
    // the reader refused it.
    static bool readBack(WrittenFormat format, const BoardRow* board, int numRows, int numCols,
                         const Rule& rule = conwayRule) {
        std::istringstream in(writtenBoard(format, board, numRows, numCols, rule, 5));
        std::string problem;
        const bool read = readBoardFile(readStreamBlock, &in, loaded, loadedRows, loadedCols,
                                        loadedRule, problem) == FileRead::loaded;
        EXPECT_TRUE(read) << problem;
        return read;
    }

    static Board original;
    static Board loaded;
    static int loadedRows;
    static int loadedCols;
    static Rule loadedRule;
};
Board RoundTrip::original;
Rule RoundTrip::loadedRule = conwayRule;
Board RoundTrip::loaded;
int RoundTrip::loadedRows = 0;
int RoundTrip::loadedCols = 0;

void expectSameInterior(const BoardRow* one, const BoardRow* other, int numRows, int numCols) {
    for (int r = 1; r <= numRows; ++r) {
        ASSERT_EQ(std::string(one[r] + 1, numCols), std::string(other[r] + 1, numCols))
            << "row " << r;
    }
}

// Fills the board as the trip asks, inert characters of the printable kind a file can give back.
void fill(BoardRow* board, const Trip& trip) {
    std::mt19937 random(static_cast<unsigned>(trip.numRows * 1009 + trip.numCols));
    const char inert[] = {'.', 'o', '#', '|', '(', '+'};
    for (int r = 1; r <= trip.numRows; ++r) {
        for (int c = 1; c <= trip.numCols; ++c) {
            const bool isInert = static_cast<int>(random() % 100) < trip.inertPercent;
            board[r][c] = isInert ? inert[random() % sizeof inert]
                                  : (random() % 2 == 0 ? liveCell : deadCell);
        }
    }
    drawBorder(board, trip.numRows, trip.numCols);
}

TEST_P(RoundTrip, RleAndTheBoardFormatGiveBackTheSameBoard) {
    const Trip trip = GetParam();
    fill(original, {trip.numRows, trip.numCols, 0});
    ASSERT_TRUE(readBack(WrittenFormat::rle, original, trip.numRows, trip.numCols, trip.rule));
    ASSERT_EQ(loadedRows, trip.numRows);
    ASSERT_EQ(loadedCols, trip.numCols);
    EXPECT_EQ(ruleText(loadedRule), ruleText(trip.rule));
    EXPECT_EQ(loadedRule.wrapTopBottom, trip.rule.wrapTopBottom);
    EXPECT_EQ(loadedRule.wrapLeftRight, trip.rule.wrapLeftRight);
    expectSameInterior(original, loaded, trip.numRows, trip.numCols);
    if (!isPlainConway(trip.rule)) {
        return;  // the board format holds no rule and no edges
    }

    fill(original, trip);
    ASSERT_TRUE(readBack(WrittenFormat::own, original, trip.numRows, trip.numCols));
    ASSERT_EQ(loadedRows, trip.numRows);
    ASSERT_EQ(loadedCols, trip.numCols);
    expectSameInterior(original, loaded, trip.numRows, trip.numCols);
}

TEST_P(RoundTrip, PlaintextGivesBackTheSameCellsInTheSamePlaces) {
    const Trip trip = GetParam();
    fill(original, {trip.numRows, trip.numCols, 0});
    ASSERT_TRUE(readBack(WrittenFormat::plaintext, original, trip.numRows, trip.numCols));
    ASSERT_GE(loadedRows, trip.numRows);
    ASSERT_GE(loadedCols, trip.numCols);
    // The rows are the pattern's box, centred on the board it is read onto.
    const int top = (loadedRows - trip.numRows) / 2;
    const int left = (loadedCols - trip.numCols) / 2;
    int live = 0;
    for (int r = 1; r <= loadedRows; ++r) {
        for (int c = 1; c <= loadedCols; ++c) {
            const bool inside =
                r > top && r <= top + trip.numRows && c > left && c <= left + trip.numCols;
            const char expected = inside ? original[r - top][c - left] : deadCell;
            ASSERT_EQ(loaded[r][c], expected) << "row " << r << ", column " << c;
            live += loaded[r][c] == liveCell;
        }
    }
    EXPECT_GT(live, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, RoundTrip,
                         testing::Values(Trip{1, 1, 0}, Trip{5, 5, 10}, Trip{3, 1000, 5},
                                         Trip{1000, 3, 5}, Trip{23, 43, 20}, Trip{137, 71, 2},
                                         Trip{1000, 1000, 1}, Trip{1, 1, 0, highLifeOnATorus},
                                         Trip{48, 48, 0, highLifeOnATorus},
                                         Trip{20, 1000, 0, seedsWrappingTopAndBottom},
                                         Trip{1000, 300, 0, everyCountWrappingLeftAndRight},
                                         Trip{1000, 1000, 0, highLifeOnATorus}));

TEST(Writing, RleLinesStayWithinTheirLimitAndReadBack) {
    setRunSize(maxInteriorRows, maxInteriorCols);
    static Board board;
    static Board back;
    // Alternating cells make the most items a row can hold; long runs the widest counts.
    const int numRows = 4;
    const int numCols = 999;
    for (int c = 1; c <= numCols; ++c) {
        board[1][c] = c % 2 == 1 ? liveCell : deadCell;
        board[2][c] = c < numCols ? liveCell : deadCell;
        board[3][c] = deadCell;
        board[4][c] = c % 3 == 0 ? liveCell : deadCell;
    }
    drawBorder(board, numRows, numCols);
    const std::string text = rleText(board, numRows, numCols, conwayRule, 0);
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        EXPECT_LE(line.size(), rleLineLimit) << line;
    }
    std::istringstream in(text);
    int backRows = 0;
    int backCols = 0;
    Rule backRule = conwayRule;
    std::string problem;
    ASSERT_EQ(readBoardFile(readStreamBlock, &in, back, backRows, backCols, backRule, problem),
              FileRead::loaded)
        << problem;
    ASSERT_EQ(backRows, numRows);
    ASSERT_EQ(backCols, numCols);
    expectSameInterior(board, back, numRows, numCols);
    setRunSize(0, 0);

    // A line is filled up to the limit itself: 35 live cells between 34 dead
    // ones and the '!' are exactly one line of 70.
    std::string alternating;
    std::string items;
    for (int c = 0; c < 69; ++c) {
        alternating += c % 2 == 0 ? liveCell : deadCell;
        items += c % 2 == 0 ? 'o' : 'b';
    }
    const std::string full = written(WrittenFormat::rle, {alternating});
    EXPECT_EQ(full.substr(full.find("P69,1\n") + 6), items + "!\n");
}

}  // namespace
