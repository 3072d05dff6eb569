/*
 * Parses a plane from left to right: its letter, the column count, a comma, the row count and the
 * end of the text. The letter is judged first, then both counts come from one stream through
 * takeSide. A refusal may leave new counts in plane, as each is stored once read, but the wrap
 * flags are set only on success.
 */
#include "formats/plane.h"

#include <climits>
#include <istream>
#include <sstream>

#include "formats/characters.h"
#include "formats/cursor.h"
#include "formats/messages.h"
#include "formats/scanner.h"

namespace {

// The surface that a plane's letter names, other than a bounded plane or a torus, or null.
const char* surfaceName(char letter) {
    switch (letter) {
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

// Takes one side of a plane into count; where it is not a count, or one beyond an int, says
// why after the rule's name.
bool takeSide(std::istream& in, const char* noun, int& count, std::string& problem) {
    long long value = 0;
    std::string shown;
    if (!takeDigits(in, value, &shown)) {
        return false;
    }
    if (value > INT_MAX) {
        problem = ", whose plane of " + counted(shown, noun) + " is larger than any board";
        return false;
    }
    count = static_cast<int>(value);
    return true;
}

}  // namespace

bool readPlane(const std::string& text, Plane& plane, std::string& problem) {
    // Empty text gives '\0', refused below before substr(1), which would throw on it.
    const char letter = text.empty() ? '\0' : text[0];
    if (const char* surface = surfaceName(letter)) {
        problem = std::string(", on ") + surface + "; this program's boards wrap only as a torus";
        return false;
    }
    const bool torus = letter == 'T';
    const std::string notPlane =
        torus ? ", whose plane is not :Tw,h" : ", whose plane is not :Pw,h";
    if (letter != 'P' && !torus) {
        problem = notPlane;
        return false;
    }
    std::istringstream size(text.substr(1));
    if (!takeSide(size, "column", plane.cols, problem)) {
        // takeSide leaves problem alone where it finds no digits, so an empty one gets the general
        // wording; problem must therefore be empty on entry.
        problem = problem.empty() ? notPlane : problem;
        return false;
    }
    const int next = lookAt(size);
    if (torus && (next == '+' || next == '-')) {
        problem = ", on a torus shifted along its columns; this program's tori are not shifted";
        return false;
    }
    if (!takeText(size, ",") || !takeSide(size, "row", plane.rows, problem)) {
        problem = problem.empty() ? notPlane : problem;
        return false;
    }
    if (lookAt(size) != eof) {
        problem = torus && (lookAt(size) == '+' || lookAt(size) == '-')
                      ? ", on a torus shifted along its rows; this program's tori are not shifted"
                      : notPlane;
        return false;
    }
    // For T30,0 only left and right wrap, as rows is 0; for P30,20 neither pair does.
    plane.rule.wrapLeftRight = torus && plane.cols > 0;
    plane.rule.wrapTopBottom = torus && plane.rows > 0;
    return true;
}
