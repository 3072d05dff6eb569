// Benchmarks of the path prompt's reader on a typed line of 16 MiB, far past
// the longest path, read through the program's own input buffer from a file
// on standard input. Bytes are the line's bytes. Past the longest path a path
// of escapes or quotes must cost at most three times what a path of plain
// letters of the same length costs: x_plain is that ratio, the mean time of a
// read of the line over the best of three reads of the plain line.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string>

#include "io/pathword.h"
#include "io/stdinbuffer.h"

namespace {

constexpr std::size_t lineBytes = std::size_t{16} << 20U;

// The pattern repeated to lineBytes, then a line end.
std::string typedLine(const std::string& pattern) {
    std::string line;
    line.reserve(lineBytes + pattern.size() + 1);
    while (line.size() < lineBytes) {
        line += pattern;
    }
    return line + '\n';
}

// Standard input is a file that holds the line, read through the program's
// own buffer, while this lives.
class TypedFile {
 public:
    explicit TypedFile(const std::string& line)
        : file_(std::tmpfile()), savedInput_(dup(0)), savedBuffer_(std::cin.rdbuf()) {
        std::fwrite(line.data(), 1, line.size(), file_);
        std::fflush(file_);
        dup2(fileno(file_), 0);
        watchInput();
    }
    ~TypedFile() {
        dup2(savedInput_, 0);
        close(savedInput_);
        std::fclose(file_);
        std::cin.rdbuf(savedBuffer_);
        std::cin.clear();
    }
    TypedFile(const TypedFile&) = delete;
    TypedFile& operator=(const TypedFile&) = delete;

    // Reads the path and its line end from the start of the file: seconds.
    static double readOnce() {
        lseek(0, 0, SEEK_SET);
        const auto start = std::chrono::steady_clock::now();
        TypedPath typed = readPath();
        std::cin.get();
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        benchmark::DoNotOptimize(typed);
        return took.count();
    }

 private:
    std::FILE* file_;
    int savedInput_;
    std::streambuf* savedBuffer_;
};

// The best of three reads of a line of plain letters.
double plainSeconds() {
    const TypedFile plain(typedLine("a"));
    double best = TypedFile::readOnce();
    for (int run = 0; run < 2; ++run) {
        best = std::min(best, TypedFile::readOnce());
    }
    return best;
}

void readTypedPath(benchmark::State& state, const std::string& pattern) {
    const double plain = plainSeconds();
    const std::string line = typedLine(pattern);
    const TypedFile typed(line);
    double seconds = 0;
    for (auto _ : state) {
        seconds += TypedFile::readOnce();
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
    state.counters["x_plain"] = seconds / static_cast<double>(state.iterations()) / plain;
}

// Quotes that nothing closes within the longest path: each looks ahead that
// far, the most a quote looks at, and two look at each byte.
const std::string loneQuotes =
    "'" + std::string(longestPath / 2 + 1, 'b') + "\"" + std::string(longestPath / 2 + 1, 'b');

}  // namespace

BENCHMARK_CAPTURE(readTypedPath, plain, std::string("a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTypedPath, escapes, std::string("\\a"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTypedPath, single_quotes, std::string("'ab'"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTypedPath, double_quotes, std::string("\"a\\\"b\""))
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(readTypedPath, lone_quotes, loneQuotes)->Unit(benchmark::kMillisecond);
