#include "board/playgenerations.h"

#include "board/generation.h"

long long playGenerations(BoardRow* board, int numRows, int numCols, const Rule& rule,
                          long long generations, bool (*stopped)()) {
    // The step plays Conway's rule on dead edges, the only rule a board has yet.
    static_cast<void>(rule);
    long long played = 0;
    // One look between two generations: even the largest board's step takes
    // a few milliseconds, so a Ctrl-C stops the run at once.
    for (; played < generations && !stopped(); ++played) {
        nextGeneration(board, numRows, numCols);
    }
    return played;
}
