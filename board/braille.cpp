#include "board/braille.h"

#include <cstddef>
#include <cstring>
#include <iostream>

#include "board/cellmode.h"
#include "board/vectors.h"
#include "board/winapi.h"

namespace {

// The longest line: the frame on both sides of the widest interior, each
// of its characters three bytes in UTF-8, and the line end.
constexpr int utf8Bytes = 3;
constexpr int widestLine =
    2 + utf8Bytes * ((maxInteriorCols + brailleBlockCols - 1) / brailleBlockCols) + 1;

// Lays out the frame's top or bottom line at line, one borderCell for each
// character of the interior and one on each side; returns its length.
std::size_t frameLine(int numCols, char* line) {
    const std::size_t width = static_cast<std::size_t>(cellCharacters(numCols)) + 2;
    for (std::size_t at = 0; at < width; ++at) {
        line[at] = borderCell;
    }
    line[width] = '\n';
    return width + 1;
}

// A block row is worked in spans of this many columns, and then of blocks,
// each a loop of fixed length that compilers turn into vector code at -O2;
// a block at a time, a large board took ten times as long as its writes.
constexpr int span = 32;

// Scratch for one block row, in whole spans with room for a span more: the
// dots of each column of cells as the left column of a block has them, and
// copies of the ends of the block's four rows. Beyond a row's columns they
// hold what an earlier row left, which makes only bytes past the line.
constexpr int scratchCols = (gridCols + span - 1) / span * span + span;
unsigned char columnDots[scratchCols];
char rowEnds[brailleBlockRows][scratchCols];

// The bits of a left column's dots, top to bottom.
constexpr unsigned char leftBits[brailleBlockRows] = {0x01, 0x02, 0x04, 0x40};

// The four cells of each column of spans firstSpan to endSpan - 1 from
// column 1, as a left column's dots; a row of weight 0 adds none.
WIDEST_VECTORS void dotsOfColumns(const char* const* rows, const unsigned char* weights,
                                  unsigned char* __restrict dots, int firstSpan, int endSpan) {
    const char* __restrict r0 = rows[0];
    const char* __restrict r1 = rows[1];
    const char* __restrict r2 = rows[2];
    const char* __restrict r3 = rows[3];
    for (int s = firstSpan; s < endSpan; ++s) {
        const int first = s * span + 1;
        for (int k = 0; k < span; ++k) {
            const int c = first + k;
            dots[c] = static_cast<unsigned char>(
                ((0U - static_cast<unsigned>(r0[c] == liveCell)) & weights[0]) |
                ((0U - static_cast<unsigned>(r1[c] == liveCell)) & weights[1]) |
                ((0U - static_cast<unsigned>(r2[c] == liveCell)) & weights[2]) |
                ((0U - static_cast<unsigned>(r3[c] == liveCell)) & weights[3]));
        }
    }
}

// The UTF-8 of blocks 0 to blocks - 1 (rounded up to whole spans) from the
// dots of their columns: a block's right column has the left's dots one
// column over, bits 0-2 to 3-5 and bit 6 to 7.
WIDEST_VECTORS void blockCharacters(const unsigned char* __restrict dots, char* __restrict out,
                                    std::size_t blocks) {
    for (std::size_t first = 0; first < blocks; first += span) {
        for (std::size_t k = 0; k < span; ++k) {
            const std::size_t b = first + k;
            const unsigned left = dots[2 * b + 1];
            const unsigned right = dots[2 * b + 2];
            const unsigned code = left | ((right & 0x07U) << 3U) | ((right & 0x40U) << 1U);
            out[3 * b] = static_cast<char>(0xE0U | (brailleBlank >> 12U));
            out[3 * b + 1] =
                static_cast<char>(0x80U | ((brailleBlank >> 6U) & 0x3FU) | (code >> 6U));
            out[3 * b + 2] = static_cast<char>(0x80U | (code & 0x3FU));
        }
    }
}

// Lays out the line of the block row that begins at row top, frame and
// line end included, at line; returns its length in bytes. Columns up to
// the frame's on the right are read, whose '|' is never live; rows past the
// last weigh nothing.
std::size_t brailleLine(const BoardRow* board, int numRows, int numCols, int top, char* line) {
    const char* rows[brailleBlockRows];
    unsigned char weights[brailleBlockRows];
    for (int r = 0; r < brailleBlockRows; ++r) {
        const bool inBoard = top + r <= numRows;
        rows[r] = board[inBoard ? top + r : top];
        weights[r] = inBoard ? leftBits[r] : 0;
    }
    // Whole spans on the board itself; the last, which would reach past
    // the frame, on copies of the rows' ends.
    const int whole = (numCols + 1) / span;
    const int cut = whole * span;
    dotsOfColumns(rows, weights, columnDots, 0, whole);
    const char* ends[brailleBlockRows];
    for (int r = 0; r < brailleBlockRows; ++r) {
        std::memcpy(rowEnds[r] + cut, rows[r] + cut, static_cast<std::size_t>(numCols + 2 - cut));
        ends[r] = rowEnds[r];
    }
    dotsOfColumns(ends, weights, columnDots, whole, whole + 1);
    const auto blocks = static_cast<std::size_t>(cellCharacters(numCols));
    line[0] = borderCell;
    blockCharacters(columnDots, line + 1, blocks);
    char* out = line + 1 + utf8Bytes * blocks;
    *out++ = borderCell;
    *out++ = '\n';
    return static_cast<std::size_t>(out - line);
}

#ifdef _WIN32

// A console takes the line in one call, in UTF-16: older consoles break a
// UTF-8 character that two writes split, and the C library may split a long
// line. False where standard output is no console or the call failed.
bool writeToConsole(const char* line, std::size_t length) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (output == nullptr || output == INVALID_HANDLE_VALUE || GetConsoleMode(output, &mode) == 0) {
        return false;
    }
    static wchar_t wide[widestLine + 1];
    const int count =
        MultiByteToWideChar(CP_UTF8, 0, line, static_cast<int>(length) - 1, wide, widestLine);
    if (count <= 0) {
        return false;
    }
    wide[count] = L'\r';
    wide[count + 1] = L'\n';
    std::cout.flush();
    DWORD written = 0;
    return WriteConsoleW(output, wide, static_cast<DWORD>(count + 2), &written, nullptr) != 0 &&
           written == static_cast<DWORD>(count + 2);
}

#endif

// Writes one line, as brailleLine laid it out.
void writeLine(const char* line, std::size_t length) {
#ifdef _WIN32
    if (writeToConsole(line, length)) {
        return;
    }
#endif
    std::cout.write(line, static_cast<std::streamsize>(length));
}

}  // namespace

void displayBrailleBoard(const BoardRow* board, int numRows, int numCols) {
    // Room for the spans of blocks past the widest line's last.
    static char line[widestLine + utf8Bytes * span];
    writeLine(line, frameLine(numCols, line));
    for (int top = 1; top <= numRows; top += brailleBlockRows) {
        writeLine(line, brailleLine(board, numRows, numCols, top, line));
    }
    writeLine(line, frameLine(numCols, line));
    // Not flushed: the board leaves whole with what ends it.
    std::cout.put('\n');
}
