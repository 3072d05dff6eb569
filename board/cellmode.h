// How the run shows a board's cells: one character to a cell, or braille
// patterns of eight cells to a character. Set once, from the command line.
#pragma once

// The cells one braille character shows: a block of 4 rows by 2 columns.
constexpr int brailleBlockRows = 4;
constexpr int brailleBlockCols = 2;

enum class CellMode { chars, braille };

// Sets how boards are shown from now on; chars until it is called.
void setCellMode(CellMode mode);

// How boards are shown.
CellMode cellMode();

// The lines of output that numRows rows of cells take, frame not counted.
int cellLines(int numRows);

// The characters that numCols columns of cells take, frame not counted.
int cellCharacters(int numCols);
