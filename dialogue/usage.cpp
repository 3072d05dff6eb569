/*
 * Puts the help text together as one string and returns it, printing nothing. The limits from the
 * included headers are turned into digits while the text is built, so a changed constant shows in
 * the help without an edit here. Board sizes go through boardSizeText, which other callers can use
 * to word a size in the same way.
 */
#include "dialogue/usage.h"

#include "board/cellmode.h"
#include "board/fit.h"
#include "board/grid.h"
#include "board/limits.h"
#include "sources/keyboard.h"

// Rows come first, as in ROWSxCOLS, but the blanks round the x make this a form for reading, not
// the spelling that --size shows.
std::string boardSizeText(int rows, int cols) {
    return std::to_string(rows) + " x " + std::to_string(cols);
}

// The line breaks are fixed while the numbers are not: a limit with more digits makes its line
// longer, and nothing wraps it again. Descriptions start after 20 columns, and an option too long
// for that, such as -g, --generations N, has a line to itself. The bound 10^12 is typed out, so it
// has to be changed together with mostGenerations.
std::string usage() {
    // Neighbouring literals join by themselves, but each number must become a std::string before
    // the + beside it. A bare integer added to the first literal would move its pointer instead of
    // adding digits.
    return "Usage: life [--help | --version] [--size ROWSxCOLS | --size fit]\n"
           "            [--cells chars | --cells braille] [--rule RULE] [--wrap]\n"
           "            [--save FILE] [[--] FILE]\n"
           "       life --generations N [--size ROWSxCOLS] [--rule RULE] [--wrap]\n"
           "            [--output FILE] [--format rle|cells|board] [--] FILE\n"
           "Plays Conway's Game of Life, or another Life-like rule, on a bounded board\n"
           "at a text console.\n"
           "Set up a board (typed in, loaded from a board file, built in or random),\n"
           "then play it a generation at a time, restart it or animate it. Every answer\n"
           "is read from standard input and the game is written to standard output.\n"
           "\n"
           "  FILE              start with the board in FILE (.txt, .rle, .cells, .lif)\n"
           "  --size ROWSxCOLS  boards of up to ROWS rows and COLS columns, each from\n"
           "                    " +
           std::to_string(leastSetSize) + " to " + std::to_string(largestSetSize) +
           " (without it, " + boardSizeText(maxRows, maxCols) + " typed in, " +
           boardSizeText(defaultBoardRows, defaultBoardCols) +
           " from a\n"
           "                    file); random boards, and patterns along a side their\n"
           "                    plane leaves open, are then ROWS x COLS\n"
           "  --size fit        the largest board the window shows whole on every screen,\n"
           "                    Animate's included: its lines - " +
           std::to_string(linesBesideCells) + " rows by its columns - " +
           std::to_string(columnsBesideCells) +
           "\n"
           "  --cells braille   a braille character shows " +
           std::to_string(brailleBlockRows) + " rows by " + std::to_string(brailleBlockCols) +
           " columns of cells\n"
           "  --cells chars     a character shows one cell, * or blank (the default)\n"
           "  --rule RULE       every board plays RULE, over a file's own: B36/S23,\n"
           "                    23/36 or a name such as HighLife (without it, a file's\n"
           "                    rule, or else Conway's B3/S23)\n"
           "  --wrap            every board wraps: its opposite edges are neighbours\n"
           "  --save FILE       write the board to FILE as the game ends: at Stop, at the\n"
           "                    end of input or at a Ctrl-C at the main menu\n"
           "  -g, --generations N\n"
           "                    no menus: play FILE's board (- for standard input) N\n"
           "                    generations on, 0 to 10^12, and write it as RLE to\n"
           "                    standard output\n"
           "  -o, --output FILE write the board of --generations to FILE instead\n"
           "  --format NAME     rle, cells or board: the format written (without it, as\n"
           "                    FILE's extension says: .rle, .cells, .txt or none)\n"
           "  --                the next argument is FILE, even if it begins with -\n"
           "  -h, --help        show this help and exit\n"
           "  -V, --version     show the version and exit\n"
           "\n"
           "The manual: man 6 life\n";
}
