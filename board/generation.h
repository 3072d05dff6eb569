// The generation step of Conway's Game of Life on a bounded, framed board.
#pragma once

#include "board/grid.h"

// Counts the live cells among the eight neighbours of interior cell row, col.
int countNeighbors(const BoardRow* board, int row, int col);

// Replaces the framed board in place with its next generation.
void nextGeneration(BoardRow* board, int numRows, int numCols);
