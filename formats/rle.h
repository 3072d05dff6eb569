// The Life community's run-length encoded pattern files (.rle).
//
// '#' comment lines, a header "x = W, y = H[, rule = R]", then runs of 'b'
// (dead) and 'o' (live), '$' ending a row, up to '!'. A "#CXRLE Pos=X,Y"
// comment, which editors write, gives the coordinates of the pattern's
// top-left cell; without it that cell is at -W/2, -H/2, rounded towards 0.
// Older files give their rule on a "#r" line; where the header gives one
// too, the two must agree.
#pragma once

#include <iosfwd>
#include <string>

#include "formats/placement.h"

// Reads a run-length encoded pattern from the file's line line on; afterHash says that the '#'
// beginning its first comment line has been taken. On failure sets problem, worded to follow
// "The file NAME ", naming the line where the file is damaged.
bool readRle(std::istream& in, long long line, bool afterHash, Pattern& pattern,
             std::string& problem);
