// Long runs of generations without the menus: the board packed once, its
// generations played in packed form, and the grid written back once.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// How a run went: the generation the board stands at, and the first
// generation from which on it stood still (-1 where it did not).
struct PackedRun {
    long long played;
    long long stillFrom;
};

// Plays up to generations generations of the framed board under rule, and
// leaves the board at the last. Asks stopped() before each generation and
// ends there when it says so; where a generation changes nothing, every
// later one would give the same board, and the run ends at once with the
// board standing at generations.
PackedRun playPacked(BoardRow* board, int numRows, int numCols, const Rule& rule,
                     long long generations, bool (*stopped)());
