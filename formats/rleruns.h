// The runs of an RLE pattern, after its header: counts and the tags 'b'
// (dead), 'o' (live) and '$' (end of row), up to '!'.
//
// Runs may be wrapped anywhere, even within a count. A run past the box that
// the header gives is refused, but for row ends: writers often end the last
// row with '$' before the '!'.
#pragma once

#include <iosfwd>
#include <string>

#include "formats/placement.h"

// Reads the runs up to '!', from the file's line line on, into the pattern, whose box the
// header on headerLine gave. On failure sets problem, worded to follow "The file NAME ",
// naming the line where the file is damaged.
bool readRuns(std::istream& in, long long headerLine, long long line, Pattern& pattern,
              std::string& problem);
