// A board typed in: its size, then its live cells one at a time.
#pragma once

#include "board/grid.h"

// The accepted board sizes of keyboard entry, both ends included; --size sets
// the largest.
constexpr int minRows = 5;
constexpr int maxRows = 20;
constexpr int minCols = 5;
constexpr int maxCols = 40;

// Asks for the counts and the live cells; every other cell is dead.
void enterBoard(BoardRow* board, int& numRows, int& numCols);
