#include "board/render.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <iostream>
#include <string>

#include "board/braille.h"
#include "board/cellmode.h"
#include "board/fit.h"
#include "board/vectors.h"

namespace {

// A row is counted in spans of this many cells, each a loop of fixed length
// that compilers turn into vector code at -O2, into a count for each place
// in the span, summed once at the row's end.
constexpr int countSpan = 32;

// Adds the live cells among the span's cells to the counts of their places.
void countSpanCells(const char* cells, unsigned char* counts) {
    for (int k = 0; k < countSpan; ++k) {
        counts[k] = static_cast<unsigned char>(counts[k] + (cells[k] == liveCell));
    }
}

// The live cells in columns 1 to numCols of one row. The cells after the
// last whole span are counted as a span of their own, from a copy filled
// out with dead cells: a loop over the few left would cost more than all
// the spans of a short row together.
WIDEST_VECTORS int liveCells(const char* row, int numCols) {
    static_assert(maxInteriorCols / countSpan + 1 <= 255, "a place's count fits a byte");
    unsigned char counts[countSpan] = {};
    int c = 1;
    for (; c + countSpan - 1 <= numCols; c += countSpan) {
        countSpanCells(row + c, counts);
    }
    char rest[countSpan];
    std::memset(rest, deadCell, sizeof rest);
    std::memcpy(rest, row + c, static_cast<std::size_t>(numCols + 1 - c));
    countSpanCells(rest, counts);
    int live = 0;
    for (const unsigned char count : counts) {
        live += count;
    }
    return live;
}

// The fraction as the stream writes it by default, six significant digits
// (as std::to_chars writes them, without the stream's locale and the C
// library's formatting behind it), but never with an exponent: below 0.0001,
// which only a board of more than 10,000 cells gives, the stream would write
// 5e-06 where 0.000005 is meant.
void writeFraction(std::ostream& out, double fraction) {
    constexpr int digits = 6;
    char text[32];
    if (!(fraction > 0.0 && fraction < 0.0001)) {
        const char* const end =
            std::to_chars(text, text + sizeof text, fraction, std::chars_format::general, digits)
                .ptr;
        out.write(text, end - text);
        return;
    }
    // d.ddddde-XX: the six digits, rounded as the stream rounds, and the exponent.
    const char* const end =
        std::to_chars(text, text + sizeof text, fraction, std::chars_format::scientific, digits - 1)
            .ptr;
    std::string kept = text[0] + std::string(text + 2, digits - 1);
    kept.erase(kept.find_last_not_of('0') + 1);
    // The exponent's digits after its '-': one more than the zeros after the point.
    std::size_t exponent = 0;
    for (const char* at = std::find(static_cast<const char*>(text), end, '-') + 1; at < end; ++at) {
        exponent = exponent * 10 + static_cast<std::size_t>(*at - '0');
    }
    out << "0." << std::string(exponent - 1, '0') << kept;
}

}  // namespace

void displayBoard(const BoardRow* board, int numRows, int numCols) {
    warnIfLargerThanWindow(numRows, numCols);
    if (cellMode() == CellMode::braille) {
        displayBrailleBoard(board, numRows, numCols);
        return;
    }
    // The lines are not flushed one by one: the board leaves whole with
    // what ends it (its statistics line, or Animate's empty lines).
    for (int r = 0; r <= numRows + 1; ++r) {
        std::cout.write(board[r], numCols + 2);
        std::cout.put('\n');
    }
    std::cout.put('\n');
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
