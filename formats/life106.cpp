/*
 * Reads one cell or rule a line straight into the pattern, so when a bad line ends the read with
 * false, the cells of earlier lines have already been added.
 */
#include "formats/life106.h"

#include <istream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/rule.h"
#include "formats/scanner.h"

bool readLife106(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    for (long long line = firstLine + 1; lookAt(in) != eof; ++line) {
        if (onlyBlanksLeft(in)) {
            skipLine(in);
            continue;
        }
        if (lookAt(in) == '#') {
            takeByte(in);
            if (!takeText(in, "R")) {
                skipLine(in);  // a comment
            } else if (!takeRule(in, line, pattern.plane, problem)) {
                return false;
            }
            continue;
        }
        long long x = 0;
        long long y = 0;
        const NumberRead pair = takePair(in, x, y);
        if (pair != NumberRead::good) {
            problem = "is damaged: " + lineName(line) +
                      (pair == NumberRead::none ? " is not two whole numbers"
                                                : " has a number beyond an int");
            return false;
        }
        addCell(pattern, x, y);
    }
    // Text without a single cell line also ends here, as a success.
    return true;
}
