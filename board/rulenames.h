// The names of well-known Life-like rules, such as HighLife for B36/S23.
#pragma once

#include <string>

#include "board/lifelike.h"

// The name of the rule's counts, such as "HighLife", or nullptr where it has none.
const char* ruleName(const Rule& rule);

// Sets rule's counts to those of the rule called name, in any letter case; false if no rule is.
bool namedRule(const std::string& name, Rule& rule);
