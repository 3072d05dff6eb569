// Writing a board in the program's own format (ownformat.h), as set-up choice 2 reads it.
//
// The row count and the column count on the first line, then one line a
// row: '*' for a live cell, '-' for a dead one, and every inert character as
// the board holds it. The format has no comments, and names no rule and no
// plane.
#pragma once

#include <string>

#include "board/grid.h"

// The framed board's interior in the program's own format.
std::string ownFormatText(const BoardRow* board, int numRows, int numCols);
