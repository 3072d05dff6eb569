// The rule a pattern file gives, as RLE's "rule =" and "#r" and Life 1.05's "#R" write it.
//
// The program plays Conway's rule on a plane whose edges are dead. Conway's
// rule is accepted in every common spelling, in any letter case and with its
// digits in any order: B3/S23, S23/B3, B3S23, and the old survival/birth form
// 23/3. A suffix :Pw,h names a bounded plane of w columns by h rows (0: not
// bounded that way), which is exactly this program's kind of board; planes
// that wrap (:T, :K, :C, :S) are refused.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

// The most characters of a rule that are kept; a longer rule is refused.
constexpr std::size_t ruleLimit = 1000;

// The board a pattern asks for; a count of 0 leaves that side to the usual rule.
struct Plane {
    int rows;
    int cols;
};

// Reads a rule; true for Conway's rule, setting plane; otherwise sets problem and returns false.
bool readRule(const std::string& rule, Plane& plane, std::string& problem);

// Reads the rest of the line as a rule, as readRule does.
bool takeRule(std::istream& in, Plane& plane, std::string& problem);

// Takes the rest of the line as a rule's text, to be read later; false, setting problem, if it
// is longer than any rule.
bool takeRuleText(std::istream& in, std::string& rule, std::string& problem);

// Reads the rules that two places of one file give, such as "on its #r line" and "in its
// header": both must be Conway's rule on the same plane; otherwise sets problem, naming both
// where their planes disagree.
bool readTwoRules(const std::string& first, const char* firstPlace, const std::string& second,
                  const char* secondPlace, Plane& plane, std::string& problem);
