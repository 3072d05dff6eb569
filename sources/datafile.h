// A board read from a data file whose path the user types.
//
// The program's own format holds the row count, the column count, then every
// interior cell in row order, all read by formatted extraction: white space
// may stand before every item and is skipped. '*' is a live cell, '-' a dead
// one, and any other character is kept as an inert cell. Nothing after the
// last cell is read.
//
// A file that does not begin with a count may instead hold a pattern in one
// of the Life community's formats: RLE, plaintext, Life 1.06 or Life 1.05,
// each read by its own file beside this one; readBoard tells them apart.
// Every format is read as text.h makes it: in UTF-8 or UTF-16, with any line
// ends.
#pragma once

#include <iosfwd>
#include <string>

#include "board/grid.h"

// How a data file writes a dead cell.
constexpr char fileDeadCell = '-';

// Reads a board from in. On success sets the counts and the interior and
// returns true; otherwise leaves all three untouched, sets problem to what
// is wrong (worded to follow "The file NAME "), and returns false.
bool readBoard(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem);

// Reads the board in the file at path as readBoard does; only a regular file is read.
bool openBoard(const std::string& path, BoardRow* board, int& numRows, int& numCols,
               std::string& problem);

// Loads the board in the file at path; on failure prints why in one line, with hint after a
// file that could not be opened, and returns false.
bool loadBoardFrom(const std::string& path, BoardRow* board, int& numRows, int& numCols,
                   const char* hint);

// Asks for a path and loads the board its file holds; on failure says why and returns false.
bool loadBoard(BoardRow* board, int& numRows, int& numCols);
