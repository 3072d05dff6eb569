// How a pattern is placed on the board.
//
// placePattern puts a pattern (pattern.h) on a dead board, one side at a
// time:
//  - Along a bounded side of the plane (:Pw,h with w or h above 0) the board
//    is the plane, and coordinates count from its centre: x = 0 is column
//    w / 2, rounded down, from 0 at the plane's left, as the Life
//    community's editors count. A live cell off the plane is refused.
//  - Along a side that is not bounded the pattern is centred on a board of at
//    least patternMinRows by patternMinCols (with --size, of exactly its
//    rows and columns): its box, or the smallest rectangle that holds its
//    live cells where there is no box or the box is larger than the board.
#pragma once

#include <string>

#include "board/grid.h"
#include "formats/pattern.h"

// The smallest board a pattern is placed on, where its plane is not bounded.
constexpr int patternMinRows = 20;
constexpr int patternMinCols = 40;

// Places the pattern and sets the counts; otherwise sets problem and changes nothing.
bool placePattern(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols,
                  std::string& problem);
