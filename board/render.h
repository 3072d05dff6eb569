// Printing a board and its statistics line to standard output.
#pragma once

#include "board/grid.h"

// Prints the framed board, one line per row (or in braille, if the run shows
// boards so), then an empty line.
void displayBoard(const BoardRow* board, int numRows, int numCols);

// Prints the statistics line: the counts, the live cells and their fraction.
void displayStats(const BoardRow* board, int numRows, int numCols);
