/*
 * Keeps the run's settings in variables that boardRule lays over a copy of the source's rule.
 */
#include "board/runrule.h"

namespace {

bool ruleSet = false;
Rule runRule = conwayRule;
bool wraps = false;

}  // namespace

void setRunRule(const Rule& rule) {
    runRule = rule;
    ruleSet = true;
}

bool runRuleSet() { return ruleSet; }

void setRunWraps(bool wrap) { wraps = wrap; }

Rule boardRule(const Rule& sourceRule) {
    Rule rule = sourceRule;
    if (ruleSet) {
        rule.birth = runRule.birth;
        rule.survival = runRule.survival;
    }
    // Wrapping is only added: with wraps false, the source's own edges stay.
    if (wraps) {
        rule.wrapTopBottom = true;
        rule.wrapLeftRight = true;
    }
    return rule;
}
