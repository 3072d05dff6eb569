// The board grid: a fixed array of characters, its cell values, and the two
// operations on a whole grid, framing it and copying it.
//
// Every board is a gridRows x gridCols array of chars, indexed by row then
// column. The interior holds rows 1..numRows and columns 1..numCols; the
// frame sits on row 0, row numRows+1, column 0 and column numCols+1. The
// frame is never live: where a board's edges wrap (lifelike.h), the
// generation copies the cells across the board into it for its own length,
// and draws it afresh.
#pragma once

// The largest interior the grid holds: a board as large as a screen, which
// --size may ask for. The grid adds the frame around it.
constexpr int maxInteriorRows = 1000;
constexpr int maxInteriorCols = 1000;
constexpr int gridRows = maxInteriorRows + 2;
constexpr int gridCols = maxInteriorCols + 2;

// The largest board a file may give when --size sets none.
constexpr int defaultBoardRows = 23;
constexpr int defaultBoardCols = 43;

constexpr char liveCell = '*';
constexpr char deadCell = ' ';
constexpr char borderCell = '|';

// One row of a grid. Functions take a grid as a pointer to its first row,
// with numRows and numCols beside it, and touch only the framed board: the
// cost of a board follows its size, not the grid's. A grid of a million
// cells is kept static wherever it is made, since it would overflow a
// thread's stack (Windows gives the first thread 1 MB).
using BoardRow = char[gridCols];
using Board = BoardRow[gridRows];

// Writes borderCell on every frame position, whatever it held before.
void drawBorder(BoardRow* board, int numRows, int numCols);

// Copies rows 0..numRows+1, columns 0..numCols+1 of src into dst.
void copyBoard(BoardRow* dst, const BoardRow* src, int numRows, int numCols);
