// The plane that follows a rule's colon: a bounded plane (:Pw,h) or a torus
// (:Tw,h) of w columns by h rows, a side of 0 neither bounded nor wrapping.
// The other surfaces (a shifted torus, :K, :C, :S) are refused by name.
#pragma once

#include <string>

#include "board/lifelike.h"

// The board a pattern asks for, and the rule it plays with the sides that wrap; a count of 0
// leaves that side to the usual rule.
struct Plane {
    int rows;
    int cols;
    Rule rule = conwayRule;
};

// Reads the plane after a rule's colon, text in upper case, into plane's counts and the sides
// its rule wraps; otherwise says why in problem, worded to follow the rule's name.
bool readPlane(const std::string& text, Plane& plane, std::string& problem);
