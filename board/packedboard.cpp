#include "board/packedboard.h"

#include <cstring>

namespace {

// The word of live cells, and of cells that play, in 64 columns of a row from first.
void packWord(const char* row, int first, int count, std::uint64_t& live, std::uint64_t& open) {
    live = 0;
    open = 0;
    for (int k = 0; k < count; ++k) {
        const char cell = row[first + k];
        live |= static_cast<std::uint64_t>(cell == liveCell) << static_cast<unsigned>(k);
        open |= static_cast<std::uint64_t>(cell == liveCell || cell == deadCell)
                << static_cast<unsigned>(k);
    }
}

// The columns of word column w (from 1) that lie on the board.
int columnsOf(const PackedBoard& packed, int w) {
    const int rest = packed.numCols - (w - 1) * packedBits;
    return rest < packedBits ? rest : packedBits;
}

// Clears the planes' columns a board of this width reads, edges included,
// so that nothing an earlier board left is read as a cell.
void clearPlanes(PackedBoard& packed) {
    const auto bytes = sizeof(std::uint64_t) * static_cast<std::size_t>(planeRows);
    for (int w = 0; w <= packed.words + 1; ++w) {
        std::memset(packed.cells[0][w], 0, bytes);
        std::memset(packed.cells[1][w], 0, bytes);
        std::memset(packed.open[w], 0, bytes);
    }
}

// Notes, per word column, the bits on the board and the bands it fills
// with cells that play.
void notePlainBands(PackedBoard& packed) {
    for (int w = 1; w <= packed.words; ++w) {
        const int count = columnsOf(packed, w);
        const std::uint64_t onBoard = count == packedBits ? ~std::uint64_t{0} : flagBit(count) - 1;
        packed.onBoard[w] = onBoard;
        packed.plainBands[w] = 0;
        for (int b = 0; (b + 1) * bandRows <= packed.numRows; ++b) {
            bool plain = true;
            for (int r = 1 + b * bandRows; r <= (b + 1) * bandRows; ++r) {
                plain = plain && packed.open[w][r] == onBoard;
            }
            packed.plainBands[w] |= plain ? flagBit(b) : 0;
        }
    }
}

}  // namespace

void packBoard(PackedBoard& packed, const BoardRow* board, int numRows, int numCols,
               const Rule& rule) {
    packed.numRows = numRows > 0 && numCols > 0 ? numRows : 0;
    packed.numCols = packed.numRows > 0 ? numCols : 0;
    packed.words = (packed.numCols + packedBits - 1) / packedBits;
    packed.bands = (packed.numRows + bandRows - 1) / bandRows;
    packed.rule = rule;
    packed.current = 0;
    clearPlanes(packed);
    for (int r = 1; r <= packed.numRows; ++r) {
        for (int w = 1; w <= packed.words; ++w) {
            packWord(board[r], (w - 1) * packedBits + 1, columnsOf(packed, w),
                     packed.cells[0][w][r], packed.open[w][r]);
        }
    }
    notePlainBands(packed);
    wrapEdges(packed);
    wakeAll(packed);
}

void unpackBoard(const PackedBoard& packed, BoardRow* board) {
    const CellPlane& cells = packed.cells[packed.current];
    for (int r = 1; r <= packed.numRows; ++r) {
        for (int w = 1; w <= packed.words; ++w) {
            const int firstColumn = (w - 1) * packedBits + 1;
            char* row = board[r] + firstColumn;
            const int count = columnsOf(packed, w);
            for (int k = 0; k < count; ++k) {
                const auto bit = static_cast<unsigned>(k);
                if (((packed.open[w][r] >> bit) & 1U) != 0) {
                    row[k] = ((cells[w][r] >> bit) & 1U) != 0 ? liveCell : deadCell;
                }
            }
        }
    }
}

void wrapEdges(PackedBoard& packed) {
    CellPlane& cells = packed.cells[packed.current];
    const int last = packed.words;
    if (packed.rule.wrapLeftRight && last > 0) {
        // West of column 1 is bit 63 of the left edge; east of the last
        // column the bit after it, in the last word or the right edge.
        const int end = lastBit(packed);
        const auto toTop = static_cast<unsigned>(packedBits - 1 - end);
        const bool full = end == packedBits - 1;
        std::uint64_t* after = full ? cells[last + 1] : cells[last];
        const std::uint64_t kept = full ? 0 : flagBit(end + 1) - 1;
        const auto afterBit = static_cast<unsigned>(full ? 0 : end + 1);
        for (int r = 1; r <= packed.numRows; ++r) {
            cells[0][r] = cells[last][r] << toTop;
            after[r] = (after[r] & kept) | ((cells[1][r] & 1U) << afterBit);
        }
    }
    if (packed.rule.wrapTopBottom && packed.numRows > 0) {
        for (int w = 0; w <= last + 1; ++w) {
            cells[w][0] = cells[w][packed.numRows];
            cells[w][packed.numRows + 1] = cells[w][1];
        }
    }
}

void wakeAll(PackedBoard& packed) {
    const std::uint64_t bands = packed.bands > 0 ? flagBit(packed.bands) - 1 : 0;
    for (int w = 0; w < planeCols; ++w) {
        packed.awake[w] = w >= 1 && w <= packed.words ? bands : 0;
    }
}
