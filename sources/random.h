// A board of random size and random cells, drawn from rand().
#pragma once

#include "board/grid.h"

// The random board's sizes: randomRowSpan row counts from randomMinRows up, and
// randomColSpan column counts from randomMinCols up.
constexpr int randomMinRows = 5;
constexpr int randomRowSpan = 15;
constexpr int randomMinCols = 5;
constexpr int randomColSpan = 35;

// Sets the counts at random, or to the run's size where --size set one, then makes each interior
// cell live or dead at random.
void randomBoard(BoardRow* board, int& numRows, int& numCols);
