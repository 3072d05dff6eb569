// --save in the game: the current board written to a file when the game
// ends, at Stop, at the end of input, or at a Ctrl-C at the main menu, but
// not before the first set-up has made a board. Nothing is printed when it
// is written; a failure says why in one line on standard error, and the
// program ends with status 1.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// Makes the game's end write the board, whose counts, rule and generation the pointers give,
// to the file --save named, in the format the command line chose.
void saveAtEnd(const BoardRow* board, const int* numRows, const int* numCols, const Rule* rule,
               const long long* generation);
