/*
 * Reads the two Life formats into a set of live cells and hands the result on to be placed on the
 * board. Both readers go line by line, add cells at file coordinates with addCell, and only after
 * the last line turn them into a Pattern with toPattern and pass it to placePattern. The board and
 * its counts go nowhere but to that last call, so a refusal while reading leaves them alone. Life
 * 1.06 gives a coordinate pair for each cell, while Life 1.05 gives block origins from which the
 * cells of the following rows are counted.
 */
#include "sources/lifefiles.h"

#include <climits>
#include <istream>

#include "sources/placement.h"
#include "sources/text.h"

namespace {

constexpr int eof = std::char_traits<char>::eof();

std::string lineName(long long line) { return "line " + std::to_string(line); }

void skipBlanks(const std::string& text, size_t& at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
}

// How a whole number in a line was read.
enum class Number { none, tooLarge, good };

// Takes an int, with an optional sign, after optional blanks.
Number takeInt(const std::string& text, size_t& at, long long& value) {
    // Moves at past what it reads, even for a number too large, so the caller can go on with the
    // rest of the line.
    skipBlanks(text, at);
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    const size_t start = at;
    value = 0;
    bool tooLarge = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        // One more than INT_MAX is let through because it is the magnitude of INT_MIN; the last
        // check refuses it without a minus sign. Starting again from 0 keeps a long run of digits
        // from overflowing value, while tooLarge remembers the outcome.
        if (value > static_cast<long long>(INT_MAX) + 1) {
            tooLarge = true;
            value = 0;
        }
    }
    if (at == start) {
        return Number::none;
    }
    value = negative ? -value : value;
    return tooLarge || value > INT_MAX || value < INT_MIN ? Number::tooLarge : Number::good;
}

// Reads "x y" and nothing else from text; false with problem set otherwise.
bool takePair(const std::string& text, long long line, long long& x, long long& y,
              std::string& problem) {
    size_t at = 0;
    const Number first = takeInt(text, at, x);
    const Number second = first == Number::none ? Number::none : takeInt(text, at, y);
    skipBlanks(text, at);
    // The form is checked before the size, so a huge number followed by a word is reported as not
    // two whole numbers.
    if (first == Number::none || second == Number::none || at != text.size()) {
        problem = "is damaged: " + lineName(line) + " is not two whole numbers";
        return false;
    }
    if (first == Number::tooLarge || second == Number::tooLarge) {
        problem = "is damaged: " + lineName(line) + " has a number beyond an int";
        return false;
    }
    return true;
}

}  // namespace

bool readLife106(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem) {
    LiveCells cells;
    clearCells(cells);
    std::string text;
    for (long long line = firstLine + 1; in.peek() != eof; ++line) {
        const bool whole = readLine(in, text);
        size_t at = 0;
        skipBlanks(text, at);
        // Tested before whole, so a blank or comment line is accepted whatever readLine returned
        // for it.
        if (at == text.size() || text[at] == '#') {
            continue;
        }
        long long x = 0;
        long long y = 0;
        if (!whole) {
            problem = "is damaged: " + lineName(line) + " is not two whole numbers";
            return false;
        }
        if (!takePair(text, line, x, y, problem)) {
            return false;
        }
        addCell(cells, x, y);
    }
    // peek gives eof after a failed read as well as at the end of the file; only bad() tells a
    // broken read from a complete one.
    if (in.bad()) {
        problem = readError;
        return false;
    }
    Pattern pattern;
    toPattern(cells, pattern);
    return placePattern(pattern, board, numRows, numCols, problem);
}

bool readLife105(std::istream& in, long long firstLine, BoardRow* board, int& numRows, int& numCols,
                 std::string& problem) {
    LiveCells cells;
    clearCells(cells);
    Plane plane{0, 0};
    // Where the current block begins; rows before any #P form a block at 0 0.
    long long blockX = 0;
    long long blockY = 0;
    long long row = 0;
    std::string text;
    for (long long line = firstLine + 1; in.peek() != eof; ++line) {
        if (in.peek() == '#') {
            readLine(in, text);
            // Just past the two characters of "#P" or "#R".
            size_t at = 2;
            if (startsWith(text, "#P")) {
                skipBlanks(text, at);
                if (at == text.size()) {
                    blockX = blockY = 0;
                } else if (!takePair(text.substr(2), line, blockX, blockY, problem)) {
                    // Replaces the message from takePair, so a number beyond an int is also
                    // reported as a malformed #P line.
                    problem = "is damaged: " + lineName(line) + " is not #P x y";
                    return false;
                }
                row = 0;
            } else if (startsWith(text, "#R")) {
                skipBlanks(text, at);
                size_t end = text.size();
                // Stopping at at leaves an empty rule text, not a negative length, when nothing
                // but blanks follows #R.
                while (end > at && isBlank(text[end - 1])) {
                    --end;
                }
                if (!readRule(text.substr(at, end - at), plane, problem)) {
                    return false;
                }
            }
            // #N names Conway's rule, which is the only one played here; #D
            // and any other # line describe the pattern.
            continue;
        }
        // A row of the block; blanks after its last cell are ignored.
        int firstBlank = 0;
        long long col = 0;
        for (int ch = in.get(); ch != eof && ch != '\n'; ch = in.get()) {
            if (isBlank(ch)) {
                firstBlank = firstBlank == 0 ? ch : firstBlank;
                continue;
            }
            // A blank may only end a row. In "*. *" the last '*' is refused, and the message names
            // the blank before it, the byte that broke the row.
            if ((ch != '.' && ch != '*') || firstBlank != 0) {
                problem = "is damaged: " + describeByte(firstBlank != 0 ? firstBlank : ch) +
                          " on " + lineName(line) + ", row " + std::to_string(row + 1) +
                          " of its block, is not a cell";
                return false;
            }
            if (ch == '*') {
                // After "#P -2 3", the '*' in a second row "..*" has col 2 and row 1, so it lands
                // at x 0, y 4.
                addCell(cells, blockX + col, blockY + row);
            }
            ++col;
        }
        // An empty line counts as a row too, and moves the rows after it down by one.
        ++row;
    }
    if (in.bad()) {
        problem = readError;
        return false;
    }
    Pattern pattern;
    toPattern(cells, pattern);
    // Set after toPattern, so the plane from the #R lines stands whatever toPattern stored there.
    pattern.plane = plane;
    return placePattern(pattern, board, numRows, numCols, problem);
}
