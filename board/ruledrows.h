// The row loop of the generation under a rule other than Conway's: each
// cell decided by the sum of the nine cells around it, the cell included,
// against the sums at which the rule sets a cell live.
#pragma once

#include "board/lifelike.h"
#include "board/rowsums.h"

// The sums of the nine counted cells, a cell itself included, at which a
// rule sets a cell live: for a dead cell its birth counts, for a live one
// its survival counts plus one. Each set is held as the few sums to compare
// with, or, where it holds more than half of the ten, as those it lacks,
// the answer then turned over.
// It is also held as runs of sums, from low to low + width, which cost
// fewer tests where its sums lie together. (Those it lacks never need fewer
// runs: a dead cell's set never holds 9, a live cell's never 0.)
struct SumSet {
    int count;  // the sums it uses, the rest noSum
    Count sums[(mostNeighbours + 2) / 2];
    Count flip;    // all ones where the sums are those the set lacks
    int runCount;  // the runs it needs; the first two are held
    Count runLow[2];
    Count runWidth[2];
};

// A rule's two sets: born for a dead cell, kept for a live one.
struct RuleTable {
    SumSet born;
    SumSet kept;
};

// The sets of sums of rule.
RuleTable tableOf(const Rule& rule);

// Decides spans firstSpan to endSpan - 1 of a row in place under table, as the Conway loop does,
// from its old cells and the sums of the rows around it, and sums the row below on the way.
void decideRuledSpans(char* row, const char* below, const Count* aboveSums, const Count* sameSums,
                      Count* belowSums, const RuleTable& table, int firstSpan, int endSpan);
