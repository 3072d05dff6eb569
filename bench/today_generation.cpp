// The generation as it was before boards had rules of their own: Conway's
// rule on dead edges, kept unchanged as the yardstick that today's step for
// that rule is measured beside. Its functions built twice have names of
// their own: clang gives the choosers of such functions names that an
// anonymous namespace does not keep apart.

#include "bench/today_generation.h"

#include <cstring>
#include <utility>

#include "board/grid.h"
#include "board/vectors.h"

namespace {

using Count = unsigned char;

// A row is worked in whole spans of this many columns, each a loop of fixed
// length that compilers turn into vector code at -O2, whose cost model
// takes neither a loop of unknown length nor a check at run time that two
// rows do not overlap: hence the spans, and __restrict on every row a loop
// reads or writes. A loop over exactly the board's columns would go one
// cell at a time.
constexpr int span = 32;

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

// The live cells among column c of a row and its two neighbours.
Count liveAround(const char* __restrict row, int c) {
    return static_cast<Count>((row[c - 1] == liveCell) + (row[c] == liveCell) +
                              (row[c + 1] == liveCell));
}

// Fills the sums of spans firstSpan to endSpan - 1 from a row.
WIDEST_VECTORS void todaySumRow(const char* __restrict row, Count* __restrict sums, int firstSpan,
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
WIDEST_VECTORS void todayDecideRow(char* __restrict row, const char* __restrict below,
                                   const Count* __restrict aboveSums,
                                   const Count* __restrict sameSums, Count* __restrict belowSums,
                                   int firstSpan, int endSpan) {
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
void todaySumBoardRow(const char* row, Count* sums, char* end, const RowSplit& split) {
    todaySumRow(row, sums, 0, split.whole);
    std::memcpy(end + split.cut, row + split.cut, split.endWidth);
    todaySumRow(end, sums, split.whole, split.spans);
}

}  // namespace

void todayGeneration(BoardRow* board, int numRows, int numCols) {
    // The board is decided row by row in place: a row needs the old rows
    // above and below it only through their sums, which are kept, and the
    // old row below itself, not yet decided. The frame is read as it
    // stands, as countNeighbors reads it, and drawn anew.
    if (numRows > 0 && numCols > 0) {
        const RowSplit split = splitOf(numCols);
        Count* above = rowSums[0];
        Count* same = rowSums[1];
        Count* below = rowSums[2];
        char* end = rowEnds[0];
        char* endBelow = rowEnds[1];
        todaySumBoardRow(board[0], above, end, split);
        todaySumBoardRow(board[1], same, end, split);
        for (int r = 1; r <= numRows; ++r) {
            // The end's copies are made before the whole spans change the
            // row; the row's own was made as the row below the last.
            std::memcpy(endBelow + split.cut, board[r + 1] + split.cut, split.endWidth);
            todayDecideRow(board[r], board[r + 1], above, same, below, 0, split.whole);
            todayDecideRow(end, endBelow, above, same, below, split.whole, split.spans);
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
