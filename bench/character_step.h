// The character step timed under a rule, as every benchmark that sets an
// engine beside it times it: a random half-live board of the benchmark's
// two arguments, rows and columns, and items that are cells.
#pragma once

#include <benchmark/benchmark.h>

#include "board/generation.h"
#include "board/lifelike.h"
#include "tests/test_util.h"

// Times nextGeneration on board under rule. No engine takes a branch by what
// a cell holds, so the board may settle as it will: its cost stays the same.
inline void timeCharacterStep(benchmark::State& state, BoardRow* board, const Rule& rule) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    randomFill(board, numRows, numCols);
    for (auto _ : state) {
        nextGeneration(board, numRows, numCols, rule);
        benchmark::DoNotOptimize(board);
    }
    state.SetItemsProcessed(state.iterations() * numRows * numCols);
}
