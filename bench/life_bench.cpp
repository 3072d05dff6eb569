// Benchmarks of the engine and the data-file reader.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "board/generation.h"
#include "board/render.h"
#include "sources/boardfile.h"
#include "tests/test_util.h"

namespace {

// A board of the given size, half live at random, framed.
void randomFill(BoardRow* board, int numRows, int numCols) {
    std::srand(7);
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            board[r][c] = std::rand() % 2 == 1 ? liveCell : deadCell;
        }
    }
    drawBorder(board, numRows, numCols);
}

void nextGenerationOf(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    Board board;
    randomFill(board, numRows, numCols);
    Board start;
    copyBoard(start, board, numRows, numCols);
    int turn = 0;
    for (auto _ : state) {
        nextGeneration(board, numRows, numCols);
        benchmark::DoNotOptimize(board);
        // Random soup settles; start again now and then to keep it busy.
        if (++turn == 64) {
            copyBoard(board, start, numRows, numCols);
            turn = 0;
        }
    }
    state.SetItemsProcessed(state.iterations() * numRows * numCols);
}
BENCHMARK(nextGenerationOf)->Args({20, 40})->Args({maxInteriorRows, maxInteriorCols});

void displayBoardAndStats(benchmark::State& state) {
    Board board;
    randomFill(board, maxInteriorRows, maxInteriorCols);
    NullBuffer discard;
    std::streambuf* old = std::cout.rdbuf(&discard);
    for (auto _ : state) {
        displayBoard(board, maxInteriorRows, maxInteriorCols);
        displayStats(board, maxInteriorRows, maxInteriorCols);
    }
    std::cout.rdbuf(old);
}
BENCHMARK(displayBoardAndStats);

void readLargestBoard(benchmark::State& state) {
    std::string text = std::to_string(maxInteriorRows) + " " + std::to_string(maxInteriorCols);
    for (int r = 0; r < maxInteriorRows; ++r) {
        text += '\n';
        for (int c = 0; c < maxInteriorCols; ++c) {
            text += (r * c) % 3 == 0 ? '*' : '-';
        }
    }
    Board board;
    std::string problem;
    for (auto _ : state) {
        std::istringstream in(text);
        int numRows = 0;
        int numCols = 0;
        benchmark::DoNotOptimize(readBoard(in, board, numRows, numCols, problem));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(readLargestBoard);

}  // namespace

BENCHMARK_MAIN();
