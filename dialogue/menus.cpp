#include "dialogue/menus.h"

#include <iostream>

#include "board/grid.h"
#include "board/render.h"
#include "dialogue/input.h"
#include "dialogue/interrupt.h"
#include "sources/datafile.h"
#include "sources/keyboard.h"
#include "sources/predefined.h"
#include "sources/random.h"

void printIntro() {
    std::cout << "Conway's Game of Life" << std::endl << std::endl;
    std::cout << "This program gives multiple options for Conway's Game of Life." << std::endl
              << std::endl;
}

void chooseBoard(BoardRow* board, int& numRows, int& numCols, const char* boardFile) {
    // A file named on the command line is loaded as choice 2 would load it;
    // if it holds no board, the menu comes as after any refused file.
    if (boardFile != nullptr && loadBoardFrom(boardFile, board, numRows, numCols, "")) {
        return;
    }
    while (!stepCancelled()) {
        std::cout << "You have the following options:" << std::endl;
        std::cout << "[1] Enter New Board via Keyboard" << std::endl;
        std::cout << "[2] Load Board from Data File" << std::endl;
        std::cout << "[3] Use Predefined Board" << std::endl;
        std::cout << "[4] Generate Random Board" << std::endl;
        int choice = 0;
        if (!readInt(choice) || choice < 1 || choice > 4) {
            if (!stepCancelled()) {
                std::cout << "Please enter an option from 1 to 4." << std::endl;
            }
            continue;
        }
        switch (choice) {
            case 1:
                enterBoard(board, numRows, numCols);
                return;
            case 2:
                // A file that holds no board leaves everything as it was;
                // the menu comes back so another file or source can be tried.
                if (loadBoard(board, numRows, numCols)) {
                    return;
                }
                break;
            case 3:
                predefinedBoard(board, numRows, numCols);
                return;
            default:
                randomBoard(board, numRows, numCols);
                return;
        }
    }
}

namespace {

// The board being set up. The sources fill the grid they are given, and a
// set-up that a Ctrl-C cancels must leave the current board and the set-up
// board as they were: the new one is built here and copied in at the end.
Board newBoard;

}  // namespace

void setUpBoard(BoardRow* board, BoardRow* savedBoard, int& numRows, int& numCols,
                const char* boardFile) {
    int newRows = 0;
    int newCols = 0;
    chooseBoard(newBoard, newRows, newCols, boardFile);
    if (stepCancelled()) {
        return;
    }
    drawBorder(newBoard, newRows, newCols);
    displayBoard(newBoard, newRows, newCols);
    displayStats(newBoard, newRows, newCols);
    pauseForInput();
    if (stepCancelled()) {
        return;
    }
    copyBoard(board, newBoard, newRows, newCols);
    copyBoard(savedBoard, newBoard, newRows, newCols);
    numRows = newRows;
    numCols = newCols;
}

int mainMenu() {
    for (;;) {
        std::cout << "Please select an option:" << std::endl;
        std::cout << "[1] Play Conway's Game of Life" << std::endl;
        std::cout << "[2] Restart the Game" << std::endl;
        std::cout << "[3] Display the Current Board" << std::endl;
        std::cout << "[4] Enter a New Board" << std::endl;
        std::cout << "[5] Animate Conway's Game of Life" << std::endl;
        std::cout << "[6] Stop the Program" << std::endl;
        int choice = 0;
        if (readInt(choice) && choice >= 1 && choice <= 6) {
            return choice;
        }
        std::cout << "Please enter an option from 1 to 6." << std::endl;
    }
}

void restartGame(BoardRow* board, const BoardRow* savedBoard, int numRows, int numCols) {
    copyBoard(board, savedBoard, numRows, numCols);
}
