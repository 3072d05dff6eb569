// Life 1.06 pattern files (.lif): one live cell a line.
//
// After the "#Life 1.06" line, each line that is not empty and not a '#'
// comment holds "x y", two ints (x to the right, y downwards). The pattern is
// the smallest rectangle that holds every live cell, placed as placement.h
// says. Like readBoard, it leaves the board and its counts untouched unless
// the whole pattern is good, and words the problem to follow "The file NAME ".
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// Reads the lines after "#Life 1.06", which was line number firstLine of the file.
bool readLife106(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem);
