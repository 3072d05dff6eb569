// Writing a board as a plaintext pattern file (.cells), as plaintext.h reads one.
//
// Every row of the board is written whole, 'O' for a live cell and '.' for a
// dead one, so the rows read back are the board's box: the same cells in the
// same places relative to each other. Plaintext names no rule and no plane.
#pragma once

#include <string>

#include "board/grid.h"

// The framed board's interior, which must hold only live and dead cells, as a plaintext file
// with a '!' line naming the program and generation.
std::string plaintextText(const BoardRow* board, int numRows, int numCols, long long generation);
