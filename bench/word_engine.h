// A yardstick for the generation: the same rule on a bounded board, kept as
// 64 cells per machine word, the fastest plain form of the step. The
// benchmarks time the program's generation beside it.
#pragma once

#include <cstdint>
#include <cstring>

#include "board/grid.h"

struct WordBoard {
    static constexpr int maxWords = (maxInteriorCols + 63) / 64;
    // A row's words sit at 1 to words, with an empty word on either side,
    // so the board is bounded left and right with no test per word.
    static constexpr int rowWords = maxWords + 2;
    int numRows = 0;
    int numCols = 0;
    int words = 0;
    int current = 0;
    // Two planes, the old generation and the new; rows 0 and numRows + 1
    // stay empty, so the board is bounded above and below.
    std::uint64_t cells[2][maxInteriorRows + 2][rowWords] = {};
};

using WordPlane = std::uint64_t[maxInteriorRows + 2][WordBoard::rowWords];

// Fills the word board with the live cells of a framed character board.
inline void loadWords(WordBoard& words, const BoardRow* board, int numRows, int numCols) {
    words.numRows = numRows;
    words.numCols = numCols;
    words.words = (numCols + 63) / 64;
    words.current = 0;
    std::memset(words.cells, 0, sizeof words.cells);
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            if (board[r][c] == liveCell) {
                words.cells[0][r][1 + (c - 1) / 64] |= std::uint64_t{1} << ((c - 1) % 64);
            }
        }
    }
}

// Whether the cell at interior row, col (both from 1) of the word board is live.
inline bool liveWord(const WordBoard& words, int row, int col) {
    return ((words.cells[words.current][row][1 + (col - 1) / 64] >> ((col - 1) % 64)) & 1U) != 0;
}

// The neighbours west of each cell of word w: bit j of a word is one column,
// so a shift by one brings in the next column, and the word before gives
// the first.
inline std::uint64_t westOf(const std::uint64_t* row, int w) {
    return (row[w] << 1) | (row[w - 1] >> 63);
}

// The neighbours east of each cell of word w.
inline std::uint64_t eastOf(const std::uint64_t* row, int w) {
    return (row[w] >> 1) | (row[w + 1] << 63);
}

// One generation: adders on whole words count the neighbours of 64 cells at once.
inline void wordGeneration(WordBoard& words) {
    const WordPlane& old = words.cells[words.current];
    WordPlane& next = words.cells[1 - words.current];
    const int last = words.words;
    const int tailBits = words.numCols - 64 * (last - 1);
    const std::uint64_t tailMask =
        tailBits == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << tailBits) - 1;
    for (int r = 1; r <= words.numRows; ++r) {
        const std::uint64_t* above = old[r - 1];
        const std::uint64_t* same = old[r];
        const std::uint64_t* below = old[r + 1];
        for (int w = 1; w <= last; ++w) {
            const std::uint64_t aw = westOf(above, w);
            const std::uint64_t ae = eastOf(above, w);
            const std::uint64_t bw = westOf(same, w);
            const std::uint64_t be = eastOf(same, w);
            const std::uint64_t cw = westOf(below, w);
            const std::uint64_t ce = eastOf(below, w);
            const std::uint64_t a = above[w];
            const std::uint64_t c = below[w];
            // Ones and twos of the row above, the row itself and the row below.
            const std::uint64_t a0 = aw ^ a ^ ae;
            const std::uint64_t a1 = (aw & a) | (ae & (aw ^ a));
            const std::uint64_t b0 = bw ^ be;
            const std::uint64_t b1 = bw & be;
            const std::uint64_t c0 = cw ^ c ^ ce;
            const std::uint64_t c1 = (cw & c) | (ce & (cw ^ c));
            // The ones of the three sums, and their carry into the twos.
            const std::uint64_t ones = a0 ^ b0 ^ c0;
            const std::uint64_t carry = (a0 & b0) | (c0 & (a0 ^ b0));
            // Two or three neighbours: exactly one of the four twos is set.
            const std::uint64_t p = a1 ^ b1;
            const std::uint64_t q = c1 ^ carry;
            const std::uint64_t oneTwo = (p ^ q) & ~((a1 & b1) | (c1 & carry));
            next[r][w] = oneTwo & (ones | same[w]);
        }
        next[r][last] &= tailMask;
    }
    words.current = 1 - words.current;
}
