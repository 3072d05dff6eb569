// The frame of a board whose edges wrap: before a generation it holds, on
// each side that wraps, the cells across the board, so that the step reads
// them as it reads a dead frame.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// Copies into the frame, on each side that rule wraps, the board's opposite row or column, the
// corners where both sides wrap from the opposite corners; a side that does not wrap keeps its
// frame.
void wrapEdges(BoardRow* board, int numRows, int numCols, const Rule& rule);
