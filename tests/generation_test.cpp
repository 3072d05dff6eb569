// The generation rule: small boards a step at a time, and against a plain
// reference kept here, random boards of every size and density, inert
// characters among the cells, and nothing read or written beyond the framed board.

#include "board/generation.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "reference.h"
#include "test_util.h"

namespace {

using Rows = std::vector<std::string>;

// --- The generation rule ---------------------------------------------------

struct GenerationCase {
    const char* name;
    Rows before;
    Rows after;
};

void PrintTo(const GenerationCase& param, std::ostream* out) { *out << param.name; }

class GenerationTest : public testing::TestWithParam<GenerationCase> {};

TEST_P(GenerationTest, OneStep) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, GetParam().before);
    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_EQ(interior(board, numRows, numCols), GetParam().after);
}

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

TEST(Generation, CountNeighborsReadsAllEight) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, {"***", "***", "***"});
    EXPECT_EQ(countNeighbors(board, 2, 2), 8);
    EXPECT_EQ(countNeighbors(board, 1, 1), 3);
    EXPECT_EQ(countNeighbors(board, 1, 2), 5);
}

TEST(Generation, AFullSquareKeepsItsCorners) {
    Board board;
    int numRows = 0;
    int numCols = 0;
    makeBoard(board, numRows, numCols, {"*****", "*****", "*****", "*****", "*****"});
    nextGeneration(board, numRows, numCols, conwayRule);
    EXPECT_EQ(interior(board, numRows, numCols),
              (Rows{"*   *", "     ", "     ", "     ", "*   *"}));
}

// Copies the framed board of that size and the checked margin beyond it.
void copyChecked(BoardRow* dst, const BoardRow* src, int numRows, int numCols) {
    for (int r = 0; r < checkedRows(numRows); ++r) {
        std::memcpy(dst[r], src[r], static_cast<std::size_t>(checkedCols(numCols)));
    }
}

// The first row, or the margin, where the two grids differ ("" where none
// does), over the framed board and the margin beyond it.
std::string firstDifference(const BoardRow* got, const BoardRow* expected, int numRows,
                            int numCols) {
    for (int r = 0; r < checkedRows(numRows); ++r) {
        const auto width = static_cast<std::size_t>(checkedCols(numCols));
        if (std::memcmp(got[r], expected[r], width) != 0) {
            return "row " + std::to_string(r) + ":\n  got      [" + std::string(got[r], width) +
                   "]\n  expected [" + std::string(expected[r], width) + "]";
        }
    }
    return "";
}

// Static, as grids of a million cells would overflow the stack.
Board board;
Board expected;

class GenerationSoup : public testing::TestWithParam<Soup> {};

// Several generations in a row, each against the reference, margin and all.
TEST_P(GenerationSoup, MatchesTheReference) {
    const Soup soup = GetParam();
    std::mt19937 random(static_cast<unsigned>(soup.numRows * 7919 + soup.numCols * 31 +
                                              soup.livePercent + soup.inertPercent * 1000));
    fillSoup(board, soup, random);
    copyChecked(expected, board, soup.numRows, soup.numCols);
    for (int turn = 1; turn <= 4; ++turn) {
        static Board old;
        copyBoard(old, expected, soup.numRows, soup.numCols);
        referenceGeneration(old, expected, soup.numRows, soup.numCols);
        nextGeneration(board, soup.numRows, soup.numCols, conwayRule);
        ASSERT_EQ(firstDifference(board, expected, soup.numRows, soup.numCols), "")
            << "after generation " << turn;
    }
}

// Sizes around the widths the rows are worked in, the thinnest boards, and
// the largest; densities from empty to full; no inert cells, some, all.
INSTANTIATE_TEST_SUITE_P(
    Boards, GenerationSoup,
    testing::Values(Soup{1, 1, 50, 0}, Soup{1, 1, 100, 0}, Soup{2, 2, 100, 0}, Soup{3, 3, 60, 0},
                    Soup{5, 5, 40, 20}, Soup{1, 43, 50, 0}, Soup{23, 1, 50, 0},
                    Soup{1, 1000, 50, 10}, Soup{1000, 1, 50, 10}, Soup{23, 43, 0, 0},
                    Soup{23, 43, 35, 0}, Soup{23, 43, 100, 0}, Soup{23, 43, 50, 10},
                    Soup{23, 43, 50, 100}, Soup{20, 31, 50, 5}, Soup{20, 32, 50, 5},
                    Soup{20, 33, 50, 5}, Soup{17, 63, 45, 5}, Soup{17, 64, 45, 5},
                    Soup{17, 65, 45, 5}, Soup{40, 97, 30, 30}, Soup{200, 400, 50, 0},
                    Soup{200, 400, 20, 2}, Soup{999, 998, 50, 1}, Soup{1000, 1000, 50, 0},
                    Soup{1000, 1000, 90, 5}));

