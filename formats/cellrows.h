// One row of cells as plaintext and Life 1.05 files write them: '.' for a
// dead cell and a live one as the format writes it, up to the line end.
#pragma once

#include <iosfwd>
#include <string>

#include "formats/placement.h"

// Reads a row up to its line end, adding each of its live cells (a character in live) to the
// pattern from column x of row y on; blanks after the last cell are ignored, and firstBlank
// is a blank met before the row, or 0. Returns the row's length in cells, or -1 with bad set
// to the name of the first thing in it that is no cell.
long long readCellRow(std::istream& in, const char* live, int firstBlank, Pattern& pattern,
                      long long x, long long y, std::string& bad);
