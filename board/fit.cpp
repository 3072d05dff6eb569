#include "board/fit.h"

#include <iostream>
#include <string>

#include "board/cellmode.h"
#include "board/limits.h"
#include "board/textlines.h"

namespace {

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

bool showsWhole(const WindowSize& window, int lines, int columns) {
    return lines <= window.lines && columns <= usableColumns(window);
}

int blocks(int cells, int each) { return (cells + each - 1) / each; }

// True if the run shows cells as characters, and the window would show a
// board of numRows by numCols whole in braille.
bool brailleWouldShow(const WindowSize& window, int numRows, int numCols) {
    return cellMode() == CellMode::chars &&
           showsWhole(window, blocks(numRows, brailleBlockRows) + linesBesideCells,
                      blocks(numCols, brailleBlockCols) + columnsBesideCells);
}

// What the window line offers a board the window cannot show whole: braille
// where that shows it, else --size fit where the window holds a board at all.
std::string offer(const WindowSize& window, int numRows, int numCols) {
    if (brailleWouldShow(window, numRows, numCols)) {
        return " (--cells braille shows it whole in this window)";
    }
    int rows = 0;
    int cols = 0;
    fitWindow(window, rows, cols);
    return rows >= leastSetSize && cols >= leastSetSize ? " (--size fit gives a board that fits)"
                                                        : "";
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
    if (!showsWhole(window, lines, columns)) {
        warned = true;
        std::cerr << messageLines("life: this board of " + std::to_string(numRows) + " x " +
                                  std::to_string(numCols) + " cells takes " +
                                  std::to_string(lines) + " lines of " + std::to_string(columns) +
                                  " characters, larger than the window's " +
                                  std::to_string(window.lines) + " lines of " +
                                  std::to_string(window.columns) + offer(window, numRows, numCols))
                  << std::endl;
    }
}

bool onlyBrailleShowsWhole(int numRows, int numCols) {
    WindowSize window;
    return readWindow(window, false) == WindowFound::known &&
           !showsWhole(window, boardLines(numRows), boardColumns(numCols)) &&
           brailleWouldShow(window, numRows, numCols);
}
