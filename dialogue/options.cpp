#include "dialogue/options.h"

#include <iostream>
#include <string>

#include "board/limits.h"
#include "dialogue/unicode.h"
#include "sources/messages.h"

#ifndef LIFE_VERSION
#define LIFE_VERSION "unknown"
#endif

namespace {

// Kept in step with SYNOPSIS and OPTIONS in the manual page.
const char* const usage =
    "Usage: life [--help | --version] [--size ROWSxCOLS] [[--] FILE]\n"
    "Plays Conway's Game of Life on a small bounded board at a text console.\n"
    "Set up a board (typed in, loaded from a board file, built in or random),\n"
    "then play it a generation at a time, restart it or animate it. Every answer\n"
    "is read from standard input and the game is written to standard output.\n"
    "\n"
    "  FILE              start with the board in FILE (.txt, .rle, .cells, .lif)\n"
    "  --size ROWSxCOLS  boards of up to ROWS rows and COLS columns, each from\n"
    "                    5 to 1000 (without it, 20 x 40 typed in, 23 x 43 from a\n"
    "                    file); patterns and random boards are then ROWS x COLS\n"
    "  --                the next argument is FILE, even if it begins with -\n"
    "  -h, --help        show this help and exit\n"
    "  -V, --version     show the version and exit\n"
    "\n"
    "The manual: man 6 life\n";

// The status of a command line that was used wrongly, as most Unix programs give it.
constexpr int usageError = 2;

int refuse(const std::string& what) {
    std::cerr << "life: " << what << "; try 'life --help'" << std::endl;
    return usageError;
}

// Takes the count from 5 to 1000 at text[at] on, leading zeros and all.
bool takeSizeCount(const std::string& text, std::size_t& at, int& count) {
    const std::size_t start = at;
    count = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
        // Held just above the largest, so that no count can overflow.
        count = count > largestSetSize ? count : count * 10 + (text[at] - '0');
    }
    return at > start && count >= leastSetSize && count <= largestSetSize;
}

// Reads ROWSxCOLS (or ROWSXCOLS) and nothing more.
bool readSize(const std::string& value, int& rows, int& cols) {
    std::size_t at = 0;
    if (!takeSizeCount(value, at, rows) || at == value.size() ||
        (value[at] != 'x' && value[at] != 'X')) {
        return false;
    }
    ++at;
    return takeSizeCount(value, at, cols) && at == value.size();
}

const char* const sizeAllowed = "--size takes ROWSxCOLS, each from 5 to 1000";

}  // namespace

int handleArguments(int argc, const char* const* argv, const char*& boardFile) {
    bool help = false;
    bool version = false;
    bool options = true;  // until "--"
    boardFile = nullptr;
    int rows = 0;  // as the last --size gives them
    int cols = 0;
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (options && argument == "--") {
            options = false;
        } else if (options && (argument == "--size" || argument.rfind("--size=", 0) == 0)) {
            if (argument == "--size" && at + 1 == argc) {
                return refuse(std::string(sizeAllowed) + ", and none is given");
            }
            const std::string value = argument == "--size" ? argv[++at] : argument.substr(7);
            if (!readSize(value, rows, cols)) {
                return refuse(std::string(sizeAllowed) + ", not '" + shownText(value) + "'");
            }
        } else if (options && (argument == "--help" || argument == "-h")) {
            help = true;
        } else if (options && (argument == "--version" || argument == "-V")) {
            version = true;
        } else if (options && argument.size() > 1 && argument[0] == '-') {
            return refuse("unknown option '" + shownText(argument) + "'");
        } else if (boardFile != nullptr) {
            return refuse("one board file at most, not '" + shownText(boardFile) + "' and '" +
                          shownText(argument) + "'");
        } else {
            // Kept for the whole run, in UTF-8 on every system.
            static std::string file;
            file = argumentText(at, argv[at]);
            boardFile = file.c_str();
        }
    }
    if (help) {
        std::cout << usage << std::flush;
        return 0;
    }
    if (version) {
        std::cout << "life " << LIFE_VERSION << std::endl;
        return 0;
    }
    setRunSize(rows, cols);
    return startTheGame;
}
