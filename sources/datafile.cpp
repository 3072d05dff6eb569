#include "sources/datafile.h"

#include <climits>
#include <iostream>
#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "dialogue/input.h"
#include "dialogue/interrupt.h"
#include "sources/life105.h"
#include "sources/life106.h"
#include "sources/plaintext.h"
#include "sources/rle.h"
#include "sources/text.h"

namespace {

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
    Count rows{};
    Count cols{};
    if (!readCount(in, rows) || !readCount(in, cols)) {
        problem = "does not begin with a row count and a column count";
        return false;
    }
    if (!withinBoard(rows, maxInteriorRows) || !withinBoard(cols, maxInteriorCols)) {
        problem = "gives " + counted(rows.text, "row") + " and " + counted(cols.text, "column") +
                  "; a board holds 1 to " + counted(maxInteriorRows, "row") + " and 1 to " +
                  counted(maxInteriorCols, "column");
        return false;
    }
    numRows = static_cast<int>(rows.value);
    numCols = static_cast<int>(cols.value);
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            char cell = 0;
            if (!(in >> cell)) {
                problem = "ends before its last cell";
                return false;
            }
            // A cell is shown as it is, so only a printable character is one.
            if (cell < '!' || cell > '~') {
                problem = "has " + describeCharacter(in, static_cast<unsigned char>(cell)) +
                          " at row " + std::to_string(r) + ", column " + std::to_string(c) +
                          "; a cell is a printable character";
                return false;
            }
            board[r][c] = cell == fileDeadCell ? deadCell : cell;
        }
    }
    return true;
}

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
        return readRle(in, true, pattern, problem);
    }
    if (takeText(in, "Life 1.0") && (in.peek() == '5' || in.peek() == '6')) {
        const int version = in.get();
        skipLine(in);
        return version == '6' ? readLife106(in, line, pattern, problem)
                              : readLife105(in, line, pattern, problem);
    }
    skipLine(in);
    return readRle(in, false, pattern, problem);
}

// Reads the board of a file's text, the first character deciding its
// format. The program's own files begin with a count, so the pattern formats
// are only ever tried on files that the own format would refuse.
bool readText(std::istream& in, BoardRow* board, int& numRows, int& numCols, std::string& problem) {
    const Lead lead = skipLeadingSpace(in);
    const int first = in.peek();
    if (isDigit(first) || first == '+' || first == '-') {
        return readOwnFormat(in, board, numRows, numCols, problem);
    }
    Pattern pattern;
    bool read = false;
    if (first == '#') {
        read = readHashFile(in, lead.line, pattern, problem);
    } else if (first == 'x') {
        read = readRle(in, false, pattern, problem);
    } else if (first == '!' || first == '.' || first == 'O' || first == '*') {
        read = readPlaintext(in, lead.blank, pattern, problem);
    } else if (first == '[' && takeText(in, "[M2]")) {
        problem = "is a macrocell file, a format for patterns far larger than this board";
        return false;
    } else {
        problem = "does not hold a board";
        return false;
    }
    return read && placePattern(pattern, board, numRows, numCols, problem);
}

// Reads the board of a file's text into a board of its own, which is copied
// over board only when the whole file could be read: a read that fails
// part-way ends the text early, and that is not the file's own end.
bool readFile(TextBuffer& text, BoardRow* board, int& numRows, int& numCols, std::string& problem) {
    std::istream in(&text);
    Board cells;
    int rows = 0;
    int cols = 0;
    const bool read = readText(in, cells, rows, cols, problem);
    if (text.failed()) {
        problem = readError;
        return false;
    }
    if (!read) {
        return false;
    }
    numRows = rows;
    numCols = cols;
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            board[r][c] = cells[r][c];
        }
    }
    return true;
}

// The problem of a file that could not be opened.
const char* const notOpened = "could not be opened";

}  // namespace

bool readBoard(std::istream& in, BoardRow* board, int& numRows, int& numCols,
               std::string& problem) {
    TextBuffer text(in);
    return readFile(text, board, numRows, numCols, problem);
}

bool openBoard(const std::string& path, BoardRow* board, int& numRows, int& numCols,
               std::string& problem) {
    // The name goes to the system as a C string, which would end at a NUL
    // and open a shorter path than the one given.
    if (path.find('\0') != std::string::npos) {
        problem = std::string(notOpened) + ": a path cannot hold the byte 0x00";
        return false;
    }
#ifdef _WIN32
    // Only a regular file is opened: a directory cannot be read as one, and
    // a device could keep the program waiting for ever.
    std::error_code error;
    const auto type = std::filesystem::status(path, error).type();
    if (type == std::filesystem::file_type::directory) {
        problem = "is a directory";
        return false;
    }
    if (type == std::filesystem::file_type::not_found || error) {
        problem = notOpened;
        return false;
    }
    if (type != std::filesystem::file_type::regular) {
        problem = "is not a regular file";
        return false;
    }
    // Binary: the reader turns CR LF into a line end itself, and a Ctrl-Z
    // in the file is a byte like any other, not its end.
    std::ifstream infile(path, std::ios::binary);
    if (!infile.is_open()) {
        problem = notOpened;
        return false;
    }
    TextBuffer text(infile);
    return readFile(text, board, numRows, numCols, problem);
#else
    // The file is opened once, without waiting: its type is taken from the
    // open descriptor, so no other file can be swapped in after the check,
    // and a FIFO or a device that has nothing to give is never waited on.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = notOpened;
        return false;
    }
    struct stat info {};
    bool read = false;
    if (fstat(descriptor, &info) != 0) {
        problem = notOpened;
    } else if (S_ISDIR(info.st_mode)) {
        problem = "is a directory";
    } else if (!S_ISREG(info.st_mode)) {
        problem = "is not a regular file";
    } else {
        TextBuffer text(descriptor);
        read = readFile(text, board, numRows, numCols, problem);
    }
    close(descriptor);
    return read;
#endif
}

bool loadBoardFrom(const std::string& path, BoardRow* board, int& numRows, int& numCols,
                   const char* hint) {
    std::string problem;
    if (openBoard(path, board, numRows, numCols, problem)) {
        return true;
    }
    std::cout << "The file " << shownText(path) << " " << problem
              << (problem == notOpened ? hint : "") << "." << std::endl;
    return false;
}

bool loadBoard(BoardRow* board, int& numRows, int& numCols) {
    std::cout << "Please enter the entire file path to the file including its "
              << "name and extension: ";
    const TypedPath typed = readPath();
    if (stepCancelled()) {
        return false;
    }
    // A path cut at a blank is the likeliest reason for a file not found
    // when more of the line follows it.
    return loadBoardFrom(typed.path, board, numRows, numCols,
                         typed.moreOnLine ? "; a path that holds blanks goes in quotes" : "");
}
