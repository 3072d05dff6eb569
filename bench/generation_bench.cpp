// The generation and a Play turn, each beside its yardstick in the same run:
// the generation per cell beside an engine of 64 cells per word, and a Play
// turn per byte beside writing its bytes in write(2) calls of 64 KiB (the
// program's output buffer, the fewest calls it can make) plus one
// generation of that engine. The ratios are printed after the table.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "bench/character_step.h"
#include "bench/least_times.h"
#include "bench/word_engine.h"
#include "board/generation.h"
#include "dialogue/play.h"
#include "io/output.h"
#include "tests/test_util.h"

namespace {

// Static, as grids of a million cells would overflow the stack.
Board board;
Board start;
WordBoard words;

// The sizes timed: the largest a file gives by default, a middling one, the largest.
const std::vector<std::vector<int64_t>> sizes = {
    {defaultBoardRows, defaultBoardCols}, {200, 400}, {maxInteriorRows, maxInteriorCols}};

// Whether both engines stand at the same cells: a yardstick that counted
// wrong would measure nothing.
bool sameCells(const BoardRow* grid, const WordBoard& other, int numRows, int numCols) {
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            if ((grid[r][c] == liveCell) != liveWord(other, r, c)) {
                return false;
            }
        }
    }
    return true;
}

void generation(benchmark::State& state) { timeCharacterStep(state, board, conwayRule); }
BENCHMARK(generation)->Args(sizes[0])->Args(sizes[1])->Args(sizes[2]);

// The same in the word engine, which must agree with the program's on the way.
void wordEngine(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    randomFill(board, numRows, numCols);
    loadWords(words, board, numRows, numCols);
    for (int turn = 0; turn < 3; ++turn) {
        nextGeneration(board, numRows, numCols, conwayRule);
        wordGeneration(words);
    }
    if (!sameCells(board, words, numRows, numCols)) {
        state.SkipWithError("the word engine and nextGeneration disagree");
        return;
    }
    for (auto _ : state) {
        wordGeneration(words);
        benchmark::DoNotOptimize(words);
    }
    state.SetItemsProcessed(state.iterations() * numRows * numCols);
}
BENCHMARK(wordEngine)->Args(sizes[0])->Args(sizes[1])->Args(sizes[2]);

// Answers the pause prompt for ever, as a pipe full of them would.
class EndlessAnswers : public std::streambuf {
 protected:
    int_type underflow() override {
        static char answers[4096];
        for (std::size_t at = 0; at + 1 < sizeof answers; at += 2) {
            answers[at] = 'x';
            answers[at + 1] = '\n';
        }
        setg(answers, answers, answers + sizeof answers);
        return traits_type::to_int_type('x');
    }
};

// What one Play turn on the board prints, one string per line.
std::vector<std::string> turnLines(int numRows, int numCols) {
    std::ostringstream shown;
    std::streambuf* old = std::cout.rdbuf(shown.rdbuf());
    copyBoard(start, board, numRows, numCols);
    playGame(board, numRows, numCols, conwayRule, 1);
    copyBoard(board, start, numRows, numCols);
    std::cout.rdbuf(old);
    std::vector<std::string> lines;
    std::istringstream text(shown.str());
    for (std::string line; std::getline(text, line);) {
        lines.push_back(line + '\n');
    }
    return lines;
}

// Bytes printed per turn, by line.
int64_t bytesOf(const std::vector<std::string>& lines) {
    int64_t bytes = 0;
    for (const std::string& line : lines) {
        bytes += static_cast<int64_t>(line.size());
    }
    return bytes;
}

// Standard output sent to /dev/null while it lives, as the measured runs do.
class QuietOutput {
 public:
    QuietOutput() : saved_(dup(STDOUT_FILENO)) {
        std::fflush(stdout);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietOutput() {
        // The program's buffer may hold the last pause's line end.
        std::cout.flush();
        std::fflush(stdout);
        dup2(saved_, STDOUT_FILENO);
        close(saved_);
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

 private:
    int saved_;
};

// Bytes are the bytes a turn prints: the board, its statistics line and the
// pause prompt, on standard output as the program sets it up.
void playTurn(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    watchOutput();
    randomFill(board, numRows, numCols);
    EndlessAnswers answers;
    std::streambuf* oldInput = std::cin.rdbuf(&answers);
    const int64_t bytes = bytesOf(turnLines(numRows, numCols));
    {
        const QuietOutput quiet;
        for (auto _ : state) {
            playGame(board, numRows, numCols, conwayRule, 1);
        }
    }
    std::cin.rdbuf(oldInput);
    state.SetBytesProcessed(state.iterations() * bytes);
}
BENCHMARK(playTurn)->Args(sizes[0])->Args(sizes[1])->Args(sizes[2]);

// The same bytes to /dev/null, in write(2) calls of 64 KiB.
void writeTurn(benchmark::State& state) {
    constexpr std::size_t writeBytes = 65536;
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    randomFill(board, numRows, numCols);
    EndlessAnswers answers;
    std::streambuf* oldInput = std::cin.rdbuf(&answers);
    std::string bytes;
    for (const std::string& line : turnLines(numRows, numCols)) {
        bytes += line;
    }
    std::cin.rdbuf(oldInput);
    const int null = open("/dev/null", O_WRONLY);
    for (auto _ : state) {
        for (std::size_t at = 0; at < bytes.size(); at += writeBytes) {
            benchmark::DoNotOptimize(
                write(null, bytes.data() + at, std::min(writeBytes, bytes.size() - at)));
        }
    }
    close(null);
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(writeTurn)->Args(sizes[0])->Args(sizes[1])->Args(sizes[2]);

// The table as usual, then the ratios from the least CPU time per
// iteration of each benchmark (their medians, where only the aggregates
// are reported).
class RatioReporter : public LeastTimes {
 public:
    void Finalize() override {
        std::ostream& out = GetOutputStream();
        for (const auto& size : sizes) {
            const std::string tail = "/" + std::to_string(size[0]) + "/" + std::to_string(size[1]);
            const double ours = find("generation" + tail);
            const double word = find("wordEngine" + tail);
            const double turn = find("playTurn" + tail);
            const double write = find("writeTurn" + tail);
            if (ours == 0.0 || word == 0.0 || turn == 0.0 || write == 0.0) {
                continue;
            }
            char line[160];
            std::snprintf(
                line, sizeof line,
                "%4lldx%-4lld generation %6.2f x the word engine;"
                " Play turn %5.2f x its bytes' 64 KiB writes plus a word-engine generation\n",
                static_cast<long long>(size[0]), static_cast<long long>(size[1]), ours / word,
                turn / (write + word));
            out << line;
        }
        ConsoleReporter::Finalize();
    }
};

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    return runBenchmarks(argc, argv, reporter);
}
