// Whole-board operations: frame, copy, and printing to standard output.
#pragma once

#include "board/grid.h"

// Writes borderCell on every frame position, whatever it held before.
void drawBorder(BoardRow* board, int numRows, int numCols);

// Copies rows 0..numRows+1, columns 0..numCols+1 of src into dst.
void copyBoard(BoardRow* dst, const BoardRow* src, int numRows, int numCols);

// Prints the framed board, one line per row, then an empty line.
void displayBoard(const BoardRow* board, int numRows, int numCols);

// Prints the statistics line: the counts, the live cells and their fraction.
void displayStats(const BoardRow* board, int numRows, int numCols);
