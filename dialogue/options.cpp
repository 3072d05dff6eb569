#include "dialogue/options.h"

#include <iostream>
#include <string>

#include "sources/text.h"

#ifndef LIFE_VERSION
#define LIFE_VERSION "unknown"
#endif

namespace {

// Kept in step with OPTIONS in the manual page.
const char* const usage =
    "Usage: life [--help | --version]\n"
    "Plays Conway's Game of Life on a small bounded board at a text console.\n"
    "Set up a board (typed in, loaded from a board file, built in or random),\n"
    "then play it a generation at a time, restart it or animate it. Every answer\n"
    "is read from standard input and the game is written to standard output.\n"
    "\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "\n"
    "The game itself takes no arguments. The manual: man 6 life\n";

// The status of a command line that was used wrongly, as most Unix programs give it.
constexpr int usageError = 2;

}  // namespace

int handleArguments(int argc, const char* const* argv) {
    bool help = false;
    bool version = false;
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (argument == "--help" || argument == "-h") {
            help = true;
        } else if (argument == "--version" || argument == "-V") {
            version = true;
        } else {
            std::cerr << "life: unknown argument '" << shownText(argument) << "'; try 'life --help'"
                      << std::endl;
            return usageError;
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
