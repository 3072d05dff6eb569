#include "formats/boardfile.h"

#include <cstring>
#include <istream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/life105.h"
#include "formats/life106.h"
#include "formats/messages.h"
#include "formats/ownformat.h"
#include "formats/placement.h"
#include "formats/plaintext.h"
#include "formats/rle.h"
#include "formats/scanner.h"

namespace {

// The first bytes of a gzip file and of a zip archive.
const char* const gzipMark = "\x1F\x8B";
const char* const zipMark = "PK\x03\x04";

// --- Telling the formats apart --------------------------------------------------

// Where the first item of a file stands, after the white space before it.
struct Lead {
    long long line;  // its line number, from 1
    int blank;       // the first blank before it on its line, or 0
};

// Reads a pattern file whose first line, number line, begins with '#': Life
// 1.05, Life 1.06, or RLE with a first comment line.
bool readHashFile(std::istream& in, long long line, Pattern& pattern, std::string& problem) {
    const int afterHash = takeAndLook(in);
    if (afterHash == 'M' && takeText(in, "MCell")) {
        problem = "is an MCell file (.mcl), a format this program does not read";
        return false;
    }
    if (lookAt(in) != 'L') {
        return readRle(in, line, true, pattern, problem);
    }
    if (takeText(in, "Life 1.0") && (lookAt(in) == '5' || lookAt(in) == '6')) {
        const int version = takeByte(in);
        skipLine(in);
        return version == '6' ? readLife106(in, line, pattern, problem)
                              : readLife105(in, line, pattern, problem);
    }
    skipLine(in);
    return readRle(in, line + 1, false, pattern, problem);
}

// True if the text begins as a compressed file does, by the bytes that gzip
// and zip write first. A mark's first byte begins no board format, so the
// bytes taken on the way to a mismatch leave a file that holds no board.
bool takeCompressedMark(std::istream& in) {
    const int first = lookAt(in);
    return (first == static_cast<unsigned char>(gzipMark[0]) && takeText(in, gzipMark)) ||
           (first == zipMark[0] && takeText(in, zipMark));
}

// What was found in a file's text: nothing that is a board, a board in the
// program's own format, or a pattern still to be placed.
enum class Found { nothing, board, pattern };

// Reads the board of a file's text in the format its first item tells: an
// own-format board into board and the counts, or a pattern. The program's
// own files begin with a count, so the pattern formats are only ever tried
// on files that the own format would refuse.
Found readByFormat(std::istream& in, BoardRow* board, int& numRows, int& numCols, Pattern& pattern,
                   std::string& problem) {
    const int start = lookAt(in);
    if (start == static_cast<unsigned char>(gzipMark[0]) || start == zipMark[0]) {
        problem = takeCompressedMark(in)
                      ? "is compressed (gzip or zip): unpack it first, then load the board file "
                        "inside"
                      : "does not hold a board";
        return Found::nothing;
    }
    Lead lead{1, 0};
    const int first = skipSpace(in, lead.line, &lead.blank);
    if (isDigit(first) || first == '+' || first == '-') {
        return readOwnFormat(in, board, numRows, numCols, problem) ? Found::board : Found::nothing;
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
        return Found::nothing;
    } else {
        problem = "does not hold a board";
        return Found::nothing;
    }
    return read ? Found::pattern : Found::nothing;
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
    const Found found = readByFormat(in, cells, rows, cols, pattern, problem);
    if (text.failed()) {
        // A stream that fails may leave no errno value to name.
        problem = readError;
        if (text.failure() != 0) {
            problem += ": " + systemReason(text.failure());
        }
        return false;
    }
    if (found == Found::nothing) {
        return false;
    }
    // Placing a pattern changes nothing unless it succeeds.
    if (found == Found::pattern) {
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
