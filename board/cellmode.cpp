#include "board/cellmode.h"

namespace {

CellMode mode = CellMode::chars;

// The blocks of size cells that count cells take, the last one perhaps in part.
int blocks(int count, int size) { return (count + size - 1) / size; }

}  // namespace

void setCellMode(CellMode newMode) { mode = newMode; }

CellMode cellMode() { return mode; }

int cellLines(int numRows) {
    return mode == CellMode::braille ? blocks(numRows, brailleBlockRows) : numRows;
}

int cellCharacters(int numCols) {
    return mode == CellMode::braille ? blocks(numCols, brailleBlockCols) : numCols;
}
