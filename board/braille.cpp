#include "board/braille.h"

#include <cstddef>
#include <iostream>

#include "board/cellmode.h"
#include "board/winapi.h"

namespace {

// The bit of each cell of a block, by its row and column within the block.
constexpr unsigned dotBits[brailleBlockRows][brailleBlockCols] = {
    {0x01, 0x08}, {0x02, 0x10}, {0x04, 0x20}, {0x40, 0x80}};

// The longest line: the frame on both sides of the widest interior, each
// of its characters three bytes in UTF-8, and the line end.
constexpr int utf8Bytes = 3;
constexpr int widestLine =
    2 + utf8Bytes * ((maxInteriorCols + brailleBlockCols - 1) / brailleBlockCols) + 1;

// Writes the character of the dots in UTF-8 at out; returns the end.
char* putBraille(char* out, unsigned dots) {
    const unsigned code = brailleBlank + dots;
    *out++ = static_cast<char>(0xE0U | (code >> 12U));
    *out++ = static_cast<char>(0x80U | ((code >> 6U) & 0x3FU));
    *out++ = static_cast<char>(0x80U | (code & 0x3FU));
    return out;
}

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

// Lays out the line of the block row that begins at row top, frame and
// line end included, at line; returns its length in bytes.
std::size_t brailleLine(const BoardRow* board, int numRows, int numCols, int top, char* line) {
    char* out = line;
    *out++ = borderCell;
    for (int left = 1; left <= numCols; left += brailleBlockCols) {
        out = putBraille(out, brailleDots(board, numRows, numCols, top, left));
    }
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
    std::cout.flush();
}

}  // namespace

unsigned brailleDots(const BoardRow* board, int numRows, int numCols, int top, int left) {
    unsigned dots = 0;
    for (int r = 0; r < brailleBlockRows && top + r <= numRows; ++r) {
        for (int c = 0; c < brailleBlockCols && left + c <= numCols; ++c) {
            if (board[top + r][left + c] == liveCell) {
                dots |= dotBits[r][c];
            }
        }
    }
    return dots;
}

void displayBrailleBoard(const BoardRow* board, int numRows, int numCols) {
    static char line[widestLine];
    writeLine(line, frameLine(numCols, line));
    for (int top = 1; top <= numRows; top += brailleBlockRows) {
        writeLine(line, brailleLine(board, numRows, numCols, top, line));
    }
    writeLine(line, frameLine(numCols, line));
    std::cout << std::endl;
}
