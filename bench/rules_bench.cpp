// The generation under other rules and on a torus, each beside Conway's
// step on dead edges, and that step beside the one before boards had rules
// (today_generation.cpp), in the same run. The ratios are printed after the
// table, from the least CPU time per iteration of each.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/character_step.h"
#include "bench/least_times.h"
#include "bench/today_generation.h"
#include "board/generation.h"
#include "tests/test_util.h"

namespace {

// Static, as grids of a million cells would overflow the stack.
Board board;

const std::vector<std::vector<int64_t>> sizes = {{200, 400}, {maxInteriorRows, maxInteriorCols}};

// The rules timed beside Conway's, by name; each also on a torus.
const std::map<std::string, Rule> rules = {
    {"Conway", conwayRule},
    {"HighLife", {1U << 3U | 1U << 6U, 1U << 2U | 1U << 3U, false, false}},
    {"DayAndNight", {0x1C8U, 0x1D8U, false, false}},
    {"Seeds", {1U << 2U, 0, false, false}},
    {"AllCounts", {0x1FFU, 0x1FFU, false, false}},
    {"Replicator", {0xAAU, 0xAAU, false, false}},
    {"B02468S13", {0x155U, 0x0AU, false, false}},
};

void ruled(benchmark::State& state, const Rule& rule) { timeCharacterStep(state, board, rule); }

void today(benchmark::State& state) {
    const int numRows = static_cast<int>(state.range(0));
    const int numCols = static_cast<int>(state.range(1));
    randomFill(board, numRows, numCols);
    for (auto _ : state) {
        todayGeneration(board, numRows, numCols);
        benchmark::DoNotOptimize(board);
    }
    state.SetItemsProcessed(state.iterations() * numRows * numCols);
}

// Registers today's step and every rule of the table, on dead edges and on a torus.
void registerAll() {
    for (const auto& size : sizes) {
        benchmark::RegisterBenchmark("today", today)->Args(size);
        for (const auto& [name, rule] : rules) {
            Rule torus = rule;
            torus.wrapTopBottom = true;
            torus.wrapLeftRight = true;
            benchmark::RegisterBenchmark(name.c_str(), ruled, rule)->Args(size);
            benchmark::RegisterBenchmark((name + "Torus").c_str(), ruled, torus)->Args(size);
        }
    }
}

// The table, then each rule's least time per iteration against Conway's, and
// each torus's against the same rule on dead edges.
class RatioReporter : public LeastTimes {
 public:
    void Finalize() override {
        for (const auto& size : sizes) {
            const std::string tail = "/" + std::to_string(size[0]) + "/" + std::to_string(size[1]);
            const double conway = find("Conway" + tail);
            line(size, "Conway", "the step before rules", conway, find("today" + tail));
            for (const auto& named : rules) {
                const std::string& name = named.first;
                line(size, name, "Conway's", find(name + tail), conway);
                line(size, name + " torus", "dead edges", find(name + "Torus" + tail),
                     find(name + tail));
            }
        }
        ConsoleReporter::Finalize();
    }

 private:
    void line(const std::vector<int64_t>& size, const std::string& what, const char* beside,
              double ours, double yardstick) {
        if (ours == 0.0 || yardstick == 0.0) {
            return;
        }
        char text[160];
        std::snprintf(text, sizeof text, "%4lldx%-4lld %-18s %5.2f x %s\n",
                      static_cast<long long>(size[0]), static_cast<long long>(size[1]),
                      what.c_str(), ours / yardstick, beside);
        GetOutputStream() << text;
    }
};

}  // namespace

int main(int argc, char** argv) {
    registerAll();
    RatioReporter reporter;
    return runBenchmarks(argc, argv, reporter);
}
