#include "board/fit.h"

#include <iostream>

#include "board/cellmode.h"
#include "board/limits.h"

namespace {

// The frame's top and bottom lines, the empty line after the board, the
// statistics line and the prompt: a board of R rows takes R + 5 lines.
constexpr int linesBesideCells = 5;
// The frame's left and right columns.
constexpr int columnsBesideCells = 2;

// The largest count of cells whose room, each of cellsEach characters but
// the last, fits in room characters; at most largestSetSize.
int mostCells(int room, int cellsEach) {
    const long long cells = static_cast<long long>(room) * cellsEach;
    return cells > largestSetSize ? largestSetSize : static_cast<int>(cells);
}

// The columns a line may fill without wrapping.
int usableColumns(const WindowSize& window) {
    return window.columns - (window.lastColumnWraps ? 1 : 0);
}

}  // namespace

int boardLines(int numRows) { return cellLines(numRows) + linesBesideCells; }

int boardColumns(int numCols) { return cellCharacters(numCols) + columnsBesideCells; }

void fitWindow(const WindowSize& window, int& rows, int& cols) {
    const bool braille = cellMode() == CellMode::braille;
    rows = mostCells(window.lines - linesBesideCells, braille ? brailleBlockRows : 1);
    cols = mostCells(usableColumns(window) - columnsBesideCells, braille ? brailleBlockCols : 1);
}

void warnIfLargerThanWindow(int numRows, int numCols) {
    // Output that is no terminal at the first board never becomes one:
    // asked once, not at every turn. A terminal's window may be resized.
    static bool warned = false;
    static bool noTerminal = false;
    if (warned || noTerminal || !runSizeSet()) {
        return;
    }
    WindowSize window;
    const WindowFound found = readWindow(window, false);
    noTerminal = found == WindowFound::noTerminal;
    if (found != WindowFound::known) {
        return;
    }
    const int lines = boardLines(numRows);
    const int columns = boardColumns(numCols);
    if (lines > window.lines || columns > usableColumns(window)) {
        warned = true;
        std::cerr << "life: this board of " << numRows << " x " << numCols << " cells takes "
                  << lines << " lines of " << columns << " characters, larger than the window's "
                  << window.lines << " lines of " << window.columns
                  << " (--size fit gives a board that fits)" << std::endl;
    }
}
