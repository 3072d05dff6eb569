// The formats a board is written in: chosen by name or by a file's
// extension, what each holds, and the board's text in one of them.
//
// RLE holds everything: the cells, the rule and the plane. Plaintext holds
// the live and dead cells alone, on a board of Conway's rule with dead
// edges. The program's own format holds the cells and the inert characters,
// on such a board too. A board a format cannot hold whole is refused.
#pragma once

#include <string>

#include "board/grid.h"
#include "board/lifelike.h"

enum class WrittenFormat { rle, plaintext, own };

// The format --format names: rle, cells or board; false for any other name.
bool formatNamed(const std::string& name, WrittenFormat& format);

// The format a file's name gives by its extension: .rle, .cells, .txt or none; false for any
// other extension.
bool formatOfPath(const std::string& path, WrittenFormat& format);

// True if format holds the framed board of rule whole; otherwise sets problem, worded to follow
// "cannot write ", and returns false.
bool formatHolds(WrittenFormat format, const BoardRow* board, int numRows, int numCols,
                 const Rule& rule, std::string& problem);

// The board, which format holds, as a file of that format; generation goes in its comment.
std::string writtenBoard(WrittenFormat format, const BoardRow* board, int numRows, int numCols,
                         const Rule& rule, long long generation);
