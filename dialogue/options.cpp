#include "dialogue/options.h"

#include <iostream>
#include <string>

#include "board/cellmode.h"
#include "board/fit.h"
#include "board/grid.h"
#include "board/limits.h"
#include "board/runrule.h"
#include "board/textlines.h"
#include "board/windowsize.h"
#include "dialogue/ruleoption.h"
#include "dialogue/runoptions.h"
#include "dialogue/usage.h"
#include "formats/messages.h"
#include "io/unicode.h"
#include "sources/keyboard.h"

#ifndef LIFE_VERSION
#define LIFE_VERSION "unknown"
#endif

namespace {

// The status of a command line that was used wrongly, as most Unix programs give it.
constexpr int usageError = 2;

int refuse(const std::string& what) {
    std::cerr << "life: " << what << "; try 'life --help'" << std::endl;
    return usageError;
}

// What the command line asks for, as far as it has been read.
struct Request {
    bool help = false;
    bool version = false;
    bool fit = false;  // --size fit
    int rows = 0;      // as the last --size ROWSxCOLS gives them
    int cols = 0;
    CellMode cells = CellMode::chars;
    bool cellsGiven = false;
    bool ruled = false;  // --rule, and its counts
    Rule rule = conwayRule;
    bool wrap = false;
};

// Takes the count from leastSetSize to largestSetSize at text[at] on, leading zeros and all.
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

// Takes the value of --size: fit, or ROWSxCOLS.
bool takeSize(const std::string& value, Request& request) {
    request.fit = value == "fit";
    return request.fit || readSize(value, request.rows, request.cols);
}

// Takes the value of --cells.
bool takeCells(const std::string& value, Request& request) {
    if (value == "chars" || value == "braille") {
        request.cells = value == "chars" ? CellMode::chars : CellMode::braille;
        request.cellsGiven = true;
        return true;
    }
    return false;
}

// True if argument is the option name, as name VALUE or name=VALUE.
bool isValued(const std::string& argument, const std::string& name) {
    return argument == name || argument.rfind(name + "=", 0) == 0;
}

// Takes the value of --rule; false, setting why, if it is no rule.
bool takeRule(const std::string& value, Request& request, std::string& why) {
    request.ruled = readRuleOption(value, request.rule, why);
    return request.ruled;
}

// Takes --size, --cells or --rule with its value, in the next argument (at
// then moves past it) or after '='; returns 0 or the status of a refusal.
int takeValued(const std::string& argument, int argc, const char* const* argv, int& at,
               Request& request) {
    const bool size = isValued(argument, "--size");
    const bool rule = isValued(argument, "--rule");
    const std::string allowed = size ? "--size takes ROWSxCOLS, each from " +
                                           std::to_string(leastSetSize) + " to " +
                                           std::to_string(largestSetSize)
                                : rule ? "--rule takes a rule such as B36/S23 or HighLife"
                                       : "--cells takes chars or braille";
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos && at + 1 == argc) {
        return refuse(allowed + ", and none is given");
    }
    const std::string value =
        equals == std::string::npos ? std::string(argv[++at]) : argument.substr(equals + 1);
    std::string why;
    if (rule) {
        return takeRule(value, request, why) ? 0 : refuse("--rule takes " + why);
    }
    const bool taken = size ? takeSize(value, request) : takeCells(value, request);
    return taken ? 0 : refuse(allowed + ", not '" + shownText(value) + "'");
}

// Sets rows and cols to the largest board the window shows whole, in the
// cell mode already set; returns startTheGame, or the status of a refusal.
int fitToWindow(int& rows, int& cols) {
    WindowSize window;
    const WindowFound found = readWindow(window, true);
    if (found != WindowFound::known) {
        std::cerr << "life: --size fit takes the size of the window, and "
                  << (found == WindowFound::noTerminal ? "no standard stream is a terminal"
                                                       : "the terminal does not give it")
                  << std::endl;
        return usageError;
    }
    fitWindow(window, rows, cols);
    if (rows >= leastSetSize && cols >= leastSetSize) {
        return startTheGame;
    }
    // The board's size is kept on one line, as a name is.
    std::cerr << messageLines(
                     "life: --size fit: a window of " + counted(window.lines, "line") + " by " +
                         counted(window.columns, "column") + " is too small for a board of ",
                     boardSizeText(leastSetSize, leastSetSize),
                     ", which takes " + std::to_string(boardLines(leastSetSize)) + " lines by " +
                         std::to_string(boardColumns(leastSetSize) +
                                        (window.lastColumnWraps ? 1 : 0)) +
                         " columns")
              << std::endl;
    return usageError;
}

// Answers --help, or else --version; returns the status to exit with.
int answer(const Request& request) {
    if (request.help) {
        std::cout << usage() << std::flush;
    } else {
        std::cout << "life " << LIFE_VERSION << std::endl;
    }
    return 0;
}

// Carries out a command line read whole: answers --help or --version, or sets up the run as
// it asks; returns startTheGame, or the status to exit with.
int carryOut(Request& request, bool fileNamed) {
    if (request.help || request.version) {
        return answer(request);
    }
    const std::string conflict = checkRunOptions(request.fit, request.cellsGiven, fileNamed);
    if (!conflict.empty()) {
        return refuse(conflict);
    }
    setCellMode(request.cells);
    if (request.fit && fitToWindow(request.rows, request.cols) != startTheGame) {
        return usageError;
    }
    setRunSize(request.rows, request.cols);
    if (request.ruled) {
        setRunRule(request.rule);
    }
    setRunWraps(request.wrap);
    return startTheGame;
}

}  // namespace

int handleArguments(int argc, const char* const* argv, const char*& boardFile) {
    Request request;
    bool options = true;  // until "--"
    boardFile = nullptr;
    for (int at = 1; at < argc; ++at) {
        const std::string argument = argv[at];
        if (options && argument == "--") {
            options = false;
        } else if (options && (isValued(argument, "--size") || isValued(argument, "--cells") ||
                               isValued(argument, "--rule"))) {
            const int status = takeValued(argument, argc, argv, at, request);
            if (status != 0) {
                return status;
            }
        } else if (options && isRunOption(argument)) {
            const std::string problem = takeRunOption(argc, argv, at);
            if (!problem.empty()) {
                return refuse(problem);
            }
        } else if (options && argument == "--wrap") {
            request.wrap = true;
        } else if (options && (argument == "--help" || argument == "-h")) {
            request.help = true;
        } else if (options && (argument == "--version" || argument == "-V")) {
            request.version = true;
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
    return carryOut(request, boardFile != nullptr);
}
