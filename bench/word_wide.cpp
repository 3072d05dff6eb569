/*
 * Keeps one static word board for the whole program: wideLoad sizes and fills it, wideGeneration
 * steps it and wideAgrees reads it, so load first.
 */
#include "bench/word_wide.h"

#include "bench/word_engine.h"

namespace {

// Static, as it holds two planes of a million cells.
WordBoard words;

}  // namespace

bool wideRuns() { return __builtin_cpu_supports("avx2") != 0; }

void wideLoad(const BoardRow* board, int numRows, int numCols) {
    loadWords(words, board, numRows, numCols);
}

void wideGeneration() { wordGeneration(words); }

bool wideAgrees(const BoardRow* board, int numRows, int numCols) {
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            // Any character but liveCell counts as dead, as in loadWords.
            if ((board[r][c] == liveCell) != liveWord(words, r, c)) {
                return false;
            }
        }
    }
    return true;
}
