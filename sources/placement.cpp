#include "sources/placement.h"

#include <cstring>

namespace {

long long slot(long long value, long long size) { return ((value % size) + size) % size; }

bool fitsTheGrid(const LiveCells& cells) {
    return cells.right - cells.left < maxInteriorCols && cells.bottom - cells.top < maxInteriorRows;
}

const char* const atMost = "; the board holds at most ";

std::string sizeProblem(const Pattern& pattern) {
    if (pattern.width < 1 || pattern.height < 1) {
        return "holds no live cells";
    }
    if (pattern.width > maxInteriorCols || pattern.height > maxInteriorRows) {
        return "holds a pattern of " + std::to_string(pattern.height) + " rows by " +
               std::to_string(pattern.width) + " columns" + atMost +
               std::to_string(maxInteriorRows) + " rows by " + std::to_string(maxInteriorCols) +
               " columns";
    }
    const Plane& plane = pattern.plane;
    if (plane.cols > maxInteriorCols) {
        return "asks for a plane of " + std::to_string(plane.cols) + " columns" + atMost +
               std::to_string(maxInteriorCols) + " columns";
    }
    if (plane.rows > maxInteriorRows) {
        return "asks for a plane of " + std::to_string(plane.rows) + " rows" + atMost +
               std::to_string(maxInteriorRows) + " rows";
    }
    if (plane.cols > 0 && pattern.width > plane.cols) {
        return "holds a pattern of " + std::to_string(pattern.width) +
               " columns, wider than its plane of " + std::to_string(plane.cols) + " columns";
    }
    if (plane.rows > 0 && pattern.height > plane.rows) {
        return "holds a pattern of " + std::to_string(pattern.height) +
               " rows, taller than its plane of " + std::to_string(plane.rows) + " rows";
    }
    return "";
}

// One side of the board: the plane's own, or at least the usual minimum.
int boardSide(int plane, int size, int least) {
    if (plane > 0) {
        return plane;
    }
    return size > least ? size : least;
}

}  // namespace

void clearCells(LiveCells& cells) {
    std::memset(cells.slots, deadCell, sizeof(cells.slots));
    cells.any = false;
    cells.left = cells.right = cells.top = cells.bottom = 0;
}

void addCell(LiveCells& cells, long long x, long long y) {
    if (!cells.any) {
        cells.any = true;
        cells.left = cells.right = x;
        cells.top = cells.bottom = y;
    }
    cells.left = x < cells.left ? x : cells.left;
    cells.right = x > cells.right ? x : cells.right;
    cells.top = y < cells.top ? y : cells.top;
    cells.bottom = y > cells.bottom ? y : cells.bottom;
    // Once the rectangle is too large the pattern is refused for its size,
    // which the bounds alone tell.
    if (fitsTheGrid(cells)) {
        cells.slots[slot(y, maxInteriorRows)][slot(x, maxInteriorCols)] = liveCell;
    }
}

void toPattern(const LiveCells& cells, Pattern& pattern) {
    pattern.plane = Plane{0, 0};
    pattern.width = cells.any ? cells.right - cells.left + 1 : 0;
    pattern.height = cells.any ? cells.bottom - cells.top + 1 : 0;
    if (!cells.any || !fitsTheGrid(cells)) {
        return;
    }
    for (long long r = 0; r < pattern.height; ++r) {
        for (long long c = 0; c < pattern.width; ++c) {
            pattern.cells[r][c] = cells.slots[slot(cells.top + r, maxInteriorRows)]
                                             [slot(cells.left + c, maxInteriorCols)];
        }
    }
}

bool fitsBoard(const Pattern& pattern, std::string& problem) {
    problem = sizeProblem(pattern);
    return problem.empty();
}

bool placePattern(const Pattern& pattern, BoardRow* board, int& numRows, int& numCols,
                  std::string& problem) {
    if (!fitsBoard(pattern, problem)) {
        return false;
    }
    const int height = static_cast<int>(pattern.height);
    const int width = static_cast<int>(pattern.width);
    numRows = boardSide(pattern.plane.rows, height, patternMinRows);
    numCols = boardSide(pattern.plane.cols, width, patternMinCols);
    for (int r = 1; r <= numRows; ++r) {
        std::memset(board[r] + 1, deadCell, static_cast<size_t>(numCols));
    }
    const int top = 1 + (numRows - height) / 2;
    const int left = 1 + (numCols - width) / 2;
    for (int r = 0; r < height; ++r) {
        std::memcpy(board[top + r] + left, pattern.cells[r], static_cast<size_t>(width));
    }
    return true;
}
