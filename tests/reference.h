// The generation as plainly as it can be written, the yardstick every fast
// step is checked against: any Life-like rule, dead or wrapping edges, and
// characters other than a live and a dead cell, which never change.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// The row or column of the board that a neighbour at index i (0 or count + 1
// for the frame) stands for: across the board where that side wraps.
inline int referenceWrapped(int i, int count, bool wraps) {
    if (!wraps) {
        return i;
    }
    return i < 1 ? count : (i > count ? 1 : i);
}

// The neighbours of interior cell r, c that hold a live cell, under rule's edges.
inline int referenceNeighbours(const BoardRow* board, int numRows, int numCols, int r, int c,
                               const Rule& rule) {
    int n = 0;
    for (int dr = -1; dr <= 1; ++dr) {
        for (int dc = -1; dc <= 1; ++dc) {
            const int nr = referenceWrapped(r + dr, numRows, rule.wrapTopBottom);
            const int nc = referenceWrapped(c + dc, numCols, rule.wrapLeftRight);
            if ((dr != 0 || dc != 0) && board[nr][nc] == liveCell) {
                ++n;
            }
        }
    }
    return n;
}

// Writes into next the framed board that follows board under rule: each
// cell decided by its count of live neighbours, the frame drawn afresh.
inline void referenceGeneration(const BoardRow* board, BoardRow* next, int numRows, int numCols,
                                const Rule& rule = conwayRule) {
    for (int r = 0; r <= numRows + 1; ++r) {
        for (int c = 0; c <= numCols + 1; ++c) {
            const bool frame = r == 0 || r == numRows + 1 || c == 0 || c == numCols + 1;
            next[r][c] = frame ? borderCell : board[r][c];
        }
    }
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            const unsigned n =
                static_cast<unsigned>(referenceNeighbours(board, numRows, numCols, r, c, rule));
            if (board[r][c] == liveCell && ((rule.survival >> n) & 1U) == 0) {
                next[r][c] = deadCell;
            } else if (board[r][c] == deadCell && ((rule.birth >> n) & 1U) != 0) {
                next[r][c] = liveCell;
            }
        }
    }
}
