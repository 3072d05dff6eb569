// The options that write a board: --save FILE in the game, and --generations
// N with --output FILE for a run without the menus, both with --format.
// Their values are read here, and everything they need is checked before
// anything runs: a wrong command line gives status 2, a file that cannot be
// written status 1.
#pragma once

#include <string>

#include "formats/written.h"

// The most generations a run without the menus plays.
constexpr long long mostGenerations = 1000000000000LL;

// What the options that write a board ask for.
struct RunOptions {
    std::string save;                           // --save FILE, or empty
    long long generations = -1;                 // --generations N, or -1 for the game
    std::string output;                         // --output FILE, or empty for standard output
    bool outputGiven = false;                   // --output, - included
    std::string formatName;                     // --format NAME, or empty
    WrittenFormat format = WrittenFormat::rle;  // decided by checkRunOptions
};

// Whether argument is one of these options, with its value after '=' or to come.
bool isRunOption(const std::string& argument);

// Takes the option at argv[at] and its value, in the next argument (at then moves past it) or
// after '='; returns an empty text, or why the command line is wrong.
std::string takeRunOption(int argc, const char* const* argv, int& at);

// After the whole command line: settles the format, and returns an empty text, or why the
// options do not go together. fit is --size fit, cells a --cells given, file a board FILE.
std::string checkRunOptions(bool fit, bool cells, bool file);

// What the command line asked for.
const RunOptions& runOptions();

// Whether the run writes its board to standard output.
bool writesToStandardOutput();

// The file the run writes, shown as messages show it.
std::string writtenName();

// Checks that the file the run writes may be written, before anything runs; true, or false
// after saying why in one line on standard error.
bool mayWriteRunFile();
