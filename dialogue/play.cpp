#include "dialogue/play.h"

#include <iostream>

#include "board/generation.h"
#include "board/render.h"
#include "dialogue/input.h"

void delayFrame() {
    // A volatile counter cannot be folded away, so the delay is the same at
    // every optimisation level.
    volatile double countdown = animationDelay;
    while (countdown > 0) {
        countdown = countdown - 1;
    }
}

int getNumTurns() {
    for (;;) {
        std::cout << "How many turns do you want to play for? ";
        int numTurns = 0;
        if (!readInt(numTurns) || numTurns <= 0) {
            std::cout << "Please enter a positive value." << std::endl;
            continue;
        }
        if (numTurns < confirmThreshold ||
            askYesNo("Are you sure? (y/n) It may take awhile to go through " +
                         std::to_string(numTurns) + " turns. ",
                     "Please enter a y or n.")) {
            return numTurns;
        }
    }
}

void playGame(BoardRow* board, int numRows, int numCols, int numTurns) {
    for (int turn = 0; turn < numTurns; ++turn) {
        displayBoard(board, numRows, numCols);
        displayStats(board, numRows, numCols);
        pauseForInput();
        nextGeneration(board, numRows, numCols);
    }
}

void animateGame(BoardRow* board, int numRows, int numCols, int numTurns) {
    for (int turn = 0; turn < numTurns; ++turn) {
        displayBoard(board, numRows, numCols);
        nextGeneration(board, numRows, numCols);
        std::cout << std::endl << std::endl << std::endl;
        delayFrame();
    }
}
