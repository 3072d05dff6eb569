#include "formats/rule.h"

#include <istream>
#include <sstream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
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

const char* const conwayOnly = "; this program plays B3/S23 only";

char upper(char ch) { return ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch; }

// The neighbour counts of one half of a rule, as a bit set; false if a
// character of the half is not a count from 0 to 8.
bool countSet(const std::string& digits, unsigned& set) {
    set = 0;
    for (const char ch : digits) {
        if (ch < '0' || ch > '8') {
            return false;
        }
        set |= 1U << static_cast<unsigned>(ch - '0');
    }
    return true;
}

constexpr unsigned conwayBirth = 1U << 3U;
constexpr unsigned conwaySurvival = (1U << 2U) | (1U << 3U);

// True if text, already in upper case, spells birth on 3 and survival on 2 and 3.
bool isConway(const std::string& text) {
    std::string birth;
    std::string survival;
    const size_t slash = text.find('/');
    const bool lettered = !text.empty() && (text[0] == 'B' || text[0] == 'S');
    if (lettered) {
        // B3/S23 or S23/B3, the slash optional: each half begins with its letter.
        const size_t second = text.find_first_of("BS", 1);
        if (second == std::string::npos || text[second] == text[0]) {
            return false;
        }
        std::string first = text.substr(1, second - 1);
        if (!first.empty() && first.back() == '/') {
            first.pop_back();
        }
        const std::string rest = text.substr(second + 1);
        birth = text[0] == 'B' ? first : rest;
        survival = text[0] == 'B' ? rest : first;
    } else {
        // The old form: survival counts, a slash, birth counts.
        if (slash == std::string::npos) {
            return false;
        }
        survival = text.substr(0, slash);
        birth = text.substr(slash + 1);
    }
    unsigned birthSet = 0;
    unsigned survivalSet = 0;
    return countSet(birth, birthSet) && countSet(survival, survivalSet) &&
           birthSet == conwayBirth && survivalSet == conwaySurvival;
}

const char* surfaceName(char letter) {
    switch (letter) {
        case 'T':
            return "a torus";
        case 'K':
            return "a Klein bottle";
        case 'C':
            return "a cross-surface";
        case 'S':
            return "a sphere";
        default:
            return nullptr;
    }
}

std::string upperCase(const std::string& rule) {
    std::string text;
    for (const char ch : rule) {
        text += upper(ch);
    }
    return text;
}

// True if the rule, whatever its plane, is Conway's.
bool playsConway(const std::string& rule) {
    const std::string text = upperCase(rule);
    return isConway(text.substr(0, text.find(':')));
}

}  // namespace

bool readRule(const std::string& rule, Plane& plane, std::string& problem) {
    const std::string text = upperCase(rule);
    if (text.empty()) {
        problem = std::string("gives an empty rule") + conwayOnly;
        return false;
    }
    const size_t colon = text.find(':');
    if (!isConway(text.substr(0, colon))) {
        problem = "gives the rule " + shownText(rule) + conwayOnly;
        return false;
    }
    plane = Plane{0, 0};
    if (colon == std::string::npos) {
        return true;
    }
    const char letter = colon + 1 < text.size() ? text[colon + 1] : '\0';
    if (const char* surface = surfaceName(letter)) {
        problem = "gives the rule " + shownText(rule) + ", on " + surface +
                  "; this board does not wrap around";
        return false;
    }
    std::istringstream size(text.substr(colon + 1));
    long long width = 0;
    long long height = 0;
    if (!takeText(size, "P") || !takeCount(size, width) || !takeText(size, ",") ||
        !takeCount(size, height) || lookAt(size) != eof) {
        problem = "gives the rule " + shownText(rule) + ", whose plane is not :Pw,h";
        return false;
    }
    plane = Plane{static_cast<int>(height), static_cast<int>(width)};
    return true;
}

bool takeRule(std::istream& in, Plane& plane, std::string& problem) {
    std::string rule;
    return takeRuleText(in, rule, problem) && readRule(rule, plane, problem);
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
                  const char* secondPlace, Plane& plane, std::string& problem) {
    Plane firstPlane{0, 0};
    Plane secondPlane{0, 0};
    std::string firstProblem;
    std::string secondProblem;
    const bool firstGood = readRule(first, firstPlane, firstProblem);
    const bool secondGood = readRule(second, secondPlane, secondProblem);
    if (firstGood && secondGood && firstPlane.rows == secondPlane.rows &&
        firstPlane.cols == secondPlane.cols) {
        plane = firstPlane;
        return true;
    }
    // Another rule is refused for itself, and so is a plane that both get
    // wrong; two planes that differ, only one of them refused or neither,
    // are refused together, since either might be the one meant.
    if (!playsConway(first) || (!firstGood && !secondGood)) {
        problem = firstProblem;
    } else if (!playsConway(second)) {
        problem = secondProblem;
    } else {
        problem = "gives the rule " + shownText(first) + " " + firstPlace + " but " +
                  shownText(second) + " " + secondPlace;
    }
    return false;
}
