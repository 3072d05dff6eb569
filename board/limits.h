// The board size this run allows: each source's own limits, or the one size
// that --size set for the whole run, from the command line.
#pragma once

#include "board/grid.h"

// The counts --size accepts, both ends included, for rows and columns alike.
constexpr int leastSetSize = 5;
constexpr int largestSetSize =
    maxInteriorRows < maxInteriorCols ? maxInteriorRows : maxInteriorCols;

// Sets the run's size; 0 and 0 leave the run with none, as at start.
void setRunSize(int rows, int cols);

// Whether --size set the run's size.
bool runSizeSet();

// The rows --size set, or otherwise where it set none.
int runRows(int otherwise);

// The columns --size set, or otherwise where it set none.
int runCols(int otherwise);

// The most rows a board file may give in this run: what --size set, or defaultBoardRows.
int largestFileRows();

// The most columns a board file may give in this run: what --size set, or defaultBoardCols.
int largestFileCols();
