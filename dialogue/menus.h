// The program's top-level dialogue: banner, set-up menu, main menu, restart.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// Prints the banner, each of its two lines followed by an empty line.
void printIntro();

// Loads boardFile, if not null, or else shows the set-up menu until a source has filled board and
// set the counts and the rule the board plays, or a Ctrl-C has cancelled the set-up.
void chooseBoard(BoardRow* board, int& numRows, int& numCols, Rule& rule, const char* boardFile);

// Sets up a new board, from boardFile if not null, says its rule where it is not Conway's on dead
// edges, frames and shows it, pauses, and makes it both the current and the set-up board, with
// its rule as both boards' rule; after a Ctrl-C that cancels it, all of them stay as they were.
void setUpBoard(BoardRow* board, BoardRow* savedBoard, int& numRows, int& numCols, Rule& rule,
                Rule& savedRule, const char* boardFile);

// The main menu's choices, numbered as the menu shows them.
enum MainChoice {
    playChoice = 1,
    restartChoice,
    displayChoice,
    newBoardChoice,
    animateChoice,
    stopChoice
};

// Shows the main menu until the answer is one of its choices, and returns it.
int mainMenu();

// Brings back the board as it was set up, and its rule.
void restartGame(BoardRow* board, const BoardRow* savedBoard, int numRows, int numCols, Rule& rule,
                 const Rule& savedRule);
