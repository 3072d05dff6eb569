// Writing a board as a run-length encoded pattern file (.rle), as rle.h reads one.
//
// The header's box is the whole board and its rule names the plane, so
// that the file read back gives the same board: the same cells in the same
// places, on a board of the same size with the same edges.
#pragma once

#include <string>

#include "board/grid.h"
#include "board/lifelike.h"

// The longest line an RLE file holds, as the Life community's writers keep them.
constexpr std::size_t rleLineLimit = 70;

// The framed board's interior, which must hold only live and dead cells, as an RLE file of
// rule with a "#C" line naming the program and generation.
std::string rleText(const BoardRow* board, int numRows, int numCols, const Rule& rule,
                    long long generation);
