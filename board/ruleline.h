// The line that tells, before a board is first shown, the rule it plays and
// how its edges wrap, where that is not Conway's game on dead edges.
#pragma once

#include <string>

#include "board/lifelike.h"

// "Rule: B36/S23 (HighLife), on a torus of 48 rows by 48 columns" for a board of numRows by
// numCols under rule; "" for Conway's rule on dead edges, which needs no word.
std::string ruleLine(const Rule& rule, int numRows, int numCols);
