// Animate's delay: it is really counted down, and it comes after every frame.
// Only lower bounds are checked, on the clock and on processor time against a
// countdown measured beside it, which a busy machine cannot break.

#include "dialogue/play.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ctime>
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

// A countdown of the same steps as the program's, built here: the delay is
// measured against it, on the same machine in the same moment.
void fullCountdown() {
    volatile double countdown = animationDelay;
    while (countdown > 0) {
        countdown = countdown - 1;
    }
}

// The processor time that work takes: what other programs run beside it
// does not count, as it would on the clock.
double processorSecondsOf(void (*work)()) {
    const std::clock_t start = std::clock();
    work();
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

// A delay cut short, by half or more, takes half the processor time of a full
// one or less. The two are measured in turn and the fastest run of each
// compared, so that a change of the processor's speed between them cannot
// make the delay look short.
TEST(Animate, TheDelayTakesAsLongAsAFullCountdown) {
    double full = 1e9;
    double delay = 1e9;
    for (int round = 0; round < 3; ++round) {
        full = std::min(full, processorSecondsOf(fullCountdown));
        delay = std::min(delay, processorSecondsOf(delayFrame));
    }
    EXPECT_GE(delay, 0.75 * full) << "delay " << delay << " s, full countdown " << full << " s";
}

TEST(Animate, EachFrameIsFollowedByTheDelay) {
    const double delay = std::min(processorSecondsOf(delayFrame), processorSecondsOf(delayFrame));
    NullBuffer discard;
    std::streambuf* const shown = std::cout.rdbuf(&discard);
    const double animation = processorSecondsOf([] {
        Board board;
        int numRows = 0;
        int numCols = 0;
        framedPredefined(board, numRows, numCols);
        animateGame(board, numRows, numCols, conwayRule, 3);
    });
    std::cout.rdbuf(shown);
    // Three frames and three delays: at least half of three delays, however
    // the machine's speed varied between the two measures.
    EXPECT_GE(animation, 1.5 * delay);
}

}  // namespace
