// The generation step of a Life-like rule on a framed board, whose edges are dead or wrap.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// Counts the live cells among the eight neighbours of interior cell row, col.
int countNeighbors(const BoardRow* board, int row, int col);

// Replaces the framed board in place with its next generation under rule and its edges.
void nextGeneration(BoardRow* board, int numRows, int numCols, const Rule& rule);
