/*
 * Looks rules up in one constant table, by counts to get a name and by name to get counts. Both
 * searches run from the top and stop at the first match, and neither looks at how the edges wrap.
 */
#include "board/rulenames.h"

namespace {

// A well-known rule: its name and its counts as bit sets, as Rule holds them.
struct NamedRule {
    const char* name;
    unsigned birth;
    unsigned survival;
};

// The counts' bit set of the digits in text.
constexpr unsigned counts(const char* text) {
    unsigned set = 0;
    for (; *text != '\0'; ++text) {
        // Digit d sets bit d, so "23" gives 4 + 8 = 12; the order of digits and repeats change
        // nothing. The text must hold digits alone.
        set |= 1U << static_cast<unsigned>(*text - '0');
    }
    return set;
}

constexpr NamedRule namedRules[] = {
    {"Conway's Life", counts("3"), counts("23")},
    {"HighLife", counts("36"), counts("23")},
    {"Day & Night", counts("3678"), counts("34678")},
    {"Seeds", counts("2"), counts("")},
    {"Life without Death", counts("3"), counts("012345678")},
    {"2x2", counts("36"), counts("125")},
    {"Maze", counts("3"), counts("12345")},
    {"Move", counts("368"), counts("245")},
    {"Replicator", counts("1357"), counts("1357")},
    {"Diamoeba", counts("35678"), counts("5678")},
};

char lower(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

bool sameLetters(const std::string& text, const char* name) {
    std::size_t at = 0;
    for (; name[at] != '\0'; ++at) {
        // The size is tested before text[at] is compared, so a text that is only the start of a
        // name, such as "high", ends here.
        if (at == text.size() || lower(text[at]) != lower(name[at])) {
            return false;
        }
    }
    return at == text.size();
}

}  // namespace

const char* ruleName(const Rule& rule) {
    for (const NamedRule& named : namedRules) {
        if (named.birth == rule.birth && named.survival == rule.survival) {
            return named.name;
        }
    }
    return nullptr;
}

bool namedRule(const std::string& name, Rule& rule) {
    for (const NamedRule& named : namedRules) {
        if (sameLetters(name, named.name)) {
            // Only the counts are replaced: the wrap flags stay as the caller had them, and an
            // unknown name leaves rule untouched.
            rule.birth = named.birth;
            rule.survival = named.survival;
            return true;
        }
    }
    return false;
}
