// The Life community's plaintext pattern files (.cells).
//
// '!' comment lines, then one line a row of 'O' or '*' (live) and '.' (dead);
// short rows are padded with dead cells, and the rows are the pattern's box.
#pragma once

#include <iosfwd>
#include <string>

#include "sources/placement.h"

// Reads a plaintext pattern. leadingBlank is the first blank the caller
// skipped on the first row, or 0. On failure sets problem, worded to follow "The file NAME ".
bool readPlaintext(std::istream& in, int leadingBlank, Pattern& pattern, std::string& problem);
