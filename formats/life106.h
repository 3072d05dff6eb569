// Life 1.06 pattern files (.lif): one live cell a line.
//
// After the "#Life 1.06" line, each line that is not empty and not a '#'
// comment holds "x y", two ints (x to the right, y downwards). "#R" gives a
// rule, as in Life 1.05. The pattern is the smallest rectangle that holds
// every live cell.
#pragma once

#include <iosfwd>
#include <string>

#include "formats/placement.h"

// Reads the lines after "#Life 1.06", which was line number firstLine of the file. On failure
// sets problem, worded to follow "The file NAME ".
bool readLife106(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem);
