#include "formats/rleruns.h"

#include <climits>
#include <istream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/scanner.h"

namespace {

// The refusal of a file whose last item, on line line, is not its '!'.
std::string endsEarly(long long line) {
    return "is damaged: the pattern ends on " + lineName(line) + ", before its '!'";
}

// Where the runs have reached in the pattern's box, from 0.
struct RunPlace {
    long long row;
    long long col;
};

// Takes the digits of the count that comes next into count, held at beyondInt. Writers that
// wrap their lines at a fixed width split a count anywhere, so its digits run on across a
// line end.
void takeRunDigits(std::istream& in, long long& line, long long& count) {
    count = 0;
    for (int ch = lookAt(in);; ch = lookAt(in)) {
        for (; isDigit(ch); ch = takeAndLook(in)) {
            count = count * 10 + (ch - '0');
            count = count > beyondInt ? beyondInt : count;
        }
        if (ch != '\n') {
            return;
        }
        ++line;
        if (!isDigit(takeAndLook(in))) {
            return;
        }
    }
}

// Reads the count that comes next, before a tag, and the white space after it.
bool readCount(std::istream& in, long long& line, long long& count, std::string& problem) {
    takeRunDigits(in, line, count);
    if (count > INT_MAX) {
        problem = "is damaged: " + lineName(line) + " has a count beyond an int";
        return false;
    }
    if (count == 0) {
        problem = "is damaged: " + lineName(line) + " has a count of 0";
        return false;
    }
    skipSpace(in, line);
    return true;
}

// Adds a run of count cells of tag ('b' or 'o') at the place and moves it on; false, setting
// problem, where the run does not fit the box.
bool addRunAt(Pattern& pattern, long long line, RunPlace& at, int tag, long long count,
              std::string& problem) {
    if (at.row >= pattern.boxHeight) {
        problem = "is damaged: " + lineName(line) +
                  " makes more rows than its y = " + std::to_string(pattern.boxHeight);
        return false;
    }
    if (count > pattern.boxWidth - at.col) {
        problem = "is damaged: " + lineName(line) + " makes row " + std::to_string(at.row + 1) +
                  " longer than " + counted(pattern.boxWidth, "column");
        return false;
    }
    if (tag == 'o') {
        addRun(pattern, pattern.boxLeft + at.col, pattern.boxTop + at.row, count);
    }
    at.col += count;
    return true;
}

}  // namespace

bool readRuns(std::istream& in, long long headerLine, long long line, Pattern& pattern,
              std::string& problem) {
    RunPlace at{0, 0};
    // A file that ends early ends after the line of its last item, not
    // after the empty lines that may follow it.
    long long itemLine = headerLine;
    for (;;) {
        // Most items follow the last with no white space between them.
        int ch = lookAt(in);
        if (isSpace(ch)) {
            ch = skipSpace(in, line);
        }
        if (ch == eof) {
            problem = endsEarly(itemLine);
            return false;
        }
        itemLine = line;
        const bool hasCount = isDigit(ch);
        long long count = 1;
        if (hasCount && !readCount(in, line, count, problem)) {
            return false;
        }
        const int tag = takeByte(in);
        if (tag == '!' && !hasCount) {
            return true;
        }
        if (tag == '$') {
            // Rows past the box are refused only when a cell comes in one:
            // writers often end the last row with '$' before the '!'. Held
            // at the box's height, row cannot overflow however many come.
            at.row = at.row + count > pattern.boxHeight ? pattern.boxHeight : at.row + count;
            at.col = 0;
            continue;
        }
        if (tag != 'b' && tag != 'o') {
            problem = tag == eof ? endsEarly(itemLine)
                                 : "is damaged: " + takeCharacterName(in, tag) + " on " +
                                       lineName(line) + " is not a pattern item";
            return false;
        }
        if (!addRunAt(pattern, line, at, tag, count, problem)) {
            return false;
        }
    }
}
