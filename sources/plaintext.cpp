#include "sources/plaintext.h"

#include <cstring>
#include <istream>

#include "sources/placement.h"
#include "sources/text.h"

bool readPlaintext(std::istream& in, int leadingBlank, BoardRow* board, int& numRows, int& numCols,
                   std::string& problem) {
    Pattern pattern;
    std::memset(pattern.cells, deadCell, sizeof(pattern.cells));
    pattern.width = 0;
    pattern.height = 0;
    pattern.plane = Plane{0, 0};
    long long row = 0;  // rows read so far, empty ones included
    int firstBlank = leadingBlank;
    for (int ch = in.get(); ch != eof; ch = in.get()) {
        if (ch == '!' && firstBlank == 0) {  // a comment, not a row
            while (ch != eof && ch != '\n') {
                ch = in.get();
            }
            if (ch == eof) {
                break;
            }
            continue;
        }
        long long length = 0;
        // The first blank since the last cell: ignored if nothing follows it.
        for (; ch != eof && ch != '\n'; ch = in.get()) {
            if (isBlank(ch)) {
                firstBlank = firstBlank == 0 ? ch : firstBlank;
                continue;
            }
            const bool cell = ch == '.' || ch == 'O' || ch == '*';
            if (!cell || firstBlank != 0) {
                problem = "is damaged: " + describeByte(firstBlank != 0 ? firstBlank : ch) +
                          " in row " + std::to_string(row + 1) + " is not a cell";
                return false;
            }
            // Rows and columns beyond the grid are only counted, for the
            // size the refusal gives.
            if (row < maxInteriorRows && length < maxInteriorCols) {
                pattern.cells[row][length] = ch == '.' ? deadCell : liveCell;
            }
            ++length;
        }
        firstBlank = 0;
        if (length > 0) {
            pattern.width = length > pattern.width ? length : pattern.width;
            pattern.height = row + 1;  // empty rows at the end are dropped
        }
        ++row;
        if (ch == eof) {
            break;
        }
    }
    if (in.bad()) {
        problem = readError;
        return false;
    }
    return placePattern(pattern, board, numRows, numCols, problem);
}
