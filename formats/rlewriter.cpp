#include "formats/rlewriter.h"

#include "formats/writtenby.h"

namespace {

// The lines of an RLE file's pattern, each item kept whole on one line.
struct RleLines {
    std::string text;
    std::size_t lineLength = 0;
};

void addItem(RleLines& lines, long long count, char tag) {
    const std::string item = (count > 1 ? std::to_string(count) : std::string()) + tag;
    if (lines.lineLength + item.size() > rleLineLimit) {
        lines.text += '\n';
        lines.lineLength = 0;
    }
    lines.text += item;
    lines.lineLength += item.size();
}

// ":P43,23" for a bounded board, ":T43,23" for a torus, and ":T43,0" or ":T0,23" where only
// the left and right or only the top and bottom edges meet.
std::string planeText(int numRows, int numCols, const Rule& rule) {
    if (!rule.wrapTopBottom && !rule.wrapLeftRight) {
        return ":P" + std::to_string(numCols) + "," + std::to_string(numRows);
    }
    return ":T" + std::to_string(rule.wrapLeftRight ? numCols : 0) + "," +
           std::to_string(rule.wrapTopBottom ? numRows : 0);
}

// Adds row's runs up to its last live cell, after the row ends still owed, and settles them.
void addRow(RleLines& lines, const char* row, int numCols, long long& rowEnds) {
    int dead = 0;  // the dead cells since the last live run
    for (int c = 1; c <= numCols; ++c) {
        if (row[c] != liveCell) {
            ++dead;
            continue;
        }
        int run = 1;
        while (c + run <= numCols && row[c + run] == liveCell) {
            ++run;
        }
        if (rowEnds > 0) {
            addItem(lines, rowEnds, '$');
            rowEnds = 0;
        }
        if (dead > 0) {
            addItem(lines, dead, 'b');
        }
        addItem(lines, run, 'o');
        dead = 0;
        c += run - 1;
    }
}

}  // namespace

std::string rleText(const BoardRow* board, int numRows, int numCols, const Rule& rule,
                    long long generation) {
    RleLines lines;
    long long rowEnds = 0;
    for (int r = 1; r <= numRows; ++r) {
        addRow(lines, board[r], numCols, rowEnds);
        ++rowEnds;
    }
    addItem(lines, 1, '!');
    return "#C " + writtenBy(generation) + "\nx = " + std::to_string(numCols) +
           ", y = " + std::to_string(numRows) + ", rule = " + ruleText(rule) +
           planeText(numRows, numCols, rule) + "\n" + lines.text + "\n";
}
