#include "sources/placement.h"

#include <cstring>

#include "sources/messages.h"

namespace {

long long slot(long long value, long long size) { return ((value % size) + size) % size; }

bool fitsTheGrid(const Pattern& pattern) {
    return pattern.right - pattern.left < maxInteriorCols &&
           pattern.bottom - pattern.top < maxInteriorRows;
}

const char* const atMost = "; the board holds at most ";

// One side of a pattern, its columns or its rows.
struct Side {
    int plane;  // the plane's count, 0 where it is not bounded
    bool boxed;
    long long boxStart;
    long long boxSize;
    long long low;  // the first and the last line that hold a live cell
    long long high;
    int least;  // the board's least count where the plane is not bounded
    int most;   // the grid's largest count
};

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

}  // namespace

void startPattern(Pattern& pattern) {
    std::memset(pattern.slots, deadCell, sizeof(pattern.slots));
    pattern.any = false;
    pattern.left = pattern.right = pattern.top = pattern.bottom = 0;
    pattern.boxed = false;
    pattern.boxLeft = pattern.boxTop = pattern.boxWidth = pattern.boxHeight = 0;
    pattern.plane = Plane{0, 0};
}

void addCell(Pattern& pattern, long long x, long long y) {
    if (!pattern.any) {
        pattern.any = true;
        pattern.left = pattern.right = x;
        pattern.top = pattern.bottom = y;
    }
    pattern.left = x < pattern.left ? x : pattern.left;
    pattern.right = x > pattern.right ? x : pattern.right;
    pattern.top = y < pattern.top ? y : pattern.top;
    pattern.bottom = y > pattern.bottom ? y : pattern.bottom;
    if (fitsTheGrid(pattern)) {
        pattern.slots[slot(y, maxInteriorRows)][slot(x, maxInteriorCols)] = liveCell;
    }
}

void setBox(Pattern& pattern, long long x, long long y, long long width, long long height) {
    pattern.boxed = true;
    pattern.boxLeft = x;
    pattern.boxTop = y;
    pattern.boxWidth = width;
    pattern.boxHeight = height;
}

bool placePattern(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols,
                  std::string& problem) {
    const Plane& plane = pattern.plane;
    if (!pattern.any) {
        problem = "holds no live cells";
        return false;
    }
    if (plane.cols > maxInteriorCols) {
        problem = "asks for a plane of " + counted(plane.cols, "column") + atMost +
                  counted(maxInteriorCols, "column");
        return false;
    }
    if (plane.rows > maxInteriorRows) {
        problem = "asks for a plane of " + counted(plane.rows, "row") + atMost +
                  counted(maxInteriorRows, "row");
        return false;
    }
    const Side cols{plane.cols,   pattern.boxed, pattern.boxLeft, pattern.boxWidth,
                    pattern.left, pattern.right, patternMinCols,  maxInteriorCols};
    const Side rows{plane.rows,  pattern.boxed,  pattern.boxTop, pattern.boxHeight,
                    pattern.top, pattern.bottom, patternMinRows, maxInteriorRows};
    const Placed across = placeSide(cols);
    const Placed down = placeSide(rows);
    if (tooLarge(cols, across) || tooLarge(rows, down)) {
        problem = "holds a pattern of " + counted(down.extent, "row") + " by " +
                  counted(across.extent, "column") + atMost + counted(maxInteriorRows, "row") +
                  " by " + counted(maxInteriorCols, "column");
        return false;
    }
    if (offPlane(cols, across)) {
        problem = "has a live cell off its plane of " + counted(plane.cols, "column");
        return false;
    }
    if (offPlane(rows, down)) {
        problem = "has a live cell off its plane of " + counted(plane.rows, "row");
        return false;
    }
    // Every live cell now lies within the plane or the grid, so the live
    // cells' rectangle fits the grid and every one of them is in its slot.
    numRows = down.count;
    numCols = across.count;
    for (int r = 1; r <= numRows; ++r) {
        std::memset(board[r] + 1, deadCell, static_cast<size_t>(numCols));
    }
    for (long long y = pattern.top; y <= pattern.bottom; ++y) {
        for (long long x = pattern.left; x <= pattern.right; ++x) {
            board[down.first + (y - pattern.top)][across.first + (x - pattern.left)] =
                pattern.slots[slot(y, maxInteriorRows)][slot(x, maxInteriorCols)];
        }
    }
    return true;
}
