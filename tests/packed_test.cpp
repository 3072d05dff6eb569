// The packed engine against the plain reference kept here, a generation at
// a time: boards of every size and density with inert characters among the
// cells, every kind of rule, every plane, and runs long enough that tiles
// left standing wake again; and the long run's own promises, standing
// still, stopping, and writing back nothing beyond the framed board.

#include "board/packed.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "board/packedboard.h"
#include "board/packedstep.h"
#include "reference.h"
#include "test_util.h"

namespace {

// Static, as grids of a million cells would overflow the stack.
Board start;
Board expected;
Board got;
Board old;
PackedBoard packed;

// A rule from the digits of its birth and survival counts.
Rule lifelike(const std::string& birth, const std::string& survival, bool wrapTopBottom = false,
              bool wrapLeftRight = false) {
    Rule rule{0, 0, wrapTopBottom, wrapLeftRight};
    for (const char digit : birth) {
        rule.birth |= 1U << static_cast<unsigned>(digit - '0');
    }
    for (const char digit : survival) {
        rule.survival |= 1U << static_cast<unsigned>(digit - '0');
    }
    return rule;
}

// The rule on another plane.
Rule on(Rule rule, bool wrapTopBottom, bool wrapLeftRight) {
    rule.wrapTopBottom = wrapTopBottom;
    rule.wrapLeftRight = wrapLeftRight;
    return rule;
}

// Copies the framed board of that size and the checked margin beyond it.
void copyChecked(BoardRow* dst, const BoardRow* src, int numRows, int numCols) {
    for (int r = 0; r < checkedRows(numRows); ++r) {
        std::memcpy(dst[r], src[r], static_cast<std::size_t>(checkedCols(numCols)));
    }
}

// The first position, frame and margin included, where the grids differ ("" where none does).
std::string firstDifference(const BoardRow* one, const BoardRow* other, int numRows, int numCols) {
    for (int r = 0; r < checkedRows(numRows); ++r) {
        for (int c = 0; c < checkedCols(numCols); ++c) {
            if (one[r][c] != other[r][c]) {
                return "row " + std::to_string(r) + " column " + std::to_string(c) + ": '" +
                       std::string(1, one[r][c]) + "' where '" + std::string(1, other[r][c]) +
                       "' was due";
            }
        }
    }
    return "";
}

// Plays the board in start for generations generations in packed form,
// each one unpacked and checked against the reference: "" where all agree,
// or the first generation and position that do not.
std::string playChecked(int numRows, int numCols, const Rule& rule, int generations) {
    copyChecked(expected, start, numRows, numCols);
    copyChecked(got, start, numRows, numCols);
    packBoard(packed, start, numRows, numCols, rule);
    for (int turn = 1; turn <= generations; ++turn) {
        copyBoard(old, expected, numRows, numCols);
        referenceGeneration(old, expected, numRows, numCols, rule);
        packedGeneration(packed);
        unpackBoard(packed, got);
        const std::string difference = firstDifference(got, expected, numRows, numCols);
        if (!difference.empty()) {
            return ruleText(rule) + " generation " + std::to_string(turn) + ", " + difference;
        }
    }
    return "";
}

// A random board of the soup's shape in start, the same for the same soup.
void fillStart(const Soup& soup) {
    std::mt19937 random(static_cast<unsigned>(soup.numRows * 7919 + soup.numCols * 31 +
                                              soup.livePercent + soup.inertPercent * 1000));
    fillSoup(start, soup, random);
}

class PackedSoup : public testing::TestWithParam<Soup> {};

// Conway's rule on dead edges, the game's own, over sizes and densities.
TEST_P(PackedSoup, MatchesTheReference) {
    const Soup soup = GetParam();
    fillStart(soup);
    const int generations = soup.numRows * soup.numCols > 100000 ? 3 : 40;
    EXPECT_EQ(playChecked(soup.numRows, soup.numCols, conwayRule, generations), "");
}

// Widths around a word and two, the thinnest boards, heights around a
// band, the largest; no inert cells, some, all.
INSTANTIATE_TEST_SUITE_P(
    Boards, PackedSoup,
    testing::Values(Soup{1, 1, 100, 0}, Soup{2, 2, 100, 0}, Soup{3, 3, 60, 0}, Soup{1, 200, 50, 0},
                    Soup{200, 1, 50, 0}, Soup{23, 43, 0, 0}, Soup{23, 43, 100, 0},
                    Soup{23, 43, 50, 100}, Soup{15, 63, 45, 5}, Soup{16, 64, 45, 5},
                    Soup{17, 65, 45, 5}, Soup{31, 127, 40, 5}, Soup{32, 128, 40, 5},
                    Soup{33, 129, 40, 5}, Soup{40, 97, 30, 30}, Soup{200, 400, 50, 0},
                    Soup{999, 998, 50, 1}, Soup{1000, 1000, 50, 0}, Soup{1000, 1000, 90, 5}));

struct RuleCase {
    const char* birth;
    const char* survival;
};

void PrintTo(const RuleCase& rule, std::ostream* out) {
    *out << "B" << rule.birth << "/S" << rule.survival;
}

class PackedRule : public testing::TestWithParam<RuleCase> {};

// Each rule on every plane, on boards with inert cells across word and
// band seams, and on the smallest tori, where a cell is its own neighbour.
TEST_P(PackedRule, MatchesTheReferenceOnEveryPlane) {
    const Rule rule = lifelike(GetParam().birth, GetParam().survival);
    for (const Soup& soup :
         {Soup{37, 130, 50, 5}, Soup{70, 129, 50, 0}, Soup{18, 65, 25, 0}, Soup{1, 1, 100, 0},
          Soup{1, 70, 50, 0}, Soup{70, 1, 50, 0}, Soup{2, 2, 50, 0}, Soup{3, 64, 50, 10}}) {
        for (const bool wrapTopBottom : {false, true}) {
            for (const bool wrapLeftRight : {false, true}) {
                fillStart(soup);
                EXPECT_EQ(playChecked(soup.numRows, soup.numCols,
                                      on(rule, wrapTopBottom, wrapLeftRight), 30),
                          "")
                    << soup.numRows << "x" << soup.numCols << " wrapping top and bottom "
                    << wrapTopBottom << ", left and right " << wrapLeftRight;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rules, PackedRule,
    testing::Values(RuleCase{"3", "23"}, RuleCase{"", ""}, RuleCase{"012345678", "012345678"},
                    RuleCase{"36", "23"}, RuleCase{"2", ""}, RuleCase{"3678", "34678"},
                    RuleCase{"3", "012345678"}, RuleCase{"1357", "1357"}, RuleCase{"3", "12345"},
                    RuleCase{"0", ""}, RuleCase{"0", "8"}, RuleCase{"0123478", "01234678"},
                    RuleCase{"012345678", ""}, RuleCase{"8", "0"}, RuleCase{"45678", "2345"}));

// Cells of a pattern drawn at row, col of start, from rows of text.
void draw(int row, int col, const std::vector<std::string>& pattern) {
    for (std::size_t r = 0; r < pattern.size(); ++r) {
        for (std::size_t c = 0; c < pattern[r].size(); ++c) {
            start[row + static_cast<int>(r)][col + static_cast<int>(c)] = pattern[r][c];
        }
    }
}

// An empty framed board in start, with live cells in the margin beyond it.
void clearStart(int numRows, int numCols) {
    std::mt19937 random(1);
    fillSoup(start, Soup{numRows, numCols, 0, 0}, random);
}

// Tiles that stood still wake when something comes: a glider crossing
// word and band seams into a field of blocks, whose debris settles, on a
// bounded board and on a torus; a spaceship leaving what it woke behind.
TEST(PackedRun, StillTilesWakeWhenReached) {
    const std::vector<std::string> glider = {" * ", "  *", "***"};
    const std::vector<std::string> block = {"**", "**"};
    const std::vector<std::string> spaceship = {" *  *", "*    ", "*   *", "**** "};
    clearStart(60, 150);
    draw(2, 2, glider);
    for (int r = 20; r < 58; r += 9) {
        for (int c = 30; c < 148; c += 17) {
            draw(r, c, block);
        }
    }
    EXPECT_EQ(playChecked(60, 150, conwayRule, 1000), "");
    EXPECT_EQ(playChecked(60, 150, on(conwayRule, true, true), 1000), "");
    clearStart(40, 200);
    draw(18, 5, spaceship);
    draw(3, 100, block);
    EXPECT_EQ(playChecked(40, 200, on(conwayRule, false, true), 1000), "");
    EXPECT_EQ(playChecked(40, 200, on(conwayRule, true, true), 1000), "");
}

// A soup settling for a thousand generations, on both kinds of plane.
TEST(PackedRun, ASoupSettlesAsTheReferenceDoes) {
    fillStart(Soup{100, 300, 40, 1});
    EXPECT_EQ(playChecked(100, 300, conwayRule, 1000), "");
    fillStart(Soup{64, 130, 40, 1});
    EXPECT_EQ(playChecked(64, 130, on(lifelike("36", "23"), true, true), 1000), "");
}

int checksLeft = 0;

// Says stop once checksLeft questions have been answered no.
bool stopsLater() {
    if (checksLeft == 0) {
        return true;
    }
    --checksLeft;
    return false;
}

// Never says stop.
bool neverStops() { return false; }

// The board at generation generations of the reference, in expected.
void referenceRun(int numRows, int numCols, const Rule& rule, long long generations) {
    copyChecked(expected, start, numRows, numCols);
    for (long long turn = 0; turn < generations; ++turn) {
        copyBoard(old, expected, numRows, numCols);
        referenceGeneration(old, expected, numRows, numCols, rule);
    }
}

// A run writes back the board it stands at, frame and all and nothing
// beyond, and counts the generations it played.
TEST(PackedRun, WritesBackTheBoardItStandsAt) {
    fillStart(Soup{45, 140, 50, 5});
    referenceRun(45, 140, conwayRule, 77);
    copyChecked(got, start, 45, 140);
    const PackedRun run = playPacked(got, 45, 140, conwayRule, 77, neverStops);
    EXPECT_EQ(run.played, 77);
    EXPECT_EQ(run.stillFrom, -1);
    EXPECT_EQ(firstDifference(got, expected, 45, 140), "");
}

// Asked to stop, a run ends before the next generation, at the board it reached.
TEST(PackedRun, StopsWhenAsked) {
    fillStart(Soup{1000, 1000, 50, 0});
    referenceRun(1000, 1000, conwayRule, 2);
    copyChecked(got, start, 1000, 1000);
    checksLeft = 2;
    const PackedRun run = playPacked(got, 1000, 1000, conwayRule, 1000000000000LL, stopsLater);
    EXPECT_EQ(run.played, 2);
    EXPECT_EQ(run.stillFrom, -1);
    EXPECT_EQ(firstDifference(got, expected, 1000, 1000), "");
}

// A board that stands still ends a run of 10^12 generations at once, at
// the generation it first stood still from; a smaller board after a large
// one sees nothing the large one left.
TEST(PackedRun, ABoardStandingStillEndsTheRun) {
    fillStart(Soup{1000, 1000, 100, 0});
    EXPECT_EQ(playPacked(start, 1000, 1000, conwayRule, 3, neverStops).played, 3);
    struct Still {
        std::vector<std::string> cells;
        Rule rule;
        long long stillFrom;
    };
    const Still boards[] = {{{"    ", " ** ", " ** ", "    "}, conwayRule, 0},
                            {{"   ", "   "}, conwayRule, 0},
                            {{"     ", "  *  ", "     "}, conwayRule, 1},
                            {{"**.", "*..", "..."}, conwayRule, 0},
                            {{"*  ", "   "}, lifelike("3", "012345678", true, true), 0},
                            {{"****"}, conwayRule, 2}};
    for (const Still& still : boards) {
        int numRows = 0;
        int numCols = 0;
        makeBoard(start, numRows, numCols, still.cells);
        referenceRun(numRows, numCols, still.rule, still.stillFrom);
        copyGrid(got, start);
        const PackedRun run =
            playPacked(got, numRows, numCols, still.rule, 1000000000000LL, neverStops);
        EXPECT_EQ(run.played, 1000000000000LL) << still.cells[0];
        EXPECT_EQ(run.stillFrom, still.stillFrom) << still.cells[0];
        EXPECT_EQ(interior(got, numRows, numCols), interior(expected, numRows, numCols));
    }
    // A block across the seam of a torus, and a large empty board.
    clearStart(40, 100);
    draw(10, 100, {"*", "*"});
    draw(10, 1, {"*", "*"});
    const Rule torus = on(conwayRule, true, true);
    EXPECT_EQ(playPacked(start, 40, 100, torus, 1000000, neverStops).stillFrom, 0);
    clearStart(1000, 1000);
    EXPECT_EQ(playPacked(start, 1000, 1000, conwayRule, 1000000000000LL, neverStops).stillFrom, 0);
}

}  // namespace