// Rules that differ wherever a rule can: the empty sets and the full ones,
// birth on 0 (the empty background comes alive), on 1, and on every count
// but the rule's own, named rules among them; sets of few counts, of counts
// that lie together and of counts apart, which the step tests each its own way;
// and a set of six counts apart, which the step keeps as the four it lacks.
const Rule rules[] = {
    conwayRule,
    {1U << 3U | 1U << 6U, 1U << 2U | 1U << 3U, false, false},  // B36/S23, HighLife
    {0x1C8U, 0x1D8U, false, false},                            // B3678/S34678, Day & Night
    {1U << 2U, 0, false, false},                               // B2/S, Seeds
    {1U, 1U << 8U, false, false},                              // B0/S8
    {0, 0, false, false},                                      // B/S
    {0x1FFU, 0x1FFU, false, false},                            // B012345678/S012345678
    {0xAAU, 0xAAU, false, false},                              // B1357/S1357, Replicator
    {1U << 3U, 0x1FFU, false, false},                          // B3/S012345678
    {0x0FU | 1U << 8U, 0x1F0U, false, false},                  // B01238/S45678
    {0x155U, 0x0AU, false, false},                             // B02468/S13
    {1U << 3U, 0x157U, false, false},                          // B3/S012468
};

// rule on edges that wrap as asked.
Rule onEdges(Rule rule, bool topBottom, bool leftRight) {
    rule.wrapTopBottom = topBottom;
    rule.wrapLeftRight = leftRight;
    return rule;
}

// Two generations of board under rule, each against the reference, margin and all.
void checkTwoGenerations(const Soup& soup, const Rule& rule, std::mt19937& random) {
    fillSoup(board, soup, random);
    copyChecked(expected, board, soup.numRows, soup.numCols);
    for (int turn = 1; turn <= 2; ++turn) {
        static Board old;
        copyBoard(old, expected, soup.numRows, soup.numCols);
        referenceGeneration(old, expected, soup.numRows, soup.numCols, rule);
        nextGeneration(board, soup.numRows, soup.numCols, rule);
        ASSERT_EQ(firstDifference(board, expected, soup.numRows, soup.numCols), "")
            << ruleText(rule) << (rule.wrapTopBottom ? " rows wrap" : "")
            << (rule.wrapLeftRight ? " columns wrap" : "") << ", generation " << turn;
    }
}

class RuledSoup : public testing::TestWithParam<Soup> {};

// Every rule of the table, on dead edges, on a torus and with either side
// alone wrapping; the smallest boards, where a cell is its own neighbour
// several times over, among them.
TEST_P(RuledSoup, MatchesTheReferenceUnderEveryRuleAndEdge) {
    const Soup soup = GetParam();
    std::mt19937 random(static_cast<unsigned>(soup.numRows * 131 + soup.numCols));
    for (const Rule& rule : rules) {
        for (const auto& [topBottom, leftRight] :
             {std::pair{false, false}, {true, true}, {true, false}, {false, true}}) {
            checkTwoGenerations(soup, onEdges(rule, topBottom, leftRight), random);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, RuledSoup,
                         testing::Values(Soup{1, 1, 50, 0}, Soup{1, 1, 100, 0}, Soup{1, 7, 50, 0},
                                         Soup{7, 1, 50, 0}, Soup{2, 2, 50, 0}, Soup{2, 2, 100, 0},
                                         Soup{3, 3, 50, 20}, Soup{5, 33, 40, 10},
                                         Soup{23, 43, 35, 5}, Soup{17, 64, 50, 0},
                                         Soup{40, 97, 30, 30}, Soup{1, 1000, 50, 5},
                                         Soup{1000, 1, 50, 5}));

// The largest boards, on a torus, under a few rules: the costly part of
// the reference is its size, not the rule.
TEST(Generation, TheLargestTorusMatchesTheReference) {
    std::mt19937 random(17);
    for (const Rule& rule : {rules[0], rules[1], rules[4]}) {
        checkTwoGenerations(Soup{1000, 1000, 40, 1}, onEdges(rule, true, true), random);
        checkTwoGenerations(Soup{200, 400, 50, 0}, onEdges(rule, true, true), random);
    }
}

// countNeighbors, which the generation no longer calls, keeps its
// contract: every cell of a random board, edges and inert cells among them.
TEST(Generation, CountNeighborsMatchesTheReference) {
    std::mt19937 random(11);
    const Soup soup{9, 13, 50, 20};
    fillSoup(board, soup, random);
    for (int r = 1; r <= soup.numRows; ++r) {
        for (int c = 1; c <= soup.numCols; ++c) {
            ASSERT_EQ(countNeighbors(board, r, c),
                      referenceNeighbours(board, soup.numRows, soup.numCols, r, c, conwayRule))
                << r << "," << c;
        }
    }
}

// What a large board leaves in the engine's own rows never reaches a
// smaller board after it.
TEST(Generation, AnEarlierBoardLeavesNothingBehind) {
    std::mt19937 random(5);
    fillSoup(board, Soup{maxInteriorRows, maxInteriorCols, 100, 0}, random);
    nextGeneration(board, maxInteriorRows, maxInteriorCols, conwayRule);
    for (const Soup& small : {Soup{3, 3, 0, 0}, Soup{20, 40, 0, 0}, Soup{6, 70, 10, 50}}) {
        fillSoup(board, small, random);
        copyChecked(expected, board, small.numRows, small.numCols);
        static Board old;
        copyBoard(old, board, small.numRows, small.numCols);
        referenceGeneration(old, expected, small.numRows, small.numCols);
        nextGeneration(board, small.numRows, small.numCols, conwayRule);
        EXPECT_EQ(firstDifference(board, expected, small.numRows, small.numCols), "")
            << small.numRows << "x" << small.numCols;
    }
}

}  // namespace
