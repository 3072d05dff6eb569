// Readers for the Life community's RLE and plaintext pattern files.
//
// Each reads a pattern and places it as placement.h says. Like readBoard,
// they leave the board and its counts untouched unless the whole pattern is
// good, and word the problem to follow "The file NAME ".
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// Reads a run-length encoded pattern: '#' comments, "x = W, y = H[, rule = R]", then b/o/$ runs up
// to '!'.
bool readRle(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem);

// Reads a plaintext pattern: '!' comments, then rows of 'O' or '*' (live) and '.' (dead).
// leadingBlank is the first blank the caller skipped on the first row, or 0.
bool readPlaintext(std::istream& in, int leadingBlank, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem);
