// A pattern as a pattern file gives it, and how it is placed on the board.
//
// Every pattern format reads into a Pattern: its cells from row 0, column 0,
// its size, and the plane its rule asks for. placePattern then checks that it
// fits and centres it on a dead board of at least 20 rows by 40 columns, or on
// a board exactly the size of its bounded plane.
#pragma once

#include <string>

#include "board/grid.h"
#include "sources/rule.h"

// The smallest board a pattern is placed on, where its plane is not bounded.
constexpr int patternMinRows = 20;
constexpr int patternMinCols = 40;

// The size is counted wide, as a file may give far more than the grid holds;
// only the cells within the grid's interior are kept.
struct Pattern {
    Board cells;
    long long width;
    long long height;
    Plane plane;
};

// Live cells at any int coordinates, for the formats that list them: the
// smallest rectangle that holds them all is the pattern. While that rectangle
// fits the board, cell (x, y) is kept at slots[y mod 23][x mod 43], where no
// two cells of it can meet.
struct LiveCells {
    Board slots;
    bool any;
    long long left;
    long long right;
    long long top;
    long long bottom;
};

// Starts with no live cell.
void clearCells(LiveCells& cells);

// Makes the cell at column x, row y live.
void addCell(LiveCells& cells, long long x, long long y);

// The smallest rectangle holding every live cell, as a pattern on an unbounded plane.
void toPattern(const LiveCells& cells, Pattern& pattern);

// True if the pattern is not empty and fits its plane and the grid; otherwise sets problem.
bool fitsBoard(const Pattern& pattern, std::string& problem);

// Places a pattern that fits and sets the counts; otherwise sets problem and changes nothing.
bool placePattern(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols,
                  std::string& problem);
