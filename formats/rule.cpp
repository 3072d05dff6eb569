#include "formats/rule.h"

#include <istream>

#include "board/runrule.h"
#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/plane.h"
#include "formats/scanner.h"

namespace {

// Takes the rest of the line and its line end, keeping it without the blanks
// at either end; false if that is longer than ruleLimit, with only its start
// kept.
bool takeRestOfLine(std::istream& in, std::string& text) {
    skipBlanks(in);
    text.clear();
    // Blanks are held back until something follows them, so that blanks at
    // the end of the line, however many, are not kept; no more are held
    // than would already make the text too long.
    std::string held;
    bool whole = true;
    for (int ch = takeLineByte(in); ch != eof && ch != '\n'; ch = takeLineByte(in)) {
        if (isBlank(ch)) {
            if (held.size() < ruleLimit) {
                held += static_cast<char>(ch);
            }
            continue;
        }
        whole = whole && text.size() + held.size() < ruleLimit;
        if (whole) {
            text += held;
            text += static_cast<char>(ch);
        }
        held.clear();
    }
    return whole;
}

std::string upperCase(const std::string& rule) {
    std::string text;
    for (const char ch : rule) {
        text += ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch;
    }
    return text;
}

// The counts of one half of a rule, as a bit set; where a character of the half is not a count
// from 0 to 8, says why in problem and returns false.
bool countSet(const std::string& digits, unsigned& set, std::string& problem) {
    set = 0;
    for (const char ch : digits) {
        if (ch == '9') {
            problem = ", whose count 9 is more than a cell's eight neighbours";
            return false;
        }
        if (ch < '0' || ch > '8') {
            problem = ", which holds " + describeByte(static_cast<unsigned char>(ch)) +
                      " where a count of neighbours belongs";
            return false;
        }
        set |= 1U << static_cast<unsigned>(ch - '0');
    }
    return true;
}

// Splits a rule into its birth and survival halves, as original writes them, by text, the same
// in upper case; false if it is not B/S in either order, the slash optional, or the old
// survival/birth.
bool splitHalves(const std::string& text, const std::string& original, std::string& birth,
                 std::string& survival) {
    if (!text.empty() && (text[0] == 'B' || text[0] == 'S')) {
        // Each half begins with its letter.
        const size_t second = text.find_first_of("BS", 1);
        if (second == std::string::npos || text[second] == text[0]) {
            return false;
        }
        std::string first = original.substr(1, second - 1);
        if (!first.empty() && first.back() == '/') {
            first.pop_back();
        }
        const std::string rest = original.substr(second + 1);
        birth = text[0] == 'B' ? first : rest;
        survival = text[0] == 'B' ? rest : first;
        return true;
    }
    const size_t slash = text.find('/');
    if (slash == std::string::npos) {
        return false;
    }
    survival = original.substr(0, slash);
    birth = original.substr(slash + 1);
    return true;
}

// Reads the counts of a rule without its plane, as original writes it, into rule; otherwise
// says why in problem, after the rule's name.
bool readCounts(const std::string& original, Rule& rule, std::string& problem) {
    const std::string text = upperCase(original);
    const char last = text.empty() ? '\0' : text.back();
    if (last == 'V' || last == 'H') {
        problem = std::string(", of the ") + (last == 'V' ? "four" : "six") +
                  " neighbours of its " + (last == 'V' ? "von Neumann" : "hexagonal") +
                  " neighbourhood; this program plays rules of all eight neighbours";
        return false;
    }
    if (text.find_first_of("CG") != std::string::npos ||
        text.find('/', text.find('/') + 1) != std::string::npos) {
        problem = ", a rule of more than two states; this program plays live and dead cells only";
        return false;
    }
    std::string birth;
    std::string survival;
    if (!splitHalves(text, original, birth, survival)) {
        problem = ", which is not of the form B3/S23";
        return false;
    }
    return countSet(birth, rule.birth, problem) && countSet(survival, rule.survival, problem);
}

}  // namespace

bool readRule(const std::string& rule, Plane& plane, std::string& problem, long long line) {
    const std::string text = upperCase(rule);
    const std::string where = line > 0 ? " on " + lineName(line) : "";
    if (text.empty() && !runRuleSet()) {
        problem = "gives an empty rule" + where;
        return false;
    }
    const size_t colon = text.find(':');
    plane = Plane{0, 0};
    std::string why;
    // The run's rule, set by --rule, holds over the file's: only the file's plane is read.
    const bool counted = runRuleSet() || readCounts(rule.substr(0, colon), plane.rule, why);
    if (counted && colon != std::string::npos) {
        readPlane(text.substr(colon + 1), plane, why);
    }
    if (!why.empty()) {
        problem = "gives the rule " + shownText(rule) + where + why;
        return false;
    }
    return true;
}

bool takeRule(std::istream& in, long long line, Plane& plane, std::string& problem) {
    std::string rule;
    return takeRuleText(in, rule, problem) && readRule(rule, plane, problem, line);
}

bool takeRuleText(std::istream& in, std::string& rule, std::string& problem) {
    if (!takeRestOfLine(in, rule)) {
        problem =
            "is damaged: its rule is longer than " + std::to_string(ruleLimit) + " characters";
        return false;
    }
    return true;
}

bool readTwoRules(const std::string& first, const char* firstPlace, const std::string& second,
                  const char* secondPlace, Plane& plane, std::string& problem,
                  const long long (&lines)[2]) {
    Plane firstPlane{0, 0};
    Plane secondPlane{0, 0};
    if (!readRule(first, firstPlane, problem, lines[0]) ||
        !readRule(second, secondPlane, problem, lines[1])) {
        return false;
    }
    const Rule& one = firstPlane.rule;
    const Rule& other = secondPlane.rule;
    if (firstPlane.rows != secondPlane.rows || firstPlane.cols != secondPlane.cols ||
        one.wrapTopBottom != other.wrapTopBottom || one.wrapLeftRight != other.wrapLeftRight ||
        (!runRuleSet() && (one.birth != other.birth || one.survival != other.survival))) {
        // Either might be the one meant, so both are named.
        problem = "gives the rule " + shownText(first) + " " + firstPlace + " but " +
                  shownText(second) + " " + secondPlace;
        return false;
    }
    plane = firstPlane;
    return true;
}
