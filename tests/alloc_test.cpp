// The engine allocates nothing per generation: Play of many turns makes no
// more heap allocations than Play of one. Counted with a replaced global
// operator new, which is why this test is a binary of its own.

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>

#include "board/generation.h"
#include "board/packed.h"
#include "board/render.h"
#include "dialogue/play.h"
#include "sources/predefined.h"
#include "test_util.h"

namespace {
long allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    ++allocations;
    void* block = std::malloc(size == 0 ? 1 : size);
    if (block == nullptr) {
        std::abort();
    }
    return block;
}
void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t /*size*/) noexcept { std::free(block); }

namespace {

// Heap allocations made while playing the predefined board for turns turns.
long allocationsToPlay(int turns) {
    static Board board;  // static, as a grid of a million cells would overflow the stack
    int numRows = 0;
    int numCols = 0;
    framedPredefined(board, numRows, numCols);
    std::string answers;
    for (int turn = 0; turn < turns; ++turn) {
        answers += "x\n";
    }
    CinFeed in(answers);
    NullBuffer discard;
    std::streambuf* old = std::cout.rdbuf(&discard);
    const long before = allocations;
    playGame(board, numRows, numCols, conwayRule, turns);
    const long made = allocations - before;
    std::cout.rdbuf(old);
    return made;
}

TEST(Allocations, PlayOfManyTurnsAllocatesNoMoreThanPlayOfOne) {
    const long start = allocations;
    const std::string counted(100, 'x');
    ASSERT_GT(allocations, start) << "the replaced operator new is not in use" << counted;

    const long one = allocationsToPlay(1);
    EXPECT_EQ(allocationsToPlay(500), one);
}

TEST(Allocations, AGenerationAllocatesNothing) {
    static Board board;  // static, as a grid of a million cells would overflow the stack
    int numRows = 0;
    int numCols = 0;
    framedPredefined(board, numRows, numCols);
    const long before = allocations;
    for (int turn = 0; turn < 100; ++turn) {
        nextGeneration(board, numRows, numCols, conwayRule);
    }
    EXPECT_EQ(allocations - before, 0);
}

// Never asks a run to stop.
bool neverStops() { return false; }

// A long run on the largest board, any rule on a torus, allocates nothing either.
TEST(Allocations, ALongRunAllocatesNothing) {
    static Board board;
    randomFill(board, maxInteriorRows, maxInteriorCols);
    const Rule highLifeTorus{(1U << 3U) | (1U << 6U), conwayRule.survival, true, true};
    const long before = allocations;
    EXPECT_EQ(
        playPacked(board, maxInteriorRows, maxInteriorCols, highLifeTorus, 50, neverStops).played,
        50);
    EXPECT_EQ(allocations - before, 0);
}

}  // namespace
