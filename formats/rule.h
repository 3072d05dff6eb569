// The rule a pattern file gives, as RLE's "rule =" and "#r" and Life 1.05's "#R" write it.
//
// Any Life-like rule is read, in every common spelling, in any letter case
// and with its digits in any order and repeated: B36/S23, S23/B36, B36S23,
// and the old survival/birth form 23/36. A suffix :Pw,h names a bounded
// plane of w columns by h rows, and :Tw,h a torus, whose sides wrap (0: not
// bounded, nor wrapping, that way). Other neighbourhoods, rules of more than
// two states and the other surfaces (a shifted torus, :K, :C, :S) are
// refused, each by name. Where --rule set the run's rule, the file's own is
// not read, and only its plane counts.
#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>

#include "board/lifelike.h"
#include "formats/plane.h"

// The most characters of a rule that are kept; a longer rule is refused.
constexpr std::size_t ruleLimit = 1000;

// Reads a rule; true for one this program plays, setting plane; otherwise sets problem, naming
// the file's line line where it is above 0, and returns false.
bool readRule(const std::string& rule, Plane& plane, std::string& problem, long long line = 0);

// Reads the rest of the file's line line as a rule, as readRule does.
bool takeRule(std::istream& in, long long line, Plane& plane, std::string& problem);

// Takes the rest of the line as a rule's text, to be read later; false, setting problem, if it
// is longer than any rule.
bool takeRuleText(std::istream& in, std::string& rule, std::string& problem);

// Reads the rules that two places of one file give, such as "on its #r line" and "in its
// header", on the file's lines lines: both must be the same rule on the same plane; otherwise sets
// problem, naming both where their planes disagree.
bool readTwoRules(const std::string& first, const char* firstPlace, const std::string& second,
                  const char* secondPlace, Plane& plane, std::string& problem,
                  const long long (&lines)[2]);
