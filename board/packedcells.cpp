#include "board/packedcells.h"

#include "board/packedboard.h"
#include "board/vectors.h"

// The loops below are built into each vector width's version of the
// function that calls them only where they are inlined into it: a copy
// left outside is built for the narrowest.
#if defined(__GNUC__)
#define INLINED inline __attribute__((always_inline))
#else
#define INLINED inline
#endif

namespace {

using Word = std::uint64_t;

// Each cell's neighbour to the west, from the word and the one west of it.
inline Word westward(Word self, Word west) { return (self << 1U) | (west >> 63U); }

// Each cell's neighbour to the east.
inline Word eastward(Word self, Word east) { return (self >> 1U) | (east << 63U); }

// The count of three bits per cell, as its ones and its twos.
struct Pair {
    Word ones;
    Word twos;
};

// The sum of three bits per cell.
inline Pair addThree(Word x, Word y, Word z) {
    const Word xy = x ^ y;
    return {xy ^ z, (x & y) | (z & xy)};
}

// For each row of a column, the live cells among each cell's neighbours
// to the west and east, as ones and twos: a row is summed once and read by
// the three rows it borders. Static and reused; rows are summed before
// they are read.
Word sideOnes[planeRows];
Word sideTwos[planeRows];

// Sums rows first to last of a word column.
inline void sumRows(const Word* __restrict west, const Word* __restrict same,
                    const Word* __restrict east, int first, int last) {
    Word* __restrict sidesOne = sideOnes;
    Word* __restrict sidesTwo = sideTwos;
    for (int r = first; r <= last; ++r) {
        const Word westOne = westward(same[r], west[r]);
        const Word eastOne = eastward(same[r], east[r]);
        const Word ones = westOne ^ eastOne;
        const Word twos = westOne & eastOne;
        sidesOne[r] = ones;
        sidesTwo[r] = twos;
    }
}

// The eight neighbours of each cell, counted: the ones, and the four twos
// that the rows above, at and below and the carry of the ones give.
struct Counts {
    Word ones;
    Word above;
    Word same;
    Word below;
    Word carry;
};

// The counts of row r, from the sums of it and the rows beside it.
inline Counts countAround(const Word* __restrict sidesOne, const Word* __restrict sidesTwo,
                          const Word* __restrict same, int r) {
    const Word aboveOnes = sidesOne[r - 1] ^ same[r - 1];
    const Word aboveTwos = sidesTwo[r - 1] | (sidesOne[r - 1] & same[r - 1]);
    const Word belowOnes = sidesOne[r + 1] ^ same[r + 1];
    const Word belowTwos = sidesTwo[r + 1] | (sidesOne[r + 1] & same[r + 1]);
    const Pair ones = addThree(aboveOnes, sidesOne[r], belowOnes);
    return {ones.ones, aboveTwos, sidesTwo[r], belowTwos, ones.twos};
}

// Conway's rule: two or three neighbours, that is exactly one two, keep a
// live cell; three, a one as well, make a dead cell live.
inline Word conwayNext(const Counts& n, Word self) {
    const Word p = n.above ^ n.same;
    const Word q = n.below ^ n.carry;
    const Word oneTwo = (p ^ q) & ~((n.above & n.same) | (n.below & n.carry));
    return oneTwo & (n.ones | self);
}

// Of x and y, y where s is set.
inline Word choose(Word s, Word x, Word y) { return x ^ ((x ^ y) & s); }

// Any rule: the count as four bits, and each cell's next state picked from
// the table of its own state by them.
inline Word ruleNext(const Counts& n, Word self, const RuleMasks& masks) {
    const Pair twos = addThree(n.above, n.same, n.below);
    const Word fours = twos.twos ^ (twos.ones & n.carry);
    const Word twosBit = twos.ones ^ n.carry;
    const Word eights = twos.twos & twos.ones & n.carry;
    Word pick[mostNeighbours + 1];
    for (int k = 0; k <= mostNeighbours; ++k) {
        pick[k] = masks.born[k] ^ (masks.lifeDiffers[k] & self);
    }
    const Word low =
        choose(twosBit, choose(n.ones, pick[0], pick[1]), choose(n.ones, pick[2], pick[3]));
    const Word high =
        choose(twosBit, choose(n.ones, pick[4], pick[5]), choose(n.ones, pick[6], pick[7]));
    // Eight neighbours leave the three lower bits clear, where the tree picked 0's entry.
    return choose(fours, low, high) ^ (eights & (pick[0] ^ pick[8]));
}

// The summed rows of the column being decided, which its bands read.
struct Sums {
    const Word* __restrict ones;
    const Word* __restrict twos;
};

// Decides the band of rows from first in one kind of rule, and returns its
// changes. Where masked, by the cells that play; otherwise every cell of
// the band is on the board and plays, and only the bits past the board's
// last column are cleared. A loop of fixed length, it becomes vector code.
template <bool conway, bool masked>
INLINED Word decideBand(const WordColumn& column, const Sums& sums, const RuleMasks& masks,
                        int first) {
    const Word* __restrict same = column.same;
    const Word* __restrict open = column.open;
    Word* __restrict next = column.next;
    const Word onBoard = column.onBoard;
    Word change = 0;
    for (int r = first; r < first + bandRows; ++r) {
        const Counts n = countAround(sums.ones, sums.twos, same, r);
        const Word self = same[r];
        const Word decided = conway ? conwayNext(n, self) : ruleNext(n, self, masks);
        const Word cell = decided & (masked ? open[r] : onBoard);
        next[r] = cell;
        change |= cell ^ (masked ? self & open[r] : self);
    }
    // The bits past the last column may hold the cells across a wrapping side.
    return masked ? change : change & onBoard;
}

// The bands' loop for one kind of rule.
template <bool conway>
INLINED void decideWith(const WordColumn& column, const RuleMasks& masks, int firstBand,
                        int endBand, Word* changed) {
    sumRows(column.west, column.same, column.east, firstBand * bandRows, endBand * bandRows + 1);
    const Sums sums{sideOnes, sideTwos};
    for (int b = firstBand; b < endBand; ++b) {
        const int first = 1 + b * bandRows;
        changed[b] = ((column.plainBands >> static_cast<unsigned>(b)) & 1U) != 0
                         ? decideBand<conway, false>(column, sums, masks, first)
                         : decideBand<conway, true>(column, sums, masks, first);
    }
}

// Built for each width of vectors where the system chooses at start, and
// called from within this file, as clang builds such a function only for its own file's calls.
WIDEST_VECTORS void decideWidest(const WordColumn& column, const RuleMasks& masks, bool conway,
                                 int firstBand, int endBand, std::uint64_t* changed) {
    if (conway) {
        decideWith<true>(column, masks, firstBand, endBand, changed);
    } else {
        decideWith<false>(column, masks, firstBand, endBand, changed);
    }
}

}  // namespace

RuleMasks ruleMasks(const Rule& rule) {
    RuleMasks masks{};
    for (int k = 0; k <= mostNeighbours; ++k) {
        const auto bit = static_cast<unsigned>(k);
        const Word born = ((rule.birth >> bit) & 1U) != 0 ? ~Word{0} : 0;
        const Word lives = ((rule.survival >> bit) & 1U) != 0 ? ~Word{0} : 0;
        masks.born[k] = born;
        masks.lifeDiffers[k] = born ^ lives;
    }
    return masks;
}

void decideBands(const WordColumn& column, const RuleMasks& masks, bool conway, int firstBand,
                 int endBand, std::uint64_t* changed) {
    decideWidest(column, masks, conway, firstBand, endBand, changed);
}
