// Animate's delay: it is really counted down, and it comes after every frame.
// Only a lower bound on time is checked, which a busy machine cannot break.

#include "dialogue/play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <iostream>

#include "board/render.h"
#include "test_util.h"

namespace {

double secondsOf(void (*work)()) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// No machine counts a volatile double down ten thousand million times a second.
TEST(Animate, TheDelayIsCountedDownInFull) {
    EXPECT_GE(secondsOf(delayFrame), animationDelay * 1e-10);
}

TEST(Animate, EachFrameIsFollowedByTheDelay) {
    const double delay = std::min(secondsOf(delayFrame), secondsOf(delayFrame));
    NullBuffer discard;
    std::streambuf* const shown = std::cout.rdbuf(&discard);
    const double animation = secondsOf([] {
        Board board;
        int numRows = 0;
        int numCols = 0;
        framedPredefined(board, numRows, numCols);
        animateGame(board, numRows, numCols, 3);
    });
    std::cout.rdbuf(shown);
    // Three frames and three delays: at least half of three delays, however
    // the machine's speed varied between the two measures.
    EXPECT_GE(animation, 1.5 * delay);
}

}  // namespace
