#include "dialogue/options.h"

#include <iostream>
#include <string>

#include "dialogue/unicode.h"
#include "sources/messages.h"

#ifndef LIFE_VERSION
#define LIFE_VERSION "unknown"
#endif

namespace {

// Kept in step with SYNOPSIS and OPTIONS in the manual page.
const char* const usage =
    "Usage: life [--help | --version] [[--] FILE]\n"
    "Plays Conway's Game of Life on a small bounded board at a text console.\n"
    "Set up a board (typed in, loaded from a board file, built in or random),\n"
    "then play it a generation at a time, restart it or animate it. Every answer\n"
    "is read from standard input and the game is written to standard output.\n"
    "\n"
    "  FILE           start with the board in FILE (.txt, .rle, .cells, .lif)\n"
    "  --             the next argument is FILE, even if it begins with -\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "The manual: man 6 life\n";

// The status of a command line that was used wrongly, as most Unix programs give it.
constexpr int usageError = 2;

int refuse(const std::string& what) {
    std::cerr << "life: " << what << "; try 'life --help'" << std::endl;
    return usageError;
}

}  // namespace

int handleArguments(int argc, const char* const* argv, const char*& boardFile) {
    bool help = false;
    bool version = false;
    bool options = true;  // until "--"
    boardFile = nullptr;
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (options && argument == "--") {
            options = false;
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
    return startTheGame;
}
