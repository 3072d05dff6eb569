#include "board/render.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "board/braille.h"
#include "board/cellmode.h"
#include "board/terminal.h"

namespace {

// A row is counted in whole spans of this many cells, each a loop of fixed
// length that compilers turn into vector code at -O2, and the rest one by one.
constexpr int countSpan = 32;

// The live cells in columns 1 to numCols of one row.
int liveCells(const char* row, int numCols) {
    int live = 0;
    int c = 1;
    for (; c + countSpan - 1 <= numCols; c += countSpan) {
        unsigned char inSpan = 0;
        for (int k = 0; k < countSpan; ++k) {
            inSpan = static_cast<unsigned char>(inSpan + (row[c + k] == liveCell));
        }
        live += inSpan;
    }
    for (; c <= numCols; ++c) {
        live += row[c] == liveCell;
    }
    return live;
}

// The fraction as the stream writes it by default, six significant digits,
// but never with an exponent: below 0.0001, which only a board of more than
// 10,000 cells gives, the stream would write 5e-06 where 0.000005 is meant.
void writeFraction(std::ostream& out, double fraction) {
    if (!(fraction > 0.0 && fraction < 0.0001)) {
        out << fraction;
        return;
    }
    // d.ddddde-XX: the six digits, rounded as the stream rounds, and the exponent.
    std::ostringstream scientific;
    scientific << std::scientific << std::setprecision(5) << fraction;
    const std::string text = scientific.str();
    std::string digits = text.substr(0, 1) + text.substr(2, 5);
    digits.erase(digits.find_last_not_of('0') + 1);
    // The exponent's digits after its '-': one more than the zeros after the point.
    std::size_t exponent = 0;
    for (std::size_t at = text.find('-') + 1; at < text.size(); ++at) {
        exponent = exponent * 10 + static_cast<std::size_t>(text[at] - '0');
    }
    out << "0." << std::string(exponent - 1, '0') << digits;
}

}  // namespace

void displayBoard(const BoardRow* board, int numRows, int numCols) {
    warnIfLargerThanWindow(numRows, numCols);
    if (cellMode() == CellMode::braille) {
        displayBrailleBoard(board, numRows, numCols);
        return;
    }
    for (int r = 0; r <= numRows + 1; ++r) {
        // One write per row: the characters of a row are contiguous.
        std::cout.write(board[r], numCols + 2);
        std::cout << std::endl;
    }
    std::cout << std::endl;
}

void displayStats(const BoardRow* board, int numRows, int numCols) {
    int live = 0;
    for (int r = 1; r <= numRows; ++r) {
        live += liveCells(board[r], numCols);
    }
    const int cells = numRows * numCols;
    const double fraction = static_cast<double>(live) / static_cast<double>(cells);
    std::cout << "Rows: " << numRows << ",\tColumns: " << numCols << ",\tLive: " << live
              << ",\tPercent: ";
    writeFraction(std::cout, fraction);
    std::cout << std::endl;
}
