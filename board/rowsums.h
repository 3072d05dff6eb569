// What the row loops of the generation share: the span they work a row in,
// and the sums of live cells they keep for each column.
#pragma once

#include "board/grid.h"

using Count = unsigned char;

// A row is worked in whole spans of this many columns, each a loop of fixed
// length that compilers turn into vector code at -O2, whose cost model
// takes neither a loop of unknown length nor a check at run time that two
// rows do not overlap: hence the spans, and __restrict on every row a loop
// reads or writes. A loop over exactly the board's columns would go one
// cell at a time.
constexpr int span = 32;

// The live cells among column c of a row and its two neighbours.
inline Count liveAround(const char* __restrict row, int c) {
    return static_cast<Count>((row[c - 1] == liveCell) + (row[c] == liveCell) +
                              (row[c + 1] == liveCell));
}
