#include "board/generation.h"

#include <cstring>
#include <utility>

#include "board/grid.h"
#include "board/rowsums.h"
#include "board/ruledrows.h"
#include "board/vectors.h"
#include "board/wrap.h"

int countNeighbors(const BoardRow* board, int row, int col) {
    int count = 0;
    const char* above = board[row - 1];
    const char* same = board[row];
    const char* below = board[row + 1];
    count += above[col - 1] == liveCell;
    count += above[col] == liveCell;
    count += above[col + 1] == liveCell;
    count += same[col - 1] == liveCell;
    count += same[col + 1] == liveCell;
    count += below[col - 1] == liveCell;
    count += below[col] == liveCell;
    count += below[col + 1] == liveCell;
    return count;
}

namespace {

// Scratch rows hold a framed row in whole spans from column 1, and the
// column after the last span, its right-hand neighbour.
constexpr int scratchCols = (gridCols + span - 1) / span * span + span;

// For each old row above, at and below the row being decided, the live
// cells among every column and its two neighbours; and copies of the ends
// of the row and the row below, the row below's kept for its own turn.
// Static and reused, so that nothing is allocated or cleared per call:
// beyond a board's frame they hold what an earlier board left, which
// decides only columns that are never written back.
Count rowSums[3][scratchCols];
char rowEnds[2][scratchCols];

// Fills the sums of spans firstSpan to endSpan - 1 from a row.
WIDEST_VECTORS void sumRow(const char* __restrict row, Count* __restrict sums, int firstSpan,
                           int endSpan) {
    for (int s = firstSpan; s < endSpan; ++s) {
        const int first = s * span + 1;
        for (int k = 0; k < span; ++k) {
            sums[first + k] = liveAround(row, first + k);
        }
    }
}

// Decides the cells of spans firstSpan to endSpan - 1 of a row in place,
// from its old cells and the sums of the rows around it, and sums the row
// below on the way. With the cell itself among the nine counted, 3 is
// always live and 4 keeps a live cell live. Live and dead differ in the bits
// of liveBits alone, so the rule sets only those; any other character keeps
// all of its bits, and no cell takes a branch.
WIDEST_VECTORS void decideRow(char* __restrict row, const char* __restrict below,
                              const Count* __restrict aboveSums, const Count* __restrict sameSums,
                              Count* __restrict belowSums, int firstSpan, int endSpan) {
    constexpr auto liveBits = static_cast<Count>(liveCell ^ deadCell);
    for (int s = firstSpan; s < endSpan; ++s) {
        const int first = s * span + 1;
        for (int k = 0; k < span; ++k) {
            const int c = first + k;
            const Count belowSum = liveAround(below, c);
            belowSums[c] = belowSum;
            const auto nine = static_cast<Count>(aboveSums[c] + sameSums[c] + belowSum);
            const auto cell = static_cast<Count>(row[c]);
            const Count live = 0U - static_cast<Count>(cell == static_cast<Count>(liveCell));
            const Count dead = 0U - static_cast<Count>(cell == static_cast<Count>(deadCell));
            const Count three = 0U - static_cast<Count>(nine == 3);
            const Count four = 0U - static_cast<Count>(nine == 4);
            const auto ruled = static_cast<Count>((live | dead) & liveBits);
            const auto set = static_cast<Count>((three | (four & live)) & ruled);
            row[c] = static_cast<char>((cell & static_cast<Count>(~ruled)) | set);
        }
    }
}

// Where a board's row splits: the whole spans within its interior are
// worked on the board itself; the last span, which would reach past the
// frame, on copies of the row's end, from column cut on.
struct RowSplit {
    int whole;
    int spans;
    int cut;
    std::size_t endWidth;  // columns cut to the frame's, numCols + 1
};

RowSplit splitOf(int numCols) {
    const int whole = numCols / span;
    const int cut = whole * span;
    return {whole, (numCols + span - 1) / span, cut, static_cast<std::size_t>(numCols + 2 - cut)};
}

// Fills sums from a board's row, and end with a copy of the row's end.
void sumBoardRow(const char* row, Count* sums, char* end, const RowSplit& split) {
    sumRow(row, sums, 0, split.whole);
    std::memcpy(end + split.cut, row + split.cut, split.endWidth);
    sumRow(end, sums, split.whole, split.spans);
}

// Decides spans firstSpan to endSpan - 1 of a row: by Conway's rule in its
// own loop, which costs the least, or by table where it is given.
void decideSpans(char* row, const char* below, const Count* aboveSums, const Count* sameSums,
                 Count* belowSums, const RuleTable* table, int firstSpan, int endSpan) {
    if (table == nullptr) {
        decideRow(row, below, aboveSums, sameSums, belowSums, firstSpan, endSpan);
    } else {
        decideRuledSpans(row, below, aboveSums, sameSums, belowSums, *table, firstSpan, endSpan);
    }
}

}  // namespace

void nextGeneration(BoardRow* board, int numRows, int numCols, const Rule& rule) {
    // The board is decided row by row in place: a row needs the old rows
    // above and below it only through their sums, which are kept, and the
    // old row below itself, not yet decided. The frame is read as it
    // stands, as countNeighbors reads it, and drawn anew; where an edge
    // wraps, it first holds the cells across the board.
    if (numRows > 0 && numCols > 0) {
        wrapEdges(board, numRows, numCols, rule);
        // Conway's rule has its own loop and needs no table.
        const bool conway = playsConways(rule);
        const RuleTable table = conway ? RuleTable{} : tableOf(rule);
        const RuleTable* const ruled = conway ? nullptr : &table;
        const RowSplit split = splitOf(numCols);
        Count* above = rowSums[0];
        Count* same = rowSums[1];
        Count* below = rowSums[2];
        char* end = rowEnds[0];
        char* endBelow = rowEnds[1];
        sumBoardRow(board[0], above, end, split);
        sumBoardRow(board[1], same, end, split);
        for (int r = 1; r <= numRows; ++r) {
            // The end's copies are made before the whole spans change the
            // row; the row's own was made as the row below the last.
            std::memcpy(endBelow + split.cut, board[r + 1] + split.cut, split.endWidth);
            decideSpans(board[r], board[r + 1], above, same, below, ruled, 0, split.whole);
            decideSpans(end, endBelow, above, same, below, ruled, split.whole, split.spans);
            std::memcpy(board[r] + split.cut + 1, end + split.cut + 1, split.endWidth - 2);
            Count* const spent = above;
            above = same;
            same = below;
            below = spent;
            std::swap(end, endBelow);
        }
    }
    drawBorder(board, numRows, numCols);
}
