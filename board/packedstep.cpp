#include "board/packedstep.h"

#include <cstring>

#include "board/packedcells.h"

namespace {

using Word = std::uint64_t;

// Where a tile's changes lie, as flags of bands per word column: a change
// on a side, or in a corner, reaches the tile beyond it.
enum Reach {
    anywhere,
    top,
    bottom,
    left,
    right,
    topLeft,
    topRight,
    bottomLeft,
    bottomRight,
    reaches
};

// Static, and cleared per generation over the board's word columns only.
Word reached[reaches][planeCols];
Word changedCells[planeCols][maxBands];

// The index of the lowest bit set in a word that is not 0, found by the
// de Bruijn sequence 0x03F79D71B4CB0A89: portable to every compiler.
int lowestBit(Word word) {
    static constexpr int index[64] = {
        0,  1,  48, 2,  57, 49, 28, 3,  61, 58, 50, 42, 38, 29, 17, 4,  62, 55, 59, 36, 53, 51,
        43, 22, 45, 39, 33, 30, 24, 18, 12, 5,  63, 47, 56, 27, 60, 41, 37, 16, 54, 35, 52, 21,
        44, 32, 23, 11, 46, 26, 40, 15, 34, 20, 31, 10, 25, 14, 19, 9,  13, 8,  7,  6};
    return index[((word & (0 - word)) * 0x03F79D71B4CB0A89U) >> 58U];
}

// flag where on holds, 0 where not, with no branch to mispredict.
Word flagIf(bool on, Word flag) { return flag & (0 - static_cast<Word>(on)); }

// The bands of a run of awake bands from first: the run's end.
int runEnd(Word awake, int first) {
    return first + lowestBit(~(awake >> static_cast<unsigned>(first)));
}

// Decides the awake tiles of word column w, a run of bands at a time, and
// flags the tiles that changed.
void decideColumn(PackedBoard& packed, const RuleMasks& masks, int w) {
    const CellPlane& old = packed.cells[packed.current];
    const WordColumn column{old[w - 1],
                            old[w],
                            old[w + 1],
                            packed.open[w],
                            packed.cells[1 - packed.current][w],
                            packed.onBoard[w],
                            packed.plainBands[w]};
    const bool conway = playsConways(packed.rule);
    Word awake = packed.awake[w];
    Word changed = 0;
    while (awake != 0) {
        const int first = lowestBit(awake);
        const int end = runEnd(awake, first);
        decideBands(column, masks, conway, first, end, changedCells[w]);
        for (int b = first; b < end; ++b) {
            changed |= flagIf(changedCells[w][b] != 0, flagBit(b));
        }
        awake &= ~((flagBit(end) - 1) ^ (flagBit(first) - 1));
    }
    reached[anywhere][w] = changed;
}

// Notes where the changes of tile b of word column w lie: the row above a
// band reads its first row, the row below its last, the columns beside it
// its first and last bits.
void noteTile(const PackedBoard& packed, int w, int b) {
    const Word* next = packed.cells[1 - packed.current][w];
    const Word* old = packed.cells[packed.current][w];
    const Word* open = packed.open[w];
    const auto east = static_cast<unsigned>(w == packed.words ? lastBit(packed) : packedBits - 1);
    const Word change = changedCells[w][b];
    const int upperRow = 1 + b * bandRows;
    const int lowerRow =
        upperRow + bandRows - 1 < packed.numRows ? upperRow + bandRows - 1 : packed.numRows;
    const Word upper = next[upperRow] ^ (old[upperRow] & open[upperRow]);
    const Word lower = next[lowerRow] ^ (old[lowerRow] & open[lowerRow]);
    const Word flag = flagBit(b);
    reached[top][w] |= flagIf(upper != 0, flag);
    reached[bottom][w] |= flagIf(lower != 0, flag);
    reached[left][w] |= flagIf((change & 1U) != 0, flag);
    reached[right][w] |= flagIf(((change >> east) & 1U) != 0, flag);
    reached[topLeft][w] |= flagIf((upper & 1U) != 0, flag);
    reached[topRight][w] |= flagIf(((upper >> east) & 1U) != 0, flag);
    reached[bottomLeft][w] |= flagIf((lower & 1U) != 0, flag);
    reached[bottomRight][w] |= flagIf(((lower >> east) & 1U) != 0, flag);
}

// The bands flags stand for moved one band up, and one down, across the
// edge where the board wraps; past an edge that does not, beyond is fill.
Word bandAbove(const PackedBoard& packed, Word flags, Word beyond) {
    const auto last = static_cast<unsigned>(packed.bands - 1);
    return (flags >> 1U) | ((packed.rule.wrapTopBottom ? flags & 1U : beyond & 1U) << last);
}
Word bandBelow(const PackedBoard& packed, Word flags, Word beyond) {
    const auto last = static_cast<unsigned>(packed.bands - 1);
    const Word across = packed.rule.wrapTopBottom ? flags >> last : beyond & 1U;
    return ((flags << 1U) | across) & (flagBit(packed.bands) - 1);
}

// Copies the flags of the columns across a wrapping side beside it, and
// otherwise fills them with fill.
void flagsBeside(const PackedBoard& packed, Reach reach, Word fill) {
    const bool wraps = packed.rule.wrapLeftRight;
    reached[reach][0] = wraps ? reached[reach][packed.words] : fill;
    reached[reach][packed.words + 1] = wraps ? reached[reach][1] : fill;
}

// Notes where the changes lie of the changed tiles that have a neighbour
// that did not change: a tile whose neighbours all changed wakes nothing
// that does not wake itself, and such are most tiles of a busy board.
void noteEdges(const PackedBoard& packed) {
    flagsBeside(packed, anywhere, ~Word{0});
    for (int w = 1; w <= packed.words; ++w) {
        const Word row = reached[anywhere][w - 1] & reached[anywhere][w] & reached[anywhere][w + 1];
        const Word all = ~Word{0};
        const Word surrounded = row & bandAbove(packed, row, all) & bandBelow(packed, row, all);
        Word edges = reached[anywhere][w] & ~surrounded;
        while (edges != 0) {
            noteTile(packed, w, lowestBit(edges));
            edges &= edges - 1;
        }
    }
    for (int reach = anywhere; reach < reaches; ++reach) {
        flagsBeside(packed, static_cast<Reach>(reach), 0);
    }
}

// Wakes each tile that a change of this generation reaches, for the next.
void wakeReached(PackedBoard& packed) {
    for (int w = 1; w <= packed.words; ++w) {
        const Word here = reached[anywhere][w] | reached[left][w + 1] | reached[right][w - 1];
        const Word fromBelow = reached[top][w] | reached[topLeft][w + 1] | reached[topRight][w - 1];
        const Word fromAbove =
            reached[bottom][w] | reached[bottomLeft][w + 1] | reached[bottomRight][w - 1];
        packed.awake[w] = here | bandAbove(packed, fromBelow, 0) | bandBelow(packed, fromAbove, 0);
    }
}

}  // namespace

bool packedGeneration(PackedBoard& packed) {
    const auto columns = sizeof(Word) * static_cast<std::size_t>(packed.words + 2);
    for (auto& flags : reached) {
        std::memset(flags, 0, columns);
    }
    const RuleMasks masks = ruleMasks(packed.rule);
    Word any = 0;
    for (int w = 1; w <= packed.words; ++w) {
        decideColumn(packed, masks, w);
        any |= reached[anywhere][w];
    }
    noteEdges(packed);
    wakeReached(packed);
    packed.current = 1 - packed.current;
    wrapEdges(packed);
    return any != 0;
}
