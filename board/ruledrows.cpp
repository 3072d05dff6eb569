#include "board/ruledrows.h"

#include "board/vectors.h"

namespace {

// No sum of nine cells reaches it.
constexpr Count noSum = 0xFF;

constexpr int sums = mostNeighbours + 2;

// The runs of the sums whose bits are set in bits, the first two kept in set; how many there are.
int takeRuns(unsigned bits, SumSet& set) {
    int runs = 0;
    for (int sum = 0; sum < sums; ++sum) {
        const bool in = (bits >> static_cast<unsigned>(sum) & 1U) != 0;
        const bool after = sum > 0 && (bits >> static_cast<unsigned>(sum - 1) & 1U) != 0;
        if (in && !after && runs < 2) {
            set.runLow[runs] = static_cast<Count>(sum);
        }
        if (in && runs < 3) {
            runs += after ? 0 : 1;
            if (runs <= 2) {
                set.runWidth[runs - 1] = static_cast<Count>(sum - set.runLow[runs - 1]);
            }
        }
    }
    return runs;
}

// The set of sums 0 to 9 whose bits are set in bits.
SumSet sumSetOf(unsigned bits) {
    int held = 0;
    for (int sum = 0; sum < sums; ++sum) {
        held += static_cast<int>(bits >> static_cast<unsigned>(sum) & 1U);
    }
    const bool lacking = held > sums / 2;
    // Unused runs start past every sum, so that no sum is within their width of 0.
    SumSet set{0, {}, static_cast<Count>(lacking ? 0xFFU : 0U), 0, {noSum, noSum}, {0, 0}};
    for (Count& unused : set.sums) {
        unused = noSum;
    }
    set.runCount = takeRuns(bits, set);
    for (int sum = 0; sum < sums; ++sum) {
        if ((bits >> static_cast<unsigned>(sum) & 1U) == (lacking ? 0U : 1U)) {
            set.sums[set.count++] = static_cast<Count>(sum);
        }
    }
    return set;
}

// Whether sum is in set, all ones or zero: compared with its first compares
// sums, those it does not use among them, which never match.
template <int compares>
Count inSet(Count sum, const SumSet& set) {
    Count in = set.flip;
    for (int at = 0; at < compares; ++at) {
        in ^= static_cast<Count>(0U - static_cast<Count>(sum == set.sums[at]));
    }
    return in;
}

// Whether sum is in set, all ones or zero, tested against its first runs runs.
template <int runs>
Count inRuns(Count sum, const SumSet& set) {
    Count in = 0;
    for (int at = 0; at < runs; ++at) {
        const auto past = static_cast<Count>(sum - set.runLow[at]);
        in ^= static_cast<Count>(0U - static_cast<Count>(past <= set.runWidth[at]));
    }
    return in;
}

// Whether sum is in set: by its first runs runs where runs is above 0, or else by its first
// compares sums.
template <int compares, int runs>
Count inSums(Count sum, const SumSet& set) {
    if constexpr (runs > 0) {
        return inRuns<runs>(sum, set);
    } else {
        return inSet<compares>(sum, set);
    }
}

// Decides a row as decideRow does, under any rule whose sets use at most
// compares sums, or runs runs, each: tests of fixed number stay vector
// code, where looking up a table by each cell's sum would not. Built into
// each of the three below, for the processor each is chosen for.
template <int compares, int runs>
inline void decideSpansBy(char* __restrict row, const char* __restrict below,
                          const Count* __restrict aboveSums, const Count* __restrict sameSums,
                          Count* __restrict belowSums, const RuleTable& table, int firstSpan,
                          int endSpan) {
    constexpr auto liveBits = static_cast<Count>(liveCell ^ deadCell);
    const RuleTable sets = table;
    for (int s = firstSpan; s < endSpan; ++s) {
        const int first = s * span + 1;
        for (int k = 0; k < span; ++k) {
            const int c = first + k;
            const Count belowSum = liveAround(below, c);
            belowSums[c] = belowSum;
            const auto nine = static_cast<Count>(aboveSums[c] + sameSums[c] + belowSum);
            const auto cell = static_cast<Count>(row[c]);
            const Count live = 0U - static_cast<Count>(cell == static_cast<Count>(liveCell));
            const Count dead = 0U - static_cast<Count>(cell == static_cast<Count>(deadCell));
            const auto next = static_cast<Count>((dead & inSums<compares, runs>(nine, sets.born)) |
                                                 (live & inSums<compares, runs>(nine, sets.kept)));
            const auto ruled = static_cast<Count>((live | dead) & liveBits);
            row[c] = static_cast<char>((cell & static_cast<Count>(~ruled)) | (next & ruled));
        }
    }
}

// The sets of most rules that have names use two sums or fewer each.
constexpr int fewCompares = 2;

WIDEST_VECTORS void decideFewRuledRow(char* __restrict row, const char* __restrict below,
                                      const Count* __restrict aboveSums,
                                      const Count* __restrict sameSums, Count* __restrict belowSums,
                                      const RuleTable& table, int firstSpan, int endSpan) {
    decideSpansBy<fewCompares, 0>(row, below, aboveSums, sameSums, belowSums, table, firstSpan,
                                  endSpan);
}

// Most others, two runs or fewer.
constexpr int fewRuns = 2;

WIDEST_VECTORS void decideRunRuledRow(char* __restrict row, const char* __restrict below,
                                      const Count* __restrict aboveSums,
                                      const Count* __restrict sameSums, Count* __restrict belowSums,
                                      const RuleTable& table, int firstSpan, int endSpan) {
    decideSpansBy<0, fewRuns>(row, below, aboveSums, sameSums, belowSums, table, firstSpan,
                              endSpan);
}

// The rest, four sums or fewer, or at most five.
constexpr int someCompares = 4;

WIDEST_VECTORS void decideSomeRuledRow(char* __restrict row, const char* __restrict below,
                                       const Count* __restrict aboveSums,
                                       const Count* __restrict sameSums,
                                       Count* __restrict belowSums, const RuleTable& table,
                                       int firstSpan, int endSpan) {
    decideSpansBy<someCompares, 0>(row, below, aboveSums, sameSums, belowSums, table, firstSpan,
                                   endSpan);
}

WIDEST_VECTORS void decideManyRuledRow(char* __restrict row, const char* __restrict below,
                                       const Count* __restrict aboveSums,
                                       const Count* __restrict sameSums,
                                       Count* __restrict belowSums, const RuleTable& table,
                                       int firstSpan, int endSpan) {
    decideSpansBy<sums / 2, 0>(row, below, aboveSums, sameSums, belowSums, table, firstSpan,
                               endSpan);
}

}  // namespace

RuleTable tableOf(const Rule& rule) {
    return {sumSetOf(rule.birth), sumSetOf(rule.survival << 1U)};
}

void decideRuledSpans(char* row, const char* below, const Count* aboveSums, const Count* sameSums,
                      Count* belowSums, const RuleTable& table, int firstSpan, int endSpan) {
    // Called by name, not through a pointer: each is chosen for the
    // processor where it is called.
    if (table.born.count <= fewCompares && table.kept.count <= fewCompares) {
        decideFewRuledRow(row, below, aboveSums, sameSums, belowSums, table, firstSpan, endSpan);
    } else if (table.born.runCount <= fewRuns && table.kept.runCount <= fewRuns) {
        decideRunRuledRow(row, below, aboveSums, sameSums, belowSums, table, firstSpan, endSpan);
    } else if (table.born.count <= someCompares && table.kept.count <= someCompares) {
        decideSomeRuledRow(row, below, aboveSums, sameSums, belowSums, table, firstSpan, endSpan);
    } else {
        decideManyRuledRow(row, below, aboveSums, sameSums, belowSums, table, firstSpan, endSpan);
    }
}
