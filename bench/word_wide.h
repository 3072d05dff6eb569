// The word engine built for AVX2 in a file of its own, as the yardstick of
// the packed engine: nothing else in the benchmark is built with AVX2, so
// neither engine is timed with vectors the other lacks without saying so.
#pragma once

#include "board/grid.h"

// Whether this processor runs the AVX2 build.
bool wideRuns();

// Loads the framed board into the word engine.
void wideLoad(const BoardRow* board, int numRows, int numCols);

// One generation of the word engine.
void wideGeneration();

// Whether the word engine stands at the framed board's live cells.
bool wideAgrees(const BoardRow* board, int numRows, int numCols);
