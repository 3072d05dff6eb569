// Printing a board in braille: each character of the interior shows a block
// of 4 rows by 2 columns of cells, a dot for each live cell.
//
// The dots are numbered as braille numbers them, 1, 2, 3 and 7 down the
// left column of the block and 4, 5, 6 and 8 down the right; dot k is bit
// k - 1 of the character's offset from U+2800, and the character is written
// in UTF-8 whatever the locale. A block that runs past the last row or
// column has those dots empty, and a cell that holds anything but liveCell
// has no dot. The frame stays one '|' wide on every side of the interior.
#pragma once

#include "board/grid.h"

// The first of the braille patterns, the character with no dot.
constexpr unsigned brailleBlank = 0x2800;

// Prints the framed board in braille, each line in one write, then an empty line.
void displayBrailleBoard(const BoardRow* board, int numRows, int numCols);
