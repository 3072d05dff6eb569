// Deciding the cells of a run of tiles down one word column of a packed
// board, under Conway's rule or any other, and saying which tiles changed.
#pragma once

#include <cstdint>

#include "board/lifelike.h"

// A rule as masks of whole words, one per neighbour count 0 to 8: born
// where a dead cell has that count, and the difference a live cell makes.
struct RuleMasks {
    std::uint64_t born[mostNeighbours + 1];
    std::uint64_t lifeDiffers[mostNeighbours + 1];
};

// The masks of rule's births and survivals.
RuleMasks ruleMasks(const Rule& rule);

// The rows of one word column and its two neighbours in the old board, the
// column's cells that play, and its rows in the new board; the bits of the
// column on the board, and its bands where every cell is on it and plays.
struct WordColumn {
    const std::uint64_t* west;
    const std::uint64_t* same;
    const std::uint64_t* east;
    const std::uint64_t* open;
    std::uint64_t* next;
    std::uint64_t onBoard;
    std::uint64_t plainBands;
};

// Decides the bands firstBand to endBand - 1 of a word column, Conway's way
// where conway is set and by masks otherwise, and sets changed[b] to the
// cells of band b that changed, all its rows together.
void decideBands(const WordColumn& column, const RuleMasks& masks, bool conway, int firstBand,
                 int endBand, std::uint64_t* changed);
