#include "sources/plaintext.h"

#include <istream>

#include "sources/text.h"

bool readPlaintext(std::istream& in, int leadingBlank, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    long long row = 0;  // rows read so far, empty ones included
    long long width = 0;
    long long height = 0;
    int firstBlank = leadingBlank;
    for (int ch = in.get(); ch != eof; ch = in.get()) {
        if (ch == '!' && firstBlank == 0) {  // a comment, not a row
            skipLine(in);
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
                problem = "is damaged: " +
                          (firstBlank != 0 ? describeByte(firstBlank) : describeCharacter(in, ch)) +
                          " in row " + std::to_string(row + 1) + " is not a cell";
                return false;
            }
            if (ch != '.') {
                addCell(pattern, length, row);
            }
            ++length;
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
