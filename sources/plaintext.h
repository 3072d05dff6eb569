// The Life community's plaintext pattern files (.cells).
//
// '!' comment lines, then one line a row of 'O' or '*' (live) and '.' (dead);
// short rows are padded with dead cells. The pattern is placed as placement.h
// says. Like readBoard, it leaves the board and its counts untouched unless
// the whole pattern is good, and words the problem to follow "The file NAME ".
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// Reads a plaintext pattern onto the board. leadingBlank is the first blank
// the caller skipped on the first row, or 0.
bool readPlaintext(std::istream& in, int leadingBlank, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem);
