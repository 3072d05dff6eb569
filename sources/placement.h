// A pattern as a pattern file gives it, and how it is placed on the board.
//
// Every pattern format reads into a Pattern: its live cells at their
// coordinates (x to the right, y downwards), the box the file draws around
// them if it gives one (an RLE header, the rows of a plaintext file), and the
// plane its rule asks for. placePattern puts it on a dead board, one side at
// a time:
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
#include "sources/rule.h"

// The smallest board a pattern is placed on, where its plane is not bounded.
constexpr int patternMinRows = 20;
constexpr int patternMinCols = 40;

// Coordinates are counted wide, as a file may give any int. While the live
// cells' rectangle fits the largest board this run allows, R rows by C
// columns, cell (x, y) is kept at slots[(y mod R) * C + x mod C], where no
// two cells of it can meet; a larger rectangle is refused for its size,
// which its bounds alone tell. Only the slots under the rectangle are ever
// cleared, read or written, and a small board's slots lie close together.
struct Pattern {
    bool any;  // a live cell, and so the rectangle below
    long long left;
    long long right;
    long long top;
    long long bottom;
    bool boxed;  // the box below, drawn by the file
    long long boxLeft;
    long long boxTop;
    long long boxWidth;
    long long boxHeight;
    Plane plane;
    char slots[static_cast<long>(maxInteriorRows) * maxInteriorCols];
};

// Starts a pattern with no live cell, no box and an unbounded plane.
void startPattern(Pattern& pattern);

// Makes the cell at column x, row y live.
void addCell(Pattern& pattern, long long x, long long y);

// Gives the pattern the box of width by height cells whose top-left cell is at x, y.
void setBox(Pattern& pattern, long long x, long long y, long long width, long long height);

// Places the pattern and sets the counts; otherwise sets problem and changes nothing.
bool placePattern(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols,
                  std::string& problem);
