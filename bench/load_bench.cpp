// Benchmarks of loading a 1000 x 1000 board file of each format, as the program reads a file:
// through the decoder, a block at a time. Bytes are the file's bytes.

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

#include "bench/load_texts.h"
#include "board/limits.h"
#include "formats/boardfile.h"
#include "formats/decoder.h"
#include "sources/datafile.h"

namespace {

// Static, as a grid of a million cells would overflow the stack.
Board board;

// A file's bytes in memory, read as a file is.
struct Memory {
    const std::string* bytes;
    std::size_t at;
};

long readMemory(void* source, char* buffer, std::size_t size) {
    auto& memory = *static_cast<Memory*>(source);
    const std::size_t left = memory.bytes->size() - memory.at;
    const std::size_t got = left < size ? left : size;
    std::memcpy(buffer, memory.bytes->data() + memory.at, got);
    memory.at += got;
    return static_cast<long>(got);
}

void loadFile(benchmark::State& state, const loadtexts::Format& format) {
    const std::string bytes = format.text();
    setRunSize(loadtexts::side, loadtexts::side);
    std::string problem;
    for (auto _ : state) {
        Memory memory{&bytes, 0};
        TextBuffer text(readMemory, &memory, fileBlock);
        int rows = 0;
        int cols = 0;
        Rule rule = conwayRule;
        if (!readBoard(text, board, rows, cols, rule, problem)) {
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
        Memory memory{&bytes, 0};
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
