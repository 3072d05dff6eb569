#include "formats/placement.h"

#include <cstring>

#include "board/limits.h"
#include "formats/messages.h"

namespace {

// One side of a pattern, its columns or its rows.
struct Side {
    int plane;  // the plane's count, 0 where it is not bounded
    bool boxed;
    long long boxStart;
    long long boxSize;
    long long low;  // the first and the last line that hold a live cell
    long long high;
    int least;  // the board's least count where the plane is not bounded
    int most;   // the largest count this run allows
};

// Where a Pattern and the run keep what one side is made of: its columns
// or its rows.
struct Axis {
    int Plane::*plane;
    long long Pattern::*boxStart;
    long long Pattern::*boxSize;
    long long Pattern::*low;
    long long Pattern::*high;
    int (*runCount)(int otherwise);
    int patternMin;
    int (*largest)();
};
const Axis columnAxis{&Plane::cols,    &Pattern::boxLeft, &Pattern::boxWidth, &Pattern::left,
                      &Pattern::right, runCols,           patternMinCols,     largestFileCols};
const Axis rowAxis{&Plane::rows,     &Pattern::boxTop, &Pattern::boxHeight, &Pattern::top,
                   &Pattern::bottom, runRows,          patternMinRows,      largestFileRows};

// One side of the pattern. With --size the board is exactly that wide, or
// that high, where the plane is not bounded.
Side sideOf(const Pattern& pattern, const Axis& axis) {
    return Side{pattern.plane.*axis.plane,      pattern.boxed,     pattern.*axis.boxStart,
                pattern.*axis.boxSize,          pattern.*axis.low, pattern.*axis.high,
                axis.runCount(axis.patternMin), axis.largest()};
}

// How one side of a pattern lies on the board.
struct Placed {
    long long extent;  // the pattern's size, as a refusal gives it
    int count;         // the board's count
    long long first;   // the board's line, from 1, of the first live line
};

Placed placeSide(const Side& side) {
    Placed placed{side.high - side.low + 1, side.plane, 0};
    if (side.plane > 0) {
        placed.first = 1 + side.plane / 2 + side.low;
        return placed;
    }
    long long start = side.low;
    if (side.boxed && side.boxSize <= side.most) {
        placed.extent = side.boxSize;
        start = side.boxStart;
    }
    if (placed.extent <= side.most) {
        placed.count = static_cast<int>(placed.extent > side.least ? placed.extent : side.least);
        placed.first = 1 + (placed.count - placed.extent) / 2 + (side.low - start);
    }
    return placed;
}

bool tooLarge(const Side& side, const Placed& placed) {
    return side.plane == 0 && placed.extent > side.most;
}

bool offPlane(const Side& side, const Placed& placed) {
    return side.plane > 0 &&
           (placed.first < 1 || placed.first + (side.high - side.low) > side.plane);
}

// The count a board needs along one side for the pattern: its plane's, or the pattern's own.
long long needed(const Side& side, const Placed& placed) {
    return side.plane > 0 ? side.plane : placed.extent;
}

// The plane as a refusal names it, both of its sides.
std::string planeName(const Plane& plane) {
    if (plane.rows == 0) {
        return counted(plane.cols, "column") + ", with no bound on its rows";
    }
    if (plane.cols == 0) {
        return counted(plane.rows, "row") + ", with no bound on its columns";
    }
    return counted(plane.rows, "row") + " by " + counted(plane.cols, "column");
}

// Why a pattern whose sides lie as across and down cannot be placed, or "" where it can.
std::string whyNotPlaced(const Side& cols, const Side& rows, const Placed& across,
                         const Placed& down) {
    if (cols.plane > cols.most || rows.plane > rows.most) {
        return "asks for a plane of " + planeName(Plane{rows.plane, cols.plane}) +
               tooLargeForRun(needed(rows, down), needed(cols, across));
    }
    if (tooLarge(cols, across) || tooLarge(rows, down)) {
        return "holds a pattern of " + counted(down.extent, "row") + " by " +
               counted(across.extent, "column") +
               tooLargeForRun(needed(rows, down), needed(cols, across));
    }
    if (offPlane(cols, across)) {
        return "has a live cell off its plane of " + counted(cols.plane, "column");
    }
    if (offPlane(rows, down)) {
        return "has a live cell off its plane of " + counted(rows.plane, "row");
    }
    return "";
}

// Copies the live cells' rectangle onto a dead board of down.count rows by across.count
// columns.
void copyPattern(const Pattern& pattern, const Placed& across, const Placed& down,
                 BoardRow* board) {
    for (int r = 1; r <= down.count; ++r) {
        std::memset(board[r] + 1, deadCell, static_cast<size_t>(across.count));
    }
    for (long long y = pattern.top; y <= pattern.bottom; ++y) {
        copyRectangleRow(pattern, y, board[down.first + (y - pattern.top)] + across.first);
    }
}

}  // namespace

bool placePattern(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols,
                  std::string& problem) {
    if (!pattern.any) {
        problem = "holds no live cells";
        return false;
    }
    const Side cols = sideOf(pattern, columnAxis);
    const Side rows = sideOf(pattern, rowAxis);
    const Placed across = placeSide(cols);
    const Placed down = placeSide(rows);
    const std::string why = whyNotPlaced(cols, rows, across, down);
    if (!why.empty()) {
        problem = why;
        return false;
    }
    // Every live cell now lies within the plane or the grid, so the live
    // cells' rectangle fits the grid and every one of them is in its slot.
    copyPattern(pattern, across, down, board);
    numRows = down.count;
    numCols = across.count;
    return true;
}
