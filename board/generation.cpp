#include "board/generation.h"

#include <cstring>

#include "board/grid.h"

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

using Count = unsigned char;

// A row is worked in whole spans of this many columns, each a loop of fixed
// length that compilers turn into vector code at -O2 (whose cost model
// takes no loop of unknown length); a loop over exactly the board's columns
// would go one cell at a time.
constexpr int span = 32;

// Scratch rows hold a framed row in whole spans from column 1, and the
// column after the last span, its right-hand neighbour.
constexpr int scratchCols = (gridCols + span - 1) / span * span + span;

// Spans that cover columns 1 to numCols.
int spansOf(int numCols) { return (numCols + span - 1) / span; }

// Copies of the old rows above, at and below the row being decided, and for
// each the live cells among every column and its two neighbours. Static and
// reused, so that nothing is allocated or cleared per call. The columns
// beyond a board's frame hold whatever an earlier board left there, which
// decides only columns beyond the frame, never written back.
char oldRows[3][scratchCols];
Count rowSums[3][scratchCols];
char newRow[scratchCols];

// The live cells among each column and its two neighbours, in a copied row.
Count liveAround(const char* __restrict row, int c) {
    return static_cast<Count>((row[c - 1] == liveCell) + (row[c] == liveCell) +
                              (row[c + 1] == liveCell));
}

// Fills sums from a copied row, from column 1 on.
void sumRow(const char* __restrict row, Count* __restrict sums, int spans) {
    for (int s = 0; s < spans; ++s) {
        const int first = s * span + 1;
        for (int k = 0; k < span; ++k) {
            sums[first + k] = liveAround(row, first + k);
        }
    }
}

// Decides the cells of a row into out, from column 1 on, from its old cells
// and the sums of the rows around it, and sums the row below on the way.
// With the cell itself among the nine counted, 3 is always live and 4 keeps
// a live cell live. Live and dead differ in the bits of liveBits alone, so
// the rule sets only those; any other character keeps all of its bits, and
// no cell takes a branch.
void decideRow(const char* __restrict cells, const char* __restrict below,
               const Count* __restrict aboveSums, const Count* __restrict sameSums,
               Count* __restrict belowSums, char* __restrict out, int spans) {
    constexpr auto liveBits = static_cast<Count>(liveCell ^ deadCell);
    for (int s = 0; s < spans; ++s) {
        const int first = s * span + 1;
        for (int k = 0; k < span; ++k) {
            const int c = first + k;
            const Count belowSum = liveAround(below, c);
            belowSums[c] = belowSum;
            const auto nine = static_cast<Count>(aboveSums[c] + sameSums[c] + belowSum);
            const auto cell = static_cast<Count>(cells[c]);
            const Count live = 0U - static_cast<Count>(cell == static_cast<Count>(liveCell));
            const Count dead = 0U - static_cast<Count>(cell == static_cast<Count>(deadCell));
            const Count three = 0U - static_cast<Count>(nine == 3);
            const Count four = 0U - static_cast<Count>(nine == 4);
            const auto ruled = static_cast<Count>((live | dead) & liveBits);
            const auto set = static_cast<Count>((three | (four & live)) & ruled);
            out[c] = static_cast<char>((cell & static_cast<Count>(~ruled)) | set);
        }
    }
}

}  // namespace

void nextGeneration(BoardRow* board, int numRows, int numCols) {
    // The board is replaced row by row in place: each row is decided from
    // copies of the old rows above, at and below it, so every cell still
    // comes from the old board while the rows above are already new. The
    // frame is read as it stands, as countNeighbors reads it, and drawn anew.
    if (numRows > 0 && numCols > 0) {
        const auto width = static_cast<std::size_t>(numCols) + 2;
        const int spans = spansOf(numCols);
        int above = 0;
        int same = 1;
        int below = 2;
        std::memcpy(oldRows[above], board[0], width);
        sumRow(oldRows[above], rowSums[above], spans);
        std::memcpy(oldRows[same], board[1], width);
        sumRow(oldRows[same], rowSums[same], spans);
        for (int r = 1; r <= numRows; ++r) {
            std::memcpy(oldRows[below], board[r + 1], width);
            decideRow(oldRows[same], oldRows[below], rowSums[above], rowSums[same], rowSums[below],
                      newRow, spans);
            std::memcpy(board[r] + 1, newRow + 1, static_cast<std::size_t>(numCols));
            const int spent = above;
            above = same;
            same = below;
            below = spent;
        }
    }
    drawBorder(board, numRows, numCols);
}
