#include "sources/rle.h"

#include <climits>
#include <cstring>
#include <istream>

#include "sources/placement.h"
#include "sources/text.h"

namespace {

const char* const badHeader = "is damaged: its header is not x = W, y = H";
const char* const endsEarly = "is damaged: the pattern ends before its '!'";

// --- The header -------------------------------------------------------------------

// A cursor over the header line.
struct Header {
    const std::string& text;
    size_t at;
};

void skipBlanks(Header& header) { ::skipBlanks(header.text, header.at); }

// Takes the expected character after optional blanks.
bool take(Header& header, char expected) {
    skipBlanks(header);
    if (header.at < header.text.size() && header.text[header.at] == expected) {
        ++header.at;
        return true;
    }
    return false;
}

// Takes a count of up to the largest int after optional blanks.
bool takeCount(Header& header, long long& count) {
    skipBlanks(header);
    return ::takeCount(header.text, header.at, count);
}

// Takes "key =" after optional blanks.
bool takeKey(Header& header, const char* key) {
    skipBlanks(header);
    const size_t length = std::strlen(key);
    if (header.text.compare(header.at, length, key) != 0) {
        return false;
    }
    header.at += length;
    return take(header, '=');
}

// Reads "x = W, y = H[, rule = R]" from the header line.
bool readHeader(const std::string& line, Pattern& pattern, std::string& problem) {
    Header header{line, 0};
    pattern.plane = Plane{0, 0};
    if (!takeKey(header, "x") || !takeCount(header, pattern.width) || !take(header, ',') ||
        !takeKey(header, "y") || !takeCount(header, pattern.height)) {
        problem = badHeader;
        return false;
    }
    skipBlanks(header);
    if (header.at < line.size()) {
        if (!take(header, ',') || !takeKey(header, "rule")) {
            problem = "is damaged: its header is not x = W, y = H, rule = R";
            return false;
        }
        if (!readRule(trimmedFrom(line, header.at), pattern.plane, problem)) {
            return false;
        }
    }
    return fitsBoard(pattern, problem);
}

// --- The runs -------------------------------------------------------------------------

// Reads the runs up to '!' into the pattern, whose size the header gave.
bool readRuns(std::istream& in, Pattern& pattern, std::string& problem) {
    long long row = 0;
    long long col = 0;
    for (;;) {
        int ch = in.get();
        while (isSpace(ch)) {
            ch = in.get();
        }
        if (ch == eof) {
            problem = in.bad() ? readError : endsEarly;
            return false;
        }
        if (ch == '!') {
            return true;
        }
        long long count = 1;
        if (isDigit(ch)) {
            count = 0;
            while (isDigit(ch)) {
                count = count * 10 + (ch - '0');
                if (count > INT_MAX) {
                    problem = "is damaged: a count is too large";
                    return false;
                }
                ch = in.get();
            }
            while (isSpace(ch)) {
                ch = in.get();
            }
            if (count == 0) {
                problem = "is damaged: it has a count of 0";
                return false;
            }
        }
        if (ch == '$') {
            row = row + count > pattern.height ? pattern.height : row + count;
            col = 0;
            continue;
        }
        if (ch != 'b' && ch != 'o') {
            problem = ch == eof ? endsEarly
                                : "is damaged: " + describeByte(ch) + " is not a pattern item";
            return false;
        }
        if (row >= pattern.height) {
            problem = "is damaged: it has more rows than its y = " + std::to_string(pattern.height);
            return false;
        }
        if (count > pattern.width - col) {
            problem = "is damaged: row " + std::to_string(row + 1) + " is longer than " +
                      std::to_string(pattern.width) + " columns";
            return false;
        }
        for (int n = 0; n < count; ++n) {
            pattern.cells[row][col++] = ch == 'o' ? liveCell : deadCell;
        }
    }
}

}  // namespace

bool readRle(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem) {
    // Comment lines, then the header line.
    std::string line;
    bool whole = true;
    do {
        in >> std::ws;
        whole = readLine(in, line);
        if (in.bad()) {
            problem = readError;
            return false;
        }
    } while (!line.empty() && line[0] == '#');

    Pattern pattern;
    if (!whole) {
        problem = badHeader;
        return false;
    }
    if (!readHeader(line, pattern, problem)) {
        return false;
    }
    for (int r = 0; r < pattern.height; ++r) {
        std::memset(pattern.cells[r], deadCell, static_cast<size_t>(pattern.width));
    }
    return readRuns(in, pattern, problem) &&
           placePattern(pattern, board, numRows, numCols, problem);
}
