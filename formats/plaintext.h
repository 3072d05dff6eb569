// The Life community's plaintext pattern files (.cells).
//
// '!' comment lines, then one line a row of 'O' or '*' (live) and '.' (dead);
// short rows are padded with dead cells, and the rows are the pattern's box.
#pragma once

#include <iosfwd>
#include <string>

#include "formats/placement.h"

// Reads a plaintext pattern from the file's line line on. leadingBlank is the first blank the
// caller skipped on the first row, or 0. On failure sets problem, worded to follow "The file
// NAME ", naming the line where the file is damaged.
bool readPlaintext(std::istream& in, long long line, int leadingBlank, Pattern& pattern,
                   std::string& problem);
