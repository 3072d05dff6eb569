// Benchmarks of printing and of the data-file reader, on a board of the
// default sizes and on the largest, 1000 x 1000: the cost of a byte must not
// grow with the board. The generation's are in generation_bench.cpp.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "board/limits.h"
#include "board/render.h"
#include "formats/memorybytes.h"
#include "sources/filebytes.h"
#include "tests/test_util.h"

namespace {

// Static, as grids of a million cells would overflow the stack.
Board board;

// Bytes are the bytes printed: the time per byte of a board and its statistics line.
void displayBoardAndStats(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    randomFill(board, numRows, numCols);
    std::ostringstream shown;
    std::streambuf* old = std::cout.rdbuf(shown.rdbuf());
    displayBoard(board, numRows, numCols);
    displayStats(board, numRows, numCols);
    const auto bytes = static_cast<int64_t>(shown.str().size());
    NullBuffer discard;
    std::cout.rdbuf(&discard);
    for (auto _ : state) {
        displayBoard(board, numRows, numCols);
        displayStats(board, numRows, numCols);
    }
    std::cout.rdbuf(old);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(displayBoardAndStats)->Args({20, 40})->Args({1000, 1000});

// Bytes are the file's bytes: an own-format file of the given size, read
// with --size set to it where it is larger than the default.
void readBoardFile(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    std::string text = std::to_string(numRows) + " " + std::to_string(numCols);
    for (int r = 0; r < numRows; ++r) {
        text += '\n';
        for (int c = 0; c < numCols; ++c) {
            text += (r * c) % 3 == 0 ? '*' : '-';
        }
    }
    if (numRows > defaultBoardRows) {
        setRunSize(numRows, numCols);
    }
    std::string problem;
    for (auto _ : state) {
        // Read as the program reads a file: its bytes in blocks, then decoded and read.
        MemoryBytes bytes{text.data(), text.size(), 0, 0, false};
        int rows = 0;
        int cols = 0;
        Rule rule = conwayRule;
        benchmark::DoNotOptimize(
            readBoardFile(readMemory, &bytes, board, rows, cols, rule, problem));
    }
    setRunSize(0, 0);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(readBoardFile)->Args({defaultBoardRows, defaultBoardCols})->Args({1000, 1000});

}  // namespace
