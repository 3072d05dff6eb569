// The built-in board: 15 rows by 20 columns with 72 live cells.
#pragma once

#include "board/grid.h"

constexpr int predefinedRows = 15;
constexpr int predefinedCols = 20;

// Sets the counts to the built-in board's size and fills the interior with it.
void predefinedBoard(BoardRow* board, int& numRows, int& numCols);
