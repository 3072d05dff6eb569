// The value of --rule: a Life-like rule in any spelling a file gives it, or
// the name of a well-known one.
#pragma once

#include <string>

#include "board/lifelike.h"

// Reads value as --rule takes it into rule's counts; false, setting why (worded to follow
// "--rule takes "), if it is no rule or names a plane.
bool readRuleOption(const std::string& value, Rule& rule, std::string& why);
