// The board grid: a fixed array of characters, its cell values, and the two
// operations on a whole grid, framing it and copying it.
//
// Every board is a gridRows x gridCols array of chars, indexed by row then
// column. The interior holds rows 1..numRows and columns 1..numCols; the
// frame sits on row 0, row numRows+1, column 0 and column numCols+1. Because
// the frame is never live, the board does not wrap around.
#pragma once

constexpr int gridRows = 25;
constexpr int gridCols = 45;

// The largest interior the grid holds, leaving room for the frame.
constexpr int maxInteriorRows = gridRows - 2;
constexpr int maxInteriorCols = gridCols - 2;

constexpr char liveCell = '*';
constexpr char deadCell = ' ';
constexpr char borderCell = '|';

// One row of a grid. Functions take a grid as a pointer to its first row,
// with numRows and numCols beside it.
using BoardRow = char[gridCols];
using Board = BoardRow[gridRows];

// Writes borderCell on every frame position, whatever it held before.
void drawBorder(BoardRow* board, int numRows, int numCols);

// Copies rows 0..numRows+1, columns 0..numCols+1 of src into dst.
void copyBoard(BoardRow* dst, const BoardRow* src, int numRows, int numCols);
