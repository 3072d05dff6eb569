#include "sources/datafile.h"

#include <climits>
#include <filesystem>
#include <fstream>
#include <iostream>

#include "dialogue/input.h"
#include "sources/life105.h"
#include "sources/life106.h"
#include "sources/plaintext.h"
#include "sources/rle.h"
#include "sources/text.h"

namespace {

// Why an extraction failed: the file could not be read at all, or the text
// did not hold what was asked for there.
std::string failure(const std::istream& in, const char* otherwise) {
    return in.bad() ? readError : otherwise;
}

// --- The program's own format -------------------------------------------------

// A count as written, read as formatted extraction reads an int (white space,
// an optional sign, digits) but kept whole when it lies beyond an int, so
// that the refusal can say what the file gives.
struct Count {
    long long value;  // held at INT_MAX + 1 once beyond an int
    std::string text;
};

// The longest count shown in full; longer ones are cut, with "..." after them.
constexpr size_t countDigitsShown = 20;

bool readCount(std::istream& in, Count& count) {
    in >> std::ws;
    count = Count{0, ""};
    const bool negative = in.peek() == '-';
    if (in.peek() == '-' || in.peek() == '+') {
        in.get();
    }
    bool digits = false;
    size_t shown = 0;
    for (; isDigit(in.peek()); digits = true) {
        const int digit = in.get() - '0';
        if (count.value <= INT_MAX) {
            count.value = count.value * 10 + digit;
        }
        // Leading zeros are not shown, as the int they spell would not be.
        if (digit != 0 || shown > 0) {
            if (shown < countDigitsShown) {
                count.text += static_cast<char>('0' + digit);
            } else if (shown == countDigitsShown) {
                count.text += "...";
            }
            ++shown;
        }
    }
    if (shown == 0) {
        count.text = "0";
    } else if (negative) {
        count.text = "-" + count.text;
    }
    count.value = negative ? -count.value : count.value;
    return digits;
}

bool withinBoard(const Count& count, int largest) {
    return count.value >= 1 && count.value <= largest;
}

// Reads the program's own format: the counts, then every cell.
bool readOwnFormat(std::istream& in, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem) {
    // Everything is read and checked into locals first, so a file that does
    // not hold a whole board changes nothing.
    Count rows{};
    Count cols{};
    if (!readCount(in, rows) || !readCount(in, cols)) {
        problem = failure(in, "does not begin with a row count and a column count");
        return false;
    }
    if (!withinBoard(rows, maxInteriorRows) || !withinBoard(cols, maxInteriorCols)) {
        problem = "gives " + rows.text + " rows and " + cols.text +
                  " columns; a board holds 1 to " + std::to_string(maxInteriorRows) +
                  " rows and 1 to " + std::to_string(maxInteriorCols) + " columns";
        return false;
    }
    Board cells;
    for (int r = 1; r <= rows.value; ++r) {
        for (int c = 1; c <= cols.value; ++c) {
            char cell = 0;
            if (!(in >> cell)) {
                problem = failure(in, "ends before its last cell");
                return false;
            }
            // A cell is shown as it is, so only a printable character is one.
            if (cell < '!' || cell > '~') {
                problem = "has " + describeByte(cell) + " at row " + std::to_string(r) +
                          ", column " + std::to_string(c) + "; a cell is a printable character";
                return false;
            }
            cells[r][c] = cell == fileDeadCell ? deadCell : cell;
        }
    }
    numRows = static_cast<int>(rows.value);
    numCols = static_cast<int>(cols.value);
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            board[r][c] = cells[r][c];
        }
    }
    return true;
}

// --- Telling the formats apart --------------------------------------------------

// Skips a UTF-8 byte-order mark at the very start; false if the file begins
// with a byte of one but not the whole mark.
bool skipByteOrderMark(std::istream& in) {
    const char* const mark = "\xEF\xBB\xBF";
    if (in.peek() != static_cast<unsigned char>(mark[0])) {
        return true;
    }
    for (int at = 0; at < 3; ++at) {
        if (in.get() != static_cast<unsigned char>(mark[at])) {
            return false;
        }
    }
    return true;
}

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

// Reads a file whose first line begins with '#': Life 1.05, Life 1.06, or RLE
// with a first comment line.
bool readHashFile(std::istream& in, long long firstLine, BoardRow* board, int& numRows,
                  int& numCols, std::string& problem) {
    std::string line;
    readLine(in, line);
    if (startsWith(line, "#Life 1.06")) {
        return readLife106(in, firstLine, board, numRows, numCols, problem);
    }
    if (startsWith(line, "#Life 1.05")) {
        return readLife105(in, firstLine, board, numRows, numCols, problem);
    }
    return readRle(in, board, numRows, numCols, problem);
}

}  // namespace

bool readBoard(std::istream& in, BoardRow* board, int& numRows, int& numCols,
               std::string& problem) {
    // The first character decides the format. The program's own files begin
    // with a count, so the pattern formats are only ever tried on files that
    // the own format would refuse.
    const bool marked = skipByteOrderMark(in);
    const Lead lead = skipLeadingSpace(in);
    const int first = in.peek();
    if (in.bad()) {
        problem = readError;
        return false;
    }
    if (!marked || first == eof) {
        problem = "does not hold a board";
        return false;
    }
    if (isDigit(first) || first == '+' || first == '-') {
        return readOwnFormat(in, board, numRows, numCols, problem);
    }
    if (first == '#') {
        return readHashFile(in, lead.line, board, numRows, numCols, problem);
    }
    if (first == 'x') {
        return readRle(in, board, numRows, numCols, problem);
    }
    if (first == '!' || first == '.' || first == 'O' || first == '*') {
        return readPlaintext(in, lead.blank, board, numRows, numCols, problem);
    }
    std::string line;
    if (first == '[' && readLine(in, line) && startsWith(line, "[M2]")) {
        problem = "is a macrocell file, a format for patterns far larger than this board";
        return false;
    }
    problem = "does not hold a board";
    return false;
}

bool loadBoard(BoardRow* board, int& numRows, int& numCols) {
    std::cout << "Please enter the entire file path to the file including its "
              << "name and extension: ";
    const std::string filePath = readWord();
    std::string problem;
    // Only a regular file is opened: a directory cannot be read as one, and a
    // FIFO or a device could keep the program waiting for ever.
    std::error_code error;
    const auto type = std::filesystem::status(filePath, error).type();
    if (type == std::filesystem::file_type::directory) {
        problem = "is a directory";
    } else if (type == std::filesystem::file_type::not_found || error) {
        problem = "could not be opened";
    } else if (type != std::filesystem::file_type::regular) {
        problem = "is not a regular file";
    } else {
        std::ifstream infile(filePath);
        if (!infile.is_open()) {
            problem = "could not be opened";
        } else if (readBoard(infile, board, numRows, numCols, problem)) {
            return true;
        }
    }
    std::cout << "The file " << shownText(filePath) << " " << problem << "." << std::endl;
    return false;
}
