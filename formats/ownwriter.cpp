/*
 * Builds the file's text in one string, reading the interior from index 1 so the frame stays out.
 */
#include "formats/ownwriter.h"

#include "formats/ownformat.h"

std::string ownFormatText(const BoardRow* board, int numRows, int numCols) {
    std::string text = std::to_string(numRows) + " " + std::to_string(numCols) + "\n";
    // A row takes numCols characters plus its line end.
    text.reserve(text.size() + static_cast<std::size_t>(numRows) * (numCols + 1));
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            text += board[r][c] == deadCell ? fileDeadCell : board[r][c];
        }
        text += '\n';
    }
    return text;
}
