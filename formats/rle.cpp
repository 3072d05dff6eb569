#include "formats/rle.h"

#include <climits>
#include <istream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/rleruns.h"
#include "formats/scanner.h"

namespace {

const char* const notHeader = " is not a header x = W, y = H";

// Counts the line end after a line that was read; the last line may have none.
void countLineEnd(const std::istream& in, long long& line) {
    if (!textEnded(in)) {
        ++line;
    }
}

// --- Comments and the header --------------------------------------------------------

// The rules a file gives on its #r line (the last, if it has more) and in its header.
struct Rules {
    bool inComment;
    std::string comment;
    bool inHeader;
    std::string header;
    long long lines[2];  // the lines of the two, #r line first
};

// Reads a comment line after its '#'. Two say anything: "#CXRLE", whose
// Pos=X,Y, if there, is where the pattern's top-left cell lies, and "#r",
// the rule as older files give it.
bool readComment(std::istream& in, long long line, bool& positioned, long long& x, long long& y,
                 Rules& rules, std::string& problem) {
    if (takeText(in, "r")) {
        rules.inComment = true;
        rules.lines[0] = line;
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
            for (int ch = lookAt(in); !isBlank(ch) && ch != '\n' && ch != eof;) {
                ch = takeAndLook(in);
            }
            continue;
        }
        if (takeInt(in, x) != NumberRead::good || !takeChar(in, ',') ||
            takeInt(in, y) != NumberRead::good) {
            problem = "is damaged: " + lineName(line) + ", a #CXRLE line, does not give Pos=x,y";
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

// Reads "x = W, y = H[, rule = R]", on the file's line line, and its line end.
bool readHeader(std::istream& in, long long line, long long& width, long long& height, Rules& rules,
                std::string& problem) {
    std::string shownWidth;
    std::string shownHeight;
    if (!takeKey(in, "x") || !takeDigits(in, width, &shownWidth) || !takeChar(in, ',') ||
        !takeKey(in, "y") || !takeDigits(in, height, &shownHeight)) {
        problem = "is damaged: " + lineName(line) + notHeader;
        return false;
    }
    if (width > INT_MAX || height > INT_MAX) {
        problem = "says on " + lineName(line) + " that its pattern is " +
                  (width > INT_MAX ? shownWidth + " columns wide" : shownHeight + " rows high") +
                  ", and no board is that large";
        return false;
    }
    if (onlyBlanksLeft(in)) {
        skipLine(in);
        return true;
    }
    if (!takeChar(in, ',') || !takeKey(in, "rule")) {
        problem = "is damaged: " + lineName(line) + notHeader + ", rule = R";
        return false;
    }
    rules.inHeader = true;
    rules.lines[1] = line;
    return takeRuleText(in, rules.header, problem);
}

// Reads the file's rule, from its #r line, its header or both.
bool readRules(const Rules& rules, Plane& plane, std::string& problem) {
    if (rules.inComment && rules.inHeader) {
        return readTwoRules(rules.comment, "on its #r line", rules.header, "in its header", plane,
                            problem, rules.lines);
    }
    if (rules.inComment || rules.inHeader) {
        return rules.inComment ? readRule(rules.comment, plane, problem, rules.lines[0])
                               : readRule(rules.header, plane, problem, rules.lines[1]);
    }
    return true;
}

}  // namespace

bool readRle(std::istream& in, long long line, bool afterHash, Pattern& pattern,
             std::string& problem) {
    startPattern(pattern);
    bool positioned = false;
    long long x = 0;
    long long y = 0;
    Rules rules{false, "", false, "", {0, 0}};
    for (bool comment = afterHash;; comment = true) {
        if (comment) {
            if (!readComment(in, line, positioned, x, y, rules, problem)) {
                return false;
            }
            countLineEnd(in, line);
        }
        if (skipSpace(in, line) != '#') {
            break;
        }
        takeByte(in);
    }
    long long width = 0;
    long long height = 0;
    if (!readHeader(in, line, width, height, rules, problem) ||
        !readRules(rules, pattern.plane, problem)) {
        return false;
    }
    const long long headerLine = line;
    countLineEnd(in, line);
    if (!positioned) {
        x = -(width / 2);
        y = -(height / 2);
    }
    setBox(pattern, x, y, width, height);
    return readRuns(in, headerLine, line, pattern, problem);
}
