#include "sources/datafile.h"

#include <fstream>
#include <iostream>

#include "dialogue/input.h"
#include "sources/patterns.h"

namespace {

// Why an extraction failed: the file could not be read at all, or the text
// did not hold what was asked for there.
std::string failure(const std::istream& in, const char* otherwise) {
    return in.bad() ? "could not be read" : otherwise;
}

// Reads the program's own format: the counts, then every cell.
bool readOwnFormat(std::istream& in, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem) {
    // Everything is read and checked into locals first, so a file that does
    // not hold a whole board changes nothing.
    int rows = 0;
    int cols = 0;
    if (!(in >> rows >> cols)) {
        problem = failure(in, "does not begin with a row count and a column count");
        return false;
    }
    if (rows < 1 || rows > maxInteriorRows || cols < 1 || cols > maxInteriorCols) {
        problem = "gives " + std::to_string(rows) + " rows and " + std::to_string(cols) +
                  " columns; a board holds 1 to " + std::to_string(maxInteriorRows) +
                  " rows and 1 to " + std::to_string(maxInteriorCols) + " columns";
        return false;
    }
    Board cells;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            char cell = 0;
            if (!(in >> cell)) {
                problem = failure(in, "ends before its last cell");
                return false;
            }
            cells[r][c] = cell == fileDeadCell ? deadCell : cell;
        }
    }
    numRows = rows;
    numCols = cols;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= cols; ++c) {
            board[r][c] = cells[r][c];
        }
    }
    return true;
}

}  // namespace

bool readBoard(std::istream& in, BoardRow* board, int& numRows, int& numCols,
               std::string& problem) {
    // The first character decides the format. The program's own files begin
    // with a count, so the pattern formats are only ever tried on files that
    // the own format would refuse.
    in >> std::ws;
    const int first = in.peek();
    if (in.bad()) {
        problem = "could not be read";
        return false;
    }
    if ((first >= '0' && first <= '9') || first == '+' || first == '-') {
        return readOwnFormat(in, board, numRows, numCols, problem);
    }
    if (first == '#' || first == 'x') {
        return readRle(in, board, numRows, numCols, problem);
    }
    if (first == '!' || first == '.' || first == 'O' || first == '*') {
        return readPlaintext(in, board, numRows, numCols, problem);
    }
    problem = "does not hold a board";
    return false;
}

bool loadBoard(BoardRow* board, int& numRows, int& numCols) {
    std::cout << "Please enter the entire file path to the file including its "
              << "name and extension: ";
    const std::string filePath = readWord();
    std::string problem;
    std::ifstream infile(filePath);
    if (!infile.is_open()) {
        problem = "could not be opened";
    } else if (readBoard(infile, board, numRows, numCols, problem)) {
        return true;
    }
    std::cout << "The file " << filePath << " " << problem << "." << std::endl;
    return false;
}
