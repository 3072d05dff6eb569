#include "formats/life106.h"

#include <istream>

#include "formats/characters.h"
#include "formats/messages.h"
#include "formats/rule.h"
#include "formats/scanner.h"

bool readLife106(std::istream& in, long long firstLine, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    // Straight from the buffer, as the scanner reads: no sentry for each line.
    std::streambuf& text = *in.rdbuf();
    for (long long line = firstLine + 1; text.sgetc() != eof; ++line) {
        if (onlyBlanksLeft(in)) {
            skipLine(in);
            continue;
        }
        if (text.sgetc() == '#') {
            text.sbumpc();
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
    return true;
}
