#include "board/limits.h"

namespace {

// Set once, from the command line, before any board is made.
int setRows = 0;
int setCols = 0;

}  // namespace

void setRunSize(int rows, int cols) {
    setRows = rows;
    setCols = cols;
}

bool runSizeSet() { return setRows > 0; }

int runRows(int otherwise) { return runSizeSet() ? setRows : otherwise; }

int runCols(int otherwise) { return runSizeSet() ? setCols : otherwise; }

int largestFileRows() { return runRows(defaultBoardRows); }

int largestFileCols() { return runCols(defaultBoardCols); }
