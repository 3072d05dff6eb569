// Reading a board file in any format the program knows, all or nothing.
//
// The program's own files begin with a count (ownformat.h). A file that
// begins otherwise may hold a pattern in one of the Life community's
// formats: RLE, plaintext, Life 1.06 or Life 1.05, each read by a file of
// its own, and placed on a board as placement.h says. The first item of the
// file tells them apart. Every format is read as the decoder gives it: in
// UTF-8 or UTF-16, with any line ends.
#pragma once

#include <string>

#include "board/grid.h"
#include "board/lifelike.h"
#include "formats/decoder.h"

// Reads the board that text holds. On success sets the counts, the rule the file gives (Conway's
// on dead edges where it gives none) and the interior and returns true; otherwise leaves all
// four untouched, sets problem to what is wrong (worded to follow
// "The file NAME "), and returns false.
bool readBoard(TextBuffer& text, BoardRow* board, int& numRows, int& numCols, Rule& rule,
               std::string& problem);
