#include "formats/plaintext.h"

#include <istream>

#include "formats/cellrows.h"
#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/scanner.h"

bool readPlaintext(std::istream& in, long long line, int leadingBlank, Pattern& pattern,
                   std::string& problem) {
    startPattern(pattern);
    long long row = 0;  // rows read so far, empty ones included
    long long width = 0;
    long long height = 0;
    int firstBlank = leadingBlank;  // on the first row only
    // Each turn reads one line, a comment or a row.
    for (; lookAt(in) != eof; ++line) {
        if (lookAt(in) == '!' && firstBlank == 0) {  // a comment, not a row
            skipLine(in);
            continue;
        }
        std::string bad;
        const long long length = readCellRow(in, "O*", firstBlank, pattern, 0, row, bad);
        if (length < 0) {
            problem = "is damaged: " + bad + " on " + lineName(line) + ", row " +
                      std::to_string(row + 1) + " of its pattern, is not a cell";
            return false;
        }
        firstBlank = 0;
        if (length > 0) {
            width = length > width ? length : width;
            height = row + 1;  // empty rows at the end are dropped
        }
        ++row;
    }
    setBox(pattern, 0, 0, width, height);
    return true;
}
