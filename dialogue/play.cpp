#include "dialogue/play.h"

#include <climits>
#include <iostream>
#include <string>

#include "board/generation.h"
#include "board/render.h"
#include "io/answers.h"
#include "io/interrupt.h"

namespace {

// How many counts of the delay pass between two looks for a Ctrl-C.
constexpr unsigned long cancelCheckInterval = 65536;

}  // namespace

void delayFrame() {
    // A volatile counter cannot be folded away, so the delay is the same at
    // every optimisation level.
    volatile double countdown = animationDelay;
    // A Ctrl-C is looked for now and then, not at every count, so that the
    // count runs as fast as it always has.
    unsigned long counted = 0;
    while (countdown > 0) {
        countdown = countdown - 1;
        if (++counted % cancelCheckInterval == 0 && stepCancelled()) {
            return;
        }
    }
}

int getNumTurns() {
    int numTurns = 0;
    while (askNumber("How many turns do you want to play for? ", 1, INT_MAX,
                     "Please enter a positive value.", numTurns)) {
        if (numTurns < confirmThreshold ||
            askYesNo("Are you sure? (y/n) It may take awhile to go through " +
                         std::to_string(numTurns) + " turns. ",
                     "Please enter a y or n.")) {
            return numTurns;
        }
    }
    return 0;
}

int playGame(BoardRow* board, int numRows, int numCols, const Rule& rule, int numTurns) {
    // A Ctrl-C stops the turns between two steps, never in one: at a pause
    // the board stays as that turn showed it.
    int turn = 0;
    for (; turn < numTurns && !stepCancelled(); ++turn) {
        displayBoard(board, numRows, numCols);
        displayStats(board, numRows, numCols);
        pauseForInput();
        if (stepCancelled()) {
            break;
        }
        nextGeneration(board, numRows, numCols, rule);
    }
    return turn;
}

int animateGame(BoardRow* board, int numRows, int numCols, const Rule& rule, int numTurns) {
    int turn = 0;
    for (; turn < numTurns && !stepCancelled(); ++turn) {
        displayBoard(board, numRows, numCols);
        nextGeneration(board, numRows, numCols, rule);
        // The frame leaves whole, in one flush before the delay.
        std::cout << "\n\n" << std::endl;
        delayFrame();
    }
    return turn;
}
