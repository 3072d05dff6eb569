// The Life community's run-length encoded pattern files (.rle).
//
// '#' comment lines, a header "x = W, y = H[, rule = R]", then runs of 'b'
// (dead) and 'o' (live), '$' ending a row, up to '!'. The pattern is placed
// as placement.h says. Like readBoard, it leaves the board and its counts
// untouched unless the whole pattern is good, and words the problem to follow
// "The file NAME ".
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// Reads a run-length encoded pattern onto the board.
bool readRle(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem);
