// The board packed 64 cells to a word, the form a long run plays in: cells
// kept by word column, whose rows lie one after another, so that a column
// of words is decided as one long loop of vector code.
#pragma once

#include <cstdint>

#include "board/grid.h"
#include "board/lifelike.h"

// Cells in a word: bit j of word column w is interior column 64 (w - 1) + j + 1.
constexpr int packedBits = 64;

// A tile is one word column over a band of this many rows: the unit that
// is skipped where nothing changed next to it.
constexpr int bandRows = 32;

constexpr int maxWordCols = (maxInteriorCols + packedBits - 1) / packedBits;
constexpr int maxBands = (maxInteriorRows + bandRows - 1) / bandRows;
// Row 0 and the row after the last band are the edges above and below;
// word columns 0 and words + 1 the edges left and right.
constexpr int planeRows = maxBands * bandRows + 2;
constexpr int planeCols = maxWordCols + 2;
// A word column's bands are one word of flags.
static_assert(maxBands < 64, "a word column's bands fit a word of flags");

using CellPlane = std::uint64_t[planeCols][planeRows];

// A board in packed form. Where a side wraps, its edges hold copies of the
// cells across the board, and so do the bits past the last column of the
// last word; where it does not, they stay dead.
struct PackedBoard {
    int numRows;
    int numCols;
    int words;  // word columns that hold the board
    int bands;  // bands of rows that hold it
    Rule rule;
    int current;  // which of cells holds the board
    // The board, and the generation before it where a tile stood still,
    // which is then the same: a tile skipped needs no copying.
    CellPlane cells[2];
    // The cells that play: live or dead, not another character.
    CellPlane open;
    // Per word column, the bits on the board, and the bands whose cells
    // are all on the board and play, which need no mask of cells that play.
    std::uint64_t onBoard[planeCols];
    std::uint64_t plainBands[planeCols];
    // Per word column, the bands to decide in the next generation.
    std::uint64_t awake[planeCols];
};

// The bit of a one-word flag set, bit n.
inline std::uint64_t flagBit(int n) { return std::uint64_t{1} << static_cast<unsigned>(n); }

// The bit index of the board's last column within the last word.
inline int lastBit(const PackedBoard& packed) { return (packed.numCols - 1) % packedBits; }

// Packs a framed board to play under rule, every tile awake.
void packBoard(PackedBoard& packed, const BoardRow* board, int numRows, int numCols,
               const Rule& rule);

// Writes the packed cells back into the framed board they came from,
// leaving every other character where it stands.
void unpackBoard(const PackedBoard& packed, BoardRow* board);

// Copies the cells across each wrapping side into the edges beside it.
void wrapEdges(PackedBoard& packed);

// Marks every tile to be decided in the next generation.
void wakeAll(PackedBoard& packed);
