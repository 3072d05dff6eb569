// The rule a board plays and the edges it plays on: a Life-like rule, which
// decides each cell by its count of live neighbours among the eight, and
// whether the board's opposite edges are neighbours.
#pragma once

#include <string>

// The neighbour counts a rule reads, 0 to 8.
constexpr int mostNeighbours = 8;

// A cell's next state by its count n of live neighbours: a dead cell is born
// where bit n of birth is set, a live one lives on where bit n of survival
// is. Either set may be empty. A board that wraps has no dead edge on that
// side: its top row's neighbours above are the bottom row's cells, its left
// column's neighbours to the left the right column's, and the other way.
struct Rule {
    unsigned birth;
    unsigned survival;
    bool wrapTopBottom;
    bool wrapLeftRight;
};

// Conway's rule, B3/S23, on a board whose edges are dead.
constexpr Rule conwayRule{1U << 3U, (1U << 2U) | (1U << 3U), false, false};

// Whether rule births and survives by the counts of Conway's, whatever its edges.
bool playsConways(const Rule& rule);

// Whether rule is Conway's on dead edges, the game as it always was.
bool isPlainConway(const Rule& rule);

// The rule's counts as B and S sets with their digits in order, such as "B36/S23" or "B2/S".
std::string ruleText(const Rule& rule);
