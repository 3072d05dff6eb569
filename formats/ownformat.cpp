#include "formats/ownformat.h"

#include <istream>

#include "board/limits.h"
#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/scanner.h"

namespace {

// A count as written, read as formatted extraction reads an int (white space,
// an optional sign, digits) but kept whole when it lies beyond an int, so
// that the refusal can say what the file gives.
struct Count {
    long long value;
    std::string text;
};

bool readCount(std::istream& in, Count& count) {
    // White space first, as formatted extraction skips it.
    int sign = lookAt(in);
    for (; isSpace(sign); sign = takeAndLook(in)) {
    }
    count = Count{0, ""};
    const bool negative = sign == '-';
    if (negative || sign == '+') {
        takeByte(in);
    }
    const bool digits = takeDigits(in, count.value, &count.text);
    if (count.text.empty()) {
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

// The cell as the board keeps it: a dead one as deadCell. Chosen without a branch, as live and
// dead cells come in no order a branch could foresee.
char storedCell(int cell) {
    const bool dead = cell == fileDeadCell;
    return static_cast<char>(cell + dead * (deadCell - fileDeadCell));
}

// Reads every interior cell in row order.
bool readCells(std::istream& in, BoardRow* board, int numRows, int numCols, std::string& problem) {
    // White space is skipped as formatted extraction skips it.
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            int cell = takeByte(in);
            while (isSpace(cell)) {
                cell = takeByte(in);
            }
            if (cell == eof) {
                problem = "ends before its last cell";
                return false;
            }
            // A cell is shown as it is, so only a printable character is one.
            if (cell < '!' || cell > '~') {
                problem = "has " + takeCharacterName(in, cell) + " at row " + std::to_string(r) +
                          ", column " + std::to_string(c) + "; a cell is a printable character";
                return false;
            }
            board[r][c] = storedCell(cell);
        }
    }
    return true;
}

}  // namespace

bool readOwnFormat(std::istream& in, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem) {
    Count rows{};
    Count cols{};
    if (!readCount(in, rows) || !readCount(in, cols)) {
        problem = "does not begin with a row count and a column count";
        return false;
    }
    const int mostRows = largestFileRows();
    const int mostCols = largestFileCols();
    if (!withinBoard(rows, mostRows) || !withinBoard(cols, mostCols)) {
        problem = "gives " + counted(rows.text, "row") + " and " + counted(cols.text, "column");
        // A count below 1 fits no board; one only too large may fit a larger one.
        if (rows.value < 1 || cols.value < 1) {
            problem += "; a board holds 1 to " + counted(mostRows, "row") + " and 1 to " +
                       counted(mostCols, "column");
        } else {
            problem += tooLargeForRun(rows.value, cols.value);
        }
        return false;
    }
    numRows = static_cast<int>(rows.value);
    numCols = static_cast<int>(cols.value);
    return readCells(in, board, numRows, numCols, problem);
}
