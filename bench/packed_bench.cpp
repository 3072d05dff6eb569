// The packed engine beside its yardsticks, in one run: per generation, the
// word engine built for AVX2 on dense boards, the Gosper gun beside the
// dense board, other rules and the torus beside Conway's, the engine
// without its skipping, the character step beside them all, and a whole
// Play turn's generation, packing and unpacking included. The ratios are
// printed after the table.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "bench/character_step.h"
#include "bench/least_times.h"
#include "bench/word_wide.h"
#include "board/generation.h"
#include "board/limits.h"
#include "board/packedboard.h"
#include "board/packedstep.h"
#include "sources/filebytes.h"
#include "tests/test_util.h"

namespace {

// Static, as grids of a million cells would overflow the stack.
Board board;
PackedBoard packed;
PackedBoard first;

// A dense board is timed over its first generations from half live, again
// and again, as a random board settles into a sparse one that the skipping
// would make cheap; the gun over the generations the program's runs are
// measured at.
constexpr long long soupGenerations = 100;
constexpr long long gunGenerations = 100000;

// The rules timed beside Conway's, as birth and survival counts.
struct NamedRule {
    const char* name;
    Rule rule;
};
const NamedRule rules[] = {
    {"HighLife B36/S23", {(1U << 3U) | (1U << 6U), (1U << 2U) | (1U << 3U), false, false}},
    {"Seeds B2/S", {1U << 2U, 0, false, false}},
    {"Day & Night B3678/S34678", {0x1C8U, 0x1D8U, false, false}},
    {"Life without Death B3/S012345678", {1U << 3U, 0x1FFU, false, false}},
    {"B0123478/S01234678", {0x19FU, 0x1DFU, false, false}},
    {"Replicator B1357/S1357", {0xAAU, 0xAAU, false, false}},
    {"Conway's on a torus", {conwayRule.birth, conwayRule.survival, true, true}},
};

// Plays the packed board one generation an iteration, back at its first
// every restart generations, which the timing leaves out.
void playPackedBoard(benchmark::State& state, long long restart, bool skipping) {
    first = packed;
    long long played = 0;
    for (auto _ : state) {
        if (played == restart) {
            state.PauseTiming();
            packed = first;
            played = 0;
            state.ResumeTiming();
        }
        if (!skipping) {
            wakeAll(packed);
        }
        benchmark::DoNotOptimize(packedGeneration(packed));
        ++played;
    }
    state.SetItemsProcessed(state.iterations() * packed.numRows * packed.numCols);
}

void wordEngine(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    if (!wideRuns()) {
        state.SkipWithError("this processor has no AVX2");
        return;
    }
    randomFill(board, numRows, numCols);
    wideLoad(board, numRows, numCols);
    for (int turn = 0; turn < 3; ++turn) {
        nextGeneration(board, numRows, numCols, conwayRule);
        wideGeneration();
    }
    if (!wideAgrees(board, numRows, numCols)) {
        state.SkipWithError("the word engine and nextGeneration disagree");
        return;
    }
    for (auto _ : state) {
        wideGeneration();
    }
    state.SetItemsProcessed(state.iterations() * numRows * numCols);
}
BENCHMARK(wordEngine)->Args({200, 400})->Args({1000, 1000});

void characterStep(benchmark::State& state) { timeCharacterStep(state, board, conwayRule); }
BENCHMARK(characterStep)->Args({23, 43})->Args({200, 400})->Args({1000, 1000});

// Conway's rule on a random half-live board, with the skipping and without.
void packedConway(benchmark::State& state) {
    randomFill(board, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    packBoard(packed, board, static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
              conwayRule);
    playPackedBoard(state, soupGenerations, state.range(2) != 0);
}
BENCHMARK(packedConway)->Args({200, 400, 1})->Args({1000, 1000, 1})->Args({1000, 1000, 0});

// Another rule, or the torus, on the random half-live 1000 x 1000 board.
void packedRule(benchmark::State& state) {
    const NamedRule& named = rules[state.range(0)];
    state.SetLabel(named.name);
    randomFill(board, maxInteriorRows, maxInteriorCols);
    packBoard(packed, board, maxInteriorRows, maxInteriorCols, named.rule);
    playPackedBoard(state, soupGenerations, true);
}
BENCHMARK(packedRule)->DenseRange(0, static_cast<int>(sizeof rules / sizeof rules[0]) - 1);

// The Gosper gun centred on 1000 x 1000, over generations 0 to 100,000.
void packedGun(benchmark::State& state) {
    setRunSize(maxInteriorRows, maxInteriorCols);
    std::ifstream file(std::string(LIFE_SOURCE_DIR) + "/examples/gosper_gun.rle");
    int numRows = 0;
    int numCols = 0;
    std::string problem;
    Rule rule = conwayRule;
    if (readBoardFile(readStreamBlock, &file, board, numRows, numCols, rule, problem) !=
        FileRead::loaded) {
        state.SkipWithError(("the gun: " + problem).c_str());
        return;
    }
    drawBorder(board, numRows, numCols);
    packBoard(packed, board, numRows, numCols, conwayRule);
    playPackedBoard(state, gunGenerations, true);
    setRunSize(0, 0);
}
BENCHMARK(packedGun)->Iterations(2 * gunGenerations);

// A Play turn's generation in packed form: packing, one generation, unpacking.
void packedTurn(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    randomFill(board, numRows, numCols);
    for (auto _ : state) {
        packBoard(packed, board, numRows, numCols, conwayRule);
        packedGeneration(packed);
        unpackBoard(packed, board);
        benchmark::DoNotOptimize(board);
    }
    state.SetItemsProcessed(state.iterations() * numRows * numCols);
}
BENCHMARK(packedTurn)->Args({23, 43})->Args({200, 400})->Args({1000, 1000});

// The table, then each ratio of least CPU times per generation beside its aim.
class RatioReporter : public LeastTimes {
 public:
    void Finalize() override {
        line("packed / word engine, 200x400", "packedConway/200/400/1", "wordEngine/200/400", 1.5);
        line("packed / word engine, 1000x1000", "packedConway/1000/1000/1", "wordEngine/1000/1000",
             1.25);
        line("gun / dense board, 1000x1000", "packedGun/iterations:200000",
             "packedConway/1000/1000/1", 0.2);
        line("skipping / none, dense 1000x1000", "packedConway/1000/1000/1",
             "packedConway/1000/1000/0", 1.1);
        for (int k = 0; k < static_cast<int>(sizeof rules / sizeof rules[0]); ++k) {
            const bool torus = rules[k].rule.wrapTopBottom;
            line(std::string(rules[k].name) + " / Conway's", "packedRule/" + std::to_string(k),
                 "packedConway/1000/1000/1", torus ? 1.1 : 2.5);
        }
        for (const char* size : {"200/400", "1000/1000"}) {
            line(std::string("character step / packed, ") + size,
                 std::string("characterStep/") + size, std::string("packedConway/") + size + "/1",
                 0);
        }
        for (const char* size : {"23/43", "200/400", "1000/1000"}) {
            line(std::string("packed turn / character step, ") + size,
                 std::string("packedTurn/") + size, std::string("characterStep/") + size, 0);
        }
        ConsoleReporter::Finalize();
    }

 private:
    // Prints one ratio, and its aim where it has one (at most aim).
    void line(const std::string& what, const std::string& over, const std::string& under,
              double aim) {
        const double top = find(over);
        const double bottom = find(under);
        if (top == 0.0 || bottom == 0.0) {
            return;
        }
        char text[200];
        if (aim > 0) {
            std::snprintf(text, sizeof text, "%-48s %7.3f  (aim: at most %.2f)\n", what.c_str(),
                          top / bottom, aim);
        } else {
            std::snprintf(text, sizeof text, "%-48s %7.3f\n", what.c_str(), top / bottom);
        }
        GetOutputStream() << text;
    }
};

}  // namespace

int main(int argc, char** argv) {
    RatioReporter reporter;
    return runBenchmarks(argc, argv, reporter);
}
