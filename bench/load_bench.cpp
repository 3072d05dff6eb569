// Benchmarks of loading a 1000 x 1000 board file of each format, as the program reads a file:
// its bytes a block at a time, then through the decoder to the reader. Bytes are the file's
// bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/load_texts.h"
#include "board/limits.h"
#include "formats/memorybytes.h"
#include "sources/filebytes.h"

namespace {

// Static, as a grid of a million cells would overflow the stack.
Board board;

void loadFile(benchmark::State& state, const loadtexts::Format& format) {
    const std::string bytes = format.text();
    setRunSize(loadtexts::side, loadtexts::side);
    std::string problem;
    for (auto _ : state) {
        MemoryBytes memory{bytes.data(), bytes.size(), 0, 0, false};
        int rows = 0;
        int cols = 0;
        Rule rule = conwayRule;
        if (readBoardFile(readMemory, &memory, board, rows, cols, rule, problem) !=
            FileRead::loaded) {
            state.SkipWithError(problem.c_str());
            break;
        }
        benchmark::DoNotOptimize(board);
    }
    setRunSize(0, 0);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// The floor: the same bytes copied out a block at a time, as a file is read.
void copyBytes(benchmark::State& state) {
    const std::string bytes = loadtexts::ownFormat();
    static char block[64 * 1024];
    for (auto _ : state) {
        MemoryBytes memory{bytes.data(), bytes.size(), 0, 0, false};
        while (readMemory(&memory, block, sizeof block) > 0) {
            benchmark::DoNotOptimize(block);
        }
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(copyBytes);

const bool registered = [] {
    for (const loadtexts::Format& format : loadtexts::formats) {
        benchmark::RegisterBenchmark((std::string("loadFile/") + format.name).c_str(), loadFile,
                                     format)
            ->Unit(benchmark::kMillisecond);
    }
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
