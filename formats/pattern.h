// A pattern as a pattern file gives it: its live cells, the box the file
// draws around them and the plane its rule asks for.
//
// Every pattern format reads into a Pattern: its live cells at their
// coordinates (x to the right, y downwards), the box the file draws around
// them if it gives one (an RLE header, the rows of a plaintext file), and the
// plane its rule asks for. placement.h puts it on the board.
#pragma once

#include "board/grid.h"
#include "formats/rule.h"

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
    int slotRows;  // R and C above, the run's largest board when the pattern was started
    int slotCols;
    char slots[static_cast<long>(maxInteriorRows) * maxInteriorCols];
};

// Starts a pattern with no live cell, no box and an unbounded plane.
void startPattern(Pattern& pattern);

// Makes the cell at column x, row y live.
void addCell(Pattern& pattern, long long x, long long y);

// Makes the count cells of row y from column x on live, count at least 1.
void addRun(Pattern& pattern, long long x, long long y, long long count);

// Gives the pattern the box of width by height cells whose top-left cell is at x, y.
void setBox(Pattern& pattern, long long x, long long y, long long width, long long height);

// Copies row y of the live cells' rectangle, which fits the slots, from its column left to its
// column right, to out.
void copyRectangleRow(const Pattern& pattern, long long y, char* out);
