/*
 * Chooses a board's file format from a name or a path, tells whether that format can keep the
 * board, and hands the writing to that format's own writer. formatHolds must accept the board
 * before writtenBoard is called, because writtenBoard checks nothing itself and rleText needs an
 * interior of live and dead cells only.
 */
#include "formats/written.h"

#include "formats/messages.h"
#include "formats/ownwriter.h"
#include "formats/plainwriter.h"
#include "formats/rlewriter.h"

namespace {

// How refusals name writing in a format: "as RLE".
const char* inFormat(WrittenFormat format) {
    switch (format) {
        case WrittenFormat::rle:
            return "as RLE";
        case WrittenFormat::plaintext:
            return "as plaintext";
        case WrittenFormat::own:
            break;
    }
    return "in the board format";
}

// True if the interior holds only live and dead cells; otherwise says where the first other is.
bool onlyLiveAndDead(const BoardRow* board, int numRows, int numCols, std::string& where) {
    // Rows and columns count from 1 because the frame takes up index 0; the frame's own characters
    // must not be tested as cells.
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            if (board[r][c] != liveCell && board[r][c] != deadCell) {
                where = describeByte(static_cast<unsigned char>(board[r][c])) + " on row " +
                        std::to_string(r) + ", column " + std::to_string(c);
                return false;
            }
        }
    }
    return true;
}

}  // namespace

// On any other name, format is left as it was.
bool formatNamed(const std::string& name, WrittenFormat& format) {
    if (name == "rle" || name == "cells" || name == "board") {
        format = name == "rle"     ? WrittenFormat::rle
                 : name == "cells" ? WrittenFormat::plaintext
                                   : WrittenFormat::own;
        return true;
    }
    return false;
}

bool formatOfPath(const std::string& path, WrittenFormat& format) {
    // The directories are cut off first so that a dot in one is not taken for the extension:
    // "runs.rle/glider" has none and gives the board format.
    const std::size_t slash = path.find_last_of("/\\");
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    // A name that begins with its only dot, such as .board, has no extension.
    const std::size_t dot = name.rfind('.');
    // A missing extension counts as txt, but a name ending in a dot has an empty one, which is
    // refused.
    std::string extension = dot == std::string::npos || dot == 0 ? "txt" : name.substr(dot + 1);
    for (char& ch : extension) {
        ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
    }
    if (extension == "txt") {
        format = WrittenFormat::own;
        return true;
    }
    // The other two extensions are the names --format takes.
    return (extension == "rle" || extension == "cells") && formatNamed(extension, format);
}

bool formatHolds(WrittenFormat format, const BoardRow* board, int numRows, int numCols,
                 const Rule& rule, std::string& problem) {
    std::string where;
    // The board format skips the cell scan, as it keeps other characters too; where is filled only
    // when the scan fails.
    if (format != WrittenFormat::own && !onlyLiveAndDead(board, numRows, numCols, where)) {
        problem = std::string("the board ") + inFormat(format) +
                  ": it holds a character other than a live or a dead cell, " + where +
                  ", which only the board format (.txt) keeps";
        return false;
    }
    // Only the RLE writer is given the rule, so in the other formats any other rule or wrapping
    // edge would be lost without a word.
    if (format != WrittenFormat::rle && !isPlainConway(rule)) {
        problem = std::string("the board ") + inFormat(format) + ": its rule " + ruleText(rule) +
                  (rule.wrapTopBottom || rule.wrapLeftRight ? " on wrapping edges" : "") +
                  " is not Conway's on dead edges, which only RLE (.rle) keeps";
        return false;
    }
    return true;
}

std::string writtenBoard(WrittenFormat format, const BoardRow* board, int numRows, int numCols,
                         const Rule& rule, long long generation) {
    switch (format) {
        case WrittenFormat::rle:
            return rleText(board, numRows, numCols, rule, generation);
        case WrittenFormat::plaintext:
            return plaintextText(board, numRows, numCols, generation);
        case WrittenFormat::own:
            break;
    }
    // The board format's writer is given neither rule nor generation.
    return ownFormatText(board, numRows, numCols);
}
