// The command line. The game takes no arguments; --help and --version are
// answered and the program ends, and anything else is refused.
#pragma once

// What main does after the command line: start the game, or end at once.
constexpr int startTheGame = -1;

// Answers the command line; returns startTheGame, or the status to exit with.
int handleArguments(int argc, const char* const* argv);
