// The command line. With no arguments the game starts with the set-up menu;
// with the name of a board file it starts with that file's board. --help and
// --version are answered and the program ends; --size sets the board size
// this run allows, given or as large as the window shows whole; --cells sets
// how boards are shown; --rule and --wrap the rule and edges of every board;
// --save, --generations, --output and --format are read as runoptions.h
// says; anything else is refused.
#pragma once

// What main does after the command line: start the game, or end at once.
constexpr int startTheGame = -1;

// Answers the command line; returns startTheGame, with boardFile set to the file named or null,
// or the status to exit with.
int handleArguments(int argc, const char* const* argv, const char*& boardFile);
