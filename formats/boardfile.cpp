#include "formats/boardfile.h"

#include <cstring>
#include <istream>

#include "formats/characters.h"
#include "formats/life105.h"
#include "formats/life106.h"
#include "formats/ownformat.h"
#include "formats/placement.h"
#include "formats/plaintext.h"
#include "formats/rle.h"
#include "formats/scanner.h"

namespace {

// --- Telling the formats apart --------------------------------------------------

// Where the first item of a file stands, after the white space before it.
struct Lead {
    long long line;  // its line number, from 1
    int blank;       // the first blank before it on its line, or 0
};

Lead skipLeadingSpace(std::istream& in) {
    Lead lead{1, 0};
    while (isSpace(in.peek())) {
        const int ch = in.get();
        if (ch == '\n') {
            ++lead.line;
            lead.blank = 0;
        } else if (isBlank(ch) && lead.blank == 0) {
            lead.blank = ch;
        }
    }
    return lead;
}

// Reads a pattern file whose first line, number line, begins with '#': Life
// 1.05, Life 1.06, or RLE with a first comment line.
bool readHashFile(std::istream& in, long long line, Pattern& pattern, std::string& problem) {
    in.get();
    if (in.peek() != 'L') {
        return readRle(in, line, true, pattern, problem);
    }
    if (takeText(in, "Life 1.0") && (in.peek() == '5' || in.peek() == '6')) {
        const int version = in.get();
        skipLine(in);
        return version == '6' ? readLife106(in, line, pattern, problem)
                              : readLife105(in, line, pattern, problem);
    }
    skipLine(in);
    return readRle(in, line + 1, false, pattern, problem);
}

// What a file's text held: nothing that is a board, a board in the
// program's own format, or a pattern still to be placed.
enum class Held { nothing, board, pattern };

// Reads the board of a file's text in the format its first item tells: an
// own-format board into board and the counts, or a pattern. The program's
// own files begin with a count, so the pattern formats are only ever tried
// on files that the own format would refuse.
Held readByFormat(std::istream& in, BoardRow* board, int& numRows, int& numCols, Pattern& pattern,
                  std::string& problem) {
    const Lead lead = skipLeadingSpace(in);
    const int first = in.peek();
    if (isDigit(first) || first == '+' || first == '-') {
        return readOwnFormat(in, board, numRows, numCols, problem) ? Held::board : Held::nothing;
    }
    bool read = false;
    if (first == '#') {
        read = readHashFile(in, lead.line, pattern, problem);
    } else if (first == 'x') {
        read = readRle(in, lead.line, false, pattern, problem);
    } else if (first == '!' || first == '.' || first == 'O' || first == '*') {
        read = readPlaintext(in, lead.line, lead.blank, pattern, problem);
    } else if (first == '[' && takeText(in, "[M2]")) {
        problem = "is a macrocell file, a format for patterns far larger than this board";
        return Held::nothing;
    } else {
        problem = "does not hold a board";
        return Held::nothing;
    }
    return read ? Held::pattern : Held::nothing;
}

// The problem of a file whose bytes could not all be read.
const char* const readError = "could not be read";

}  // namespace

bool readBoard(TextBuffer& text, BoardRow* board, int& numRows, int& numCols, Rule& rule,
               std::string& problem) {
    // The board is read into a grid of its own, and a pattern into its
    // slots; either reaches board only when the whole file could be read: a
    // read that fails part-way ends the text early, and that is not the
    // file's own end. Both are static, as grids of a million cells would
    // overflow the stack.
    std::istream in(&text);
    static Board cells;
    static Pattern pattern;
    int rows = 0;
    int cols = 0;
    const Held held = readByFormat(in, cells, rows, cols, pattern, problem);
    if (text.failed()) {
        problem = readError;
        return false;
    }
    if (held == Held::nothing) {
        return false;
    }
    // Placing a pattern changes nothing unless it succeeds.
    if (held == Held::pattern) {
        if (!placePattern(pattern, board, numRows, numCols, problem)) {
            return false;
        }
        rule = pattern.plane.rule;
        return true;
    }
    rule = conwayRule;
    numRows = rows;
    numCols = cols;
    for (int r = 1; r <= numRows; ++r) {
        std::memcpy(board[r] + 1, cells[r] + 1, static_cast<std::size_t>(numCols));
    }
    return true;
}

long readStreamByte(void* source, char* buffer, std::size_t /*size*/) {
    auto& in = *static_cast<std::istream*>(source);
    const int byte = in.get();
    if (byte == eof) {
        return in.bad() ? -1 : 0;
    }
    buffer[0] = static_cast<char>(byte);
    return 1;
}

bool readBoard(std::istream& in, BoardRow* board, int& numRows, int& numCols, Rule& rule,
               std::string& problem) {
    TextBuffer text(readStreamByte, &in, 1);
    return readBoard(text, board, numRows, numCols, rule, problem);
}
