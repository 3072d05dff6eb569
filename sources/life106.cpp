/*
 * Turns the lines of a Life 1.06 stream into a Pattern, passing coordinate pairs to addCell and #R
 * lines to takeRule, and stops with false at the first bad line, when the pattern may already be
 * partly filled.
 */
#include "sources/life106.h"

#include <istream>

#include "sources/text.h"

bool readLife106(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    for (long long line = firstLine + 1; in.peek() != eof; ++line) {
        if (atLineEnd(in)) {
            skipLine(in);
            continue;
        }
        if (in.peek() == '#') {
            in.get();
            if (!takeText(in, "R")) {
                skipLine(in);  // a comment
            } else if (!takeRule(in, pattern.plane, problem)) {
                return false;
            }
            continue;
        }
        long long x = 0;
        long long y = 0;
        const Number pair = takePair(in, x, y);
        if (pair != Number::good) {
            problem = "is damaged: " + lineName(line) +
                      (pair == Number::none ? " is not two whole numbers"
                                            : " has a number beyond an int");
            return false;
        }
        // A cell listed twice only marks the same slot again.
        addCell(pattern, x, y);
    }
    return true;
}
