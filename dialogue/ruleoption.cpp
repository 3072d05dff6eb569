/*
 * Tries value as a name first and as a written rule last, and turns away a colon in between, so
 * that readRule is not handed a plane.
 */
#include "dialogue/ruleoption.h"

#include "board/rulenames.h"
#include "formats/messages.h"
#include "formats/rule.h"

bool readRuleOption(const std::string& value, Rule& rule, std::string& why) {
    if (namedRule(value, rule)) {
        return true;
    }
    // The plane belongs to a board, and --wrap makes every board wrap.
    if (value.find(':') != std::string::npos) {
        why = "a rule without a plane (--wrap makes every board a torus), not '" +
              shownText(value) + "'";
        return false;
    }
    Plane plane{0, 0};
    std::string problem;
    if (value.empty() || !readRule(value, plane, problem)) {
        why = "a rule such as B36/S23 or a name such as HighLife, not '" + shownText(value) + "'";
        return false;
    }
    // Only the two counts are copied; whatever else rule holds is left alone.
    rule.birth = plane.rule.birth;
    rule.survival = plane.rule.survival;
    return true;
}
