// Readers for the Life community's pattern files, RLE and plaintext.
//
// Each reads a pattern of W columns by H rows, then places it on a board of
// at least 20 rows by 40 columns, centred. Like readBoard, they leave the
// board and its counts untouched unless the whole pattern is good, and word
// the problem to follow "The file NAME ".
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// The smallest board a pattern is placed on.
constexpr int patternMinRows = 20;
constexpr int patternMinCols = 40;

// Reads a run-length encoded pattern: '#' comments, "x = W, y = H[, rule = R]", then b/o/$ runs up
// to '!'.
bool readRle(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem);

// Reads a plaintext pattern: '!' comments, then rows of 'O' or '*' (live) and '.' (dead).
bool readPlaintext(std::istream& in, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem);
