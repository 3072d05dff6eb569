// Life 1.05 pattern files (.lif): blocks of rows at given places.
//
// After the "#Life 1.05" line: "#D" lines describe the pattern, "#N" names
// Conway's rule, "#R" gives a rule (survival counts first), and "#P x y"
// starts a block whose rows of '.' (dead) and '*' (live) follow, the first at
// column x, row y. The pattern is the smallest rectangle that holds every live
// cell.
#pragma once

#include <iosfwd>
#include <string>

#include "formats/placement.h"

// Reads the lines after "#Life 1.05", which was line number firstLine of the file. On failure
// sets problem, worded to follow "The file NAME ".
bool readLife105(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem);
