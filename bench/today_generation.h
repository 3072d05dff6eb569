// The generation before boards had rules: Conway's on dead edges, the yardstick of rules_bench.
#pragma once

#include "board/grid.h"

// Replaces the framed board in place with its next generation under Conway's rule, dead edges.
void todayGeneration(BoardRow* board, int numRows, int numCols);
