// libFuzzer target: arbitrary bytes as the contents of a board data file.
//
// The reader must either load a board that fits the grid, or refuse and
// leave the board and its counts exactly as they were. A loaded board must
// also survive framing, printing and a generation.

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <string>

#include "board/generation.h"
#include "board/render.h"
#include "formats/memorybytes.h"
#include "sources/filebytes.h"
#include "tests/test_util.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static NullBuffer discard;
    static bool quiet = (std::cout.rdbuf(&discard), true);
    (void)quiet;

    // Static, and only the largest board this run allows and a margin
    // filled and checked: the rest of a grid of a million cells is never
    // touched, so a run costs what its board does.
    static Board board;
    static Board before;
    fillGrid(board, '#');
    copyGrid(before, board);
    int numRows = -1;
    int numCols = -1;
    std::string problem;
    Rule rule = conwayRule;
    // Read as the program reads a file: its bytes in blocks, then decoded and read.
    MemoryBytes bytes{reinterpret_cast<const char*>(data), size, 0, 0, false};

    if (readBoardFile(readMemory, &bytes, board, numRows, numCols, rule, problem) !=
        FileRead::loaded) {
        if (problem.empty() || numRows != -1 || numCols != -1 || !sameGrid(board, before)) {
            std::abort();
        }
        return 0;
    }
    if (numRows < 1 || numRows > defaultBoardRows || numCols < 1 || numCols > defaultBoardCols) {
        std::abort();
    }
    // Nothing outside the interior may have been written.
    for (int r = 0; r < checkedRows(); ++r) {
        for (int c = 0; c < checkedCols(); ++c) {
            const bool inside = r >= 1 && r <= numRows && c >= 1 && c <= numCols;
            if (!inside && board[r][c] != '#') {
                std::abort();
            }
        }
    }
    drawBorder(board, numRows, numCols);
    displayBoard(board, numRows, numCols);
    displayStats(board, numRows, numCols);
    // Under the file's own rule and edges, as the game plays it.
    nextGeneration(board, numRows, numCols, rule);
    return 0;
}
