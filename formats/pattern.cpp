#include "formats/pattern.h"

#include <cstring>

#include "board/limits.h"

namespace {

// value mod size, from 0 to size - 1. A pattern's coordinates mostly lie
// within a board's width of 0, where no division is needed.
long long slot(long long value, long long size) {
    if (value >= 0 && value < size) {
        return value;
    }
    if (value < 0 && value >= -size) {
        return value + size;
    }
    return ((value % size) + size) % size;
}

// The slots of row y.
char* slotRow(Pattern& pattern, long long y) {
    return pattern.slots + slot(y, pattern.slotRows) * pattern.slotCols;
}

const char* slotRow(const Pattern& pattern, long long y) {
    return pattern.slots + slot(y, pattern.slotRows) * pattern.slotCols;
}

bool fitsTheSlots(const Pattern& pattern, long long left, long long right, long long top,
                  long long bottom) {
    return right - left < pattern.slotCols && bottom - top < pattern.slotRows;
}

// Sets the slots of count cells, at most a row of slots, of row y from column x on to cell. A
// row's slots go round: past the last comes the first.
void fillSlots(Pattern& pattern, long long x, long long y, long long count, char cell) {
    char* const row = slotRow(pattern, y);
    const long long start = slot(x, pattern.slotCols);
    const long long first = count < pattern.slotCols - start ? count : pattern.slotCols - start;
    std::memset(row + start, cell, static_cast<std::size_t>(first));
    if (count > first) {
        std::memset(row, cell, static_cast<std::size_t>(count - first));
    }
}

// Makes the slots of columns left..right, rows top..bottom dead.
void clearSlots(Pattern& pattern, long long left, long long right, long long top,
                long long bottom) {
    for (long long y = top; right >= left && y <= bottom; ++y) {
        fillSlots(pattern, left, y, right - left + 1, deadCell);
    }
}

}  // namespace

void startPattern(Pattern& pattern) {
    // The slots are cleared only as the live cells' rectangle grows over
    // them, so that a small pattern costs no more than a small board.
    pattern.any = false;
    pattern.left = pattern.right = pattern.top = pattern.bottom = 0;
    pattern.boxed = false;
    pattern.boxLeft = pattern.boxTop = pattern.boxWidth = pattern.boxHeight = 0;
    pattern.plane = Plane{0, 0};
    pattern.slotRows = largestFileRows();
    pattern.slotCols = largestFileCols();
}

void addCell(Pattern& pattern, long long x, long long y) { addRun(pattern, x, y, 1); }

void addRun(Pattern& pattern, long long x, long long y, long long count) {
    const long long last = x + count - 1;
    // Most runs lie within the rectangle that the cells before them drew.
    if (pattern.any && x >= pattern.left && last <= pattern.right && y >= pattern.top &&
        y <= pattern.bottom) {
        if (fitsTheSlots(pattern, pattern.left, pattern.right, pattern.top, pattern.bottom)) {
            fillSlots(pattern, x, y, count, liveCell);
        }
        return;
    }
    if (!pattern.any) {
        // The rectangle starts as the run, whose slots it fills.
        pattern.any = true;
        pattern.left = x;
        pattern.right = last;
        pattern.top = pattern.bottom = y;
    }
    const long long left = x < pattern.left ? x : pattern.left;
    const long long right = last > pattern.right ? last : pattern.right;
    const long long top = y < pattern.top ? y : pattern.top;
    const long long bottom = y > pattern.bottom ? y : pattern.bottom;
    // The rectangle only grows; once it is too large it stays so, and the
    // slots are no longer used.
    if (fitsTheSlots(pattern, left, right, top, bottom)) {
        // The slots it grows over may still hold an earlier pattern's cells.
        clearSlots(pattern, left, pattern.left - 1, pattern.top, pattern.bottom);
        clearSlots(pattern, pattern.right + 1, right, pattern.top, pattern.bottom);
        clearSlots(pattern, left, right, top, pattern.top - 1);
        clearSlots(pattern, left, right, pattern.bottom + 1, bottom);
        fillSlots(pattern, x, y, count, liveCell);
    }
    pattern.left = left;
    pattern.right = right;
    pattern.top = top;
    pattern.bottom = bottom;
}

void setBox(Pattern& pattern, long long x, long long y, long long width, long long height) {
    pattern.boxed = true;
    pattern.boxLeft = x;
    pattern.boxTop = y;
    pattern.boxWidth = width;
    pattern.boxHeight = height;
}

void copyRectangleRow(const Pattern& pattern, long long y, char* out) {
    const char* const row = slotRow(pattern, y);
    const long long width = pattern.right - pattern.left + 1;
    const long long start = slot(pattern.left, pattern.slotCols);
    const long long first = width < pattern.slotCols - start ? width : pattern.slotCols - start;
    std::memcpy(out, row + start, static_cast<std::size_t>(first));
    std::memcpy(out + first, row, static_cast<std::size_t>(width - first));
}
