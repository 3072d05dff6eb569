// Readers for the Life 1.05 and Life 1.06 pattern files (.lif).
//
// Both list live cells at coordinates that may be negative; the pattern is
// the smallest rectangle that holds them all, placed as placement.h says.
// The caller has read the first line, "#Life 1.05" or "#Life 1.06", which was
// line number firstLine of the file. Like readBoard, they leave the board and
// its counts untouched unless the whole pattern is good, and word the problem
// to follow "The file NAME ".
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// Reads Life 1.06: after '#' comment lines, one live cell a line as "x y".
bool readLife106(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem);

// Reads Life 1.05: #D, #N and #R lines, then blocks: "#P x y" and rows of '.' and '*'.
bool readLife105(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem);
