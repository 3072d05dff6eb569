// The program's own board files: the row count, the column count, then every
// interior cell in row order.
//
// Every item is read as formatted extraction reads it: white space may stand
// before each and is skipped. '*' is a live cell, '-' a dead one, and any
// other printable character is kept as an inert cell. Nothing after the last
// cell is read.
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// How a board file writes a dead cell.
constexpr char fileDeadCell = '-';

// Reads a board in the program's own format into the interior and sets the counts; on failure
// sets problem, worded to follow "The file NAME ", and may have changed all three.
bool readOwnFormat(std::istream& in, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem);
