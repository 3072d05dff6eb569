// The program's top-level dialogue: banner, set-up menu, main menu, restart.
#pragma once

#include "board/grid.h"

// Prints the banner, each of its two lines followed by an empty line.
void printIntro();

// Loads boardFile, if not null, or else shows the set-up menu until a source has filled board and
// set the counts, or a Ctrl-C has cancelled the set-up.
void chooseBoard(BoardRow* board, int& numRows, int& numCols, const char* boardFile);

// Sets up a new board, from boardFile if not null, frames and shows it, pauses, and makes it both
// the current and the set-up board; after a Ctrl-C that cancels it, all four stay as they were.
void setUpBoard(BoardRow* board, BoardRow* savedBoard, int& numRows, int& numCols,
                const char* boardFile);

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

// Brings back the board as it was set up.
void restartGame(BoardRow* board, const BoardRow* savedBoard, int numRows, int numCols);
