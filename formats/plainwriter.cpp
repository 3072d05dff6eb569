/*
 * Builds the text in one string, a '!' line first, then the interior from index 1.
 */
#include "formats/plainwriter.h"

#include "formats/writtenby.h"

std::string plaintextText(const BoardRow* board, int numRows, int numCols, long long generation) {
    std::string text = "!" + writtenBy(generation) + "\n";
    text.reserve(text.size() + static_cast<std::size_t>(numRows) * (numCols + 1));
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            // Anything but liveCell becomes '.', so inert characters would be lost.
            text += board[r][c] == liveCell ? 'O' : '.';
        }
        text += '\n';
    }
    return text;
}
