#include "sources/rle.h"

#include <climits>
#include <istream>

#include "board/limits.h"
#include "sources/characters.h"
#include "sources/messages.h"
#include "sources/scanner.h"

namespace {

const char* const badHeader = "is damaged: its header is not x = W, y = H";
const char* const endsEarly = "is damaged: the pattern ends before its '!'";

// --- Comments and the header --------------------------------------------------------

// The rules a file gives on its #r line (the last, if it has more) and in its header.
struct Rules {
    bool inComment;
    std::string comment;
    bool inHeader;
    std::string header;
};

// Reads a comment line after its '#'. Two say anything: "#CXRLE", whose
// Pos=X,Y, if there, is where the pattern's top-left cell lies, and "#r",
// the rule as older files give it.
bool readComment(std::istream& in, bool& positioned, long long& x, long long& y, Rules& rules,
                 std::string& problem) {
    if (takeText(in, "r")) {
        rules.inComment = true;
        return takeRuleText(in, rules.comment, problem);
    }
    if (!takeText(in, "CXRLE")) {
        skipLine(in);
        return true;
    }
    while (!onlyBlanksLeft(in)) {
        if (!takeText(in, "Pos=")) {
            // Another item, such as Gen=, up to the next blank; it holds at
            // least the character that is not a blank here.
            while (!isBlank(in.peek()) && in.peek() != '\n' && in.peek() != eof) {
                in.get();
            }
            continue;
        }
        if (takeInt(in, x) != NumberRead::good || !takeChar(in, ',') ||
            takeInt(in, y) != NumberRead::good) {
            problem = "is damaged: its #CXRLE line does not give Pos=x,y";
            return false;
        }
        positioned = true;
    }
    skipLine(in);
    return true;
}

// Takes "key =" and the blanks around it.
bool takeKey(std::istream& in, const char* key) {
    skipBlanks(in);
    if (!takeText(in, key) || !takeChar(in, '=')) {
        return false;
    }
    skipBlanks(in);
    return true;
}

// Reads "x = W, y = H[, rule = R]" and the header's line end.
bool readHeader(std::istream& in, long long& width, long long& height, Rules& rules,
                std::string& problem) {
    if (!takeKey(in, "x") || !takeCount(in, width) || !takeChar(in, ',') || !takeKey(in, "y") ||
        !takeCount(in, height)) {
        problem = badHeader;
        return false;
    }
    if (onlyBlanksLeft(in)) {
        skipLine(in);
        return true;
    }
    if (!takeChar(in, ',') || !takeKey(in, "rule")) {
        problem = "is damaged: its header is not x = W, y = H, rule = R";
        return false;
    }
    rules.inHeader = true;
    return takeRuleText(in, rules.header, problem);
}

// Reads the file's rule, from its #r line, its header or both.
bool readRules(const Rules& rules, Plane& plane, std::string& problem) {
    if (rules.inComment && rules.inHeader) {
        return readTwoRules(rules.comment, "on its #r line", rules.header, "in its header", plane,
                            problem);
    }
    if (rules.inComment || rules.inHeader) {
        return readRule(rules.inComment ? rules.comment : rules.header, plane, problem);
    }
    return true;
}

// --- The runs -------------------------------------------------------------------------

// Skips white space, line ends included: runs may be wrapped anywhere.
void skipSpace(std::istream& in) {
    while (isSpace(in.peek())) {
        in.get();
    }
}

// Where the runs have reached in the pattern's box, from 0.
struct Cursor {
    long long row;
    long long col;
};

// Takes the digits of a count into count, held at beyondInt; false if none came. Writers that
// wrap their lines at a fixed width split a count anywhere, so its digits run on across a
// line end.
bool takeRunDigits(std::istream& in, long long& count) {
    count = 0;
    bool digits = false;
    for (;;) {
        for (; isDigit(in.peek()); digits = true) {
            count = count * 10 + (in.get() - '0');
            count = count > beyondInt ? beyondInt : count;
        }
        if (!digits || in.peek() != '\n') {
            return digits;
        }
        in.get();
        if (!isDigit(in.peek())) {
            return true;
        }
    }
}

// Reads the count before a tag, if one is written, and the white space after it; a tag
// without one counts 1.
bool readCount(std::istream& in, bool& hasCount, long long& count, std::string& problem) {
    hasCount = takeRunDigits(in, count);
    if (!hasCount) {
        count = 1;
        return true;
    }
    if (count > INT_MAX) {
        problem = "is damaged: a count is too large";
        return false;
    }
    skipSpace(in);
    if (count == 0) {
        problem = "is damaged: it has a count of 0";
        return false;
    }
    return true;
}

// Adds a run of count cells of tag ('b' or 'o') at the cursor and moves it on; false, setting
// problem, where the run does not fit the box.
bool addRunAt(Pattern& pattern, Cursor& at, int tag, long long count, std::string& problem) {
    if (at.row >= pattern.boxHeight) {
        problem = "is damaged: it has more rows than its y = " + std::to_string(pattern.boxHeight);
        return false;
    }
    if (count > pattern.boxWidth - at.col) {
        problem = "is damaged: row " + std::to_string(at.row + 1) + " is longer than " +
                  counted(pattern.boxWidth, "column");
        return false;
    }
    // A run wider than the board is refused for its width: its first
    // cells beyond the board show that, and its last gives the width.
    const long long x = pattern.boxLeft + at.col;
    const long long y = pattern.boxTop + at.row;
    for (long long n = 0; tag == 'o' && n < count && n <= largestFileCols(); ++n) {
        addCell(pattern, x + n, y);
    }
    if (tag == 'o') {
        addCell(pattern, x + count - 1, y);
    }
    at.col += count;
    return true;
}

// Reads the runs up to '!' into the pattern, whose box the header gave.
bool readRuns(std::istream& in, Pattern& pattern, std::string& problem) {
    Cursor at{0, 0};
    for (;;) {
        skipSpace(in);
        if (in.peek() == eof) {
            problem = endsEarly;
            return false;
        }
        bool hasCount = false;
        long long count = 0;
        if (!readCount(in, hasCount, count, problem)) {
            return false;
        }
        const int tag = in.get();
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
            problem = tag == eof
                          ? endsEarly
                          : "is damaged: " + takeCharacterName(in, tag) + " is not a pattern item";
            return false;
        }
        if (!addRunAt(pattern, at, tag, count, problem)) {
            return false;
        }
    }
}

}  // namespace

bool readRle(std::istream& in, bool afterHash, Pattern& pattern, std::string& problem) {
    startPattern(pattern);
    bool positioned = false;
    long long x = 0;
    long long y = 0;
    Rules rules{false, "", false, ""};
    for (bool comment = afterHash;; comment = true) {
        if (comment && !readComment(in, positioned, x, y, rules, problem)) {
            return false;
        }
        in >> std::ws;
        if (in.peek() != '#') {
            break;
        }
        in.get();
    }
    long long width = 0;
    long long height = 0;
    if (!readHeader(in, width, height, rules, problem) ||
        !readRules(rules, pattern.plane, problem)) {
        return false;
    }
    if (!positioned) {
        x = -(width / 2);
        y = -(height / 2);
    }
    setBox(pattern, x, y, width, height);
    return readRuns(in, pattern, problem);
}
