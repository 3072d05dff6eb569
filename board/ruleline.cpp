/*
 * Builds the line in pieces: the rule's text, its name in brackets where ruleName knows one, then
 * the size, which is told only where an edge wraps.
 */
#include "board/ruleline.h"

#include "board/rulenames.h"

namespace {

// "1 row", "48 rows".
std::string counted(int count, const char* noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace

std::string ruleLine(const Rule& rule, int numRows, int numCols) {
    if (isPlainConway(rule)) {
        return "";
    }
    std::string line = "Rule: " + ruleText(rule);
    if (const char* name = ruleName(rule)) {
        line += std::string(" (") + name + ")";
    }
    const std::string size = counted(numRows, "row") + " by " + counted(numCols, "column");
    // Both flags are tested together first: either single test would also match a torus and tell
    // of just one pair of edges.
    if (rule.wrapTopBottom && rule.wrapLeftRight) {
        line += ", on a torus of " + size;
    } else if (rule.wrapTopBottom) {
        line += ", on a board of " + size + " whose top and bottom edges meet";
    } else if (rule.wrapLeftRight) {
        line += ", on a board of " + size + " whose left and right edges meet";
    }
    return line;
}
