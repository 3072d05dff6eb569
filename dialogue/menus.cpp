#include "dialogue/menus.h"

#include <iostream>
#include <string>

#include "board/grid.h"
#include "board/render.h"
#include "board/ruleline.h"
#include "board/runrule.h"
#include "io/answers.h"
#include "io/interrupt.h"
#include "sources/datafile.h"
#include "sources/keyboard.h"
#include "sources/predefined.h"
#include "sources/random.h"

namespace {

// The menus' choices, each on a line of its own, and how many there are.
const char* const setUpMenu =
    "You have the following options:\n"
    "[1] Enter New Board via Keyboard\n"
    "[2] Load Board from Data File\n"
    "[3] Use Predefined Board\n"
    "[4] Generate Random Board\n";
constexpr int setUpChoices = 4;
const char* const mainMenuText =
    "Please select an option:\n"
    "[1] Play Conway's Game of Life\n"
    "[2] Restart the Game\n"
    "[3] Display the Current Board\n"
    "[4] Enter a New Board\n"
    "[5] Animate Conway's Game of Life\n"
    "[6] Stop the Program\n";

// What a menu answers to a choice out of its range.
std::string optionComplaint(int choices) {
    return "Please enter an option from 1 to " + std::to_string(choices) + ".";
}

}  // namespace

void printIntro() {
    std::cout << "Conway's Game of Life" << std::endl << std::endl;
    std::cout << "This program gives multiple options for Conway's Game of Life." << std::endl
              << std::endl;
}

namespace {

// Shows the set-up menu, or loads boardFile if not null, until a source has filled board and set
// the counts, and rule where the source is a file.
void chooseSource(BoardRow* board, int& numRows, int& numCols, Rule& rule, const char* boardFile) {
    // A file named on the command line is loaded as choice 2 would load it;
    // if it holds no board, the menu comes as after any refused file.
    if (boardFile != nullptr && loadBoardFrom(boardFile, board, numRows, numCols, rule, "")) {
        return;
    }
    int choice = 0;
    while (askNumber(setUpMenu, 1, setUpChoices, optionComplaint(setUpChoices), choice)) {
        switch (choice) {
            case 1:
                enterBoard(board, numRows, numCols);
                return;
            case 2:
                // A file that holds no board leaves everything as it was;
                // the menu comes back so another file or source can be tried.
                if (loadBoard(board, numRows, numCols, rule)) {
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

}  // namespace

void chooseBoard(BoardRow* board, int& numRows, int& numCols, Rule& rule, const char* boardFile) {
    // Every source but a file plays Conway's rule, and a file its own;
    // --rule and --wrap hold over both.
    Rule sourceRule = conwayRule;
    chooseSource(board, numRows, numCols, sourceRule, boardFile);
    rule = boardRule(sourceRule);
}

namespace {

// The board being set up. The sources fill the grid they are given, and a
// set-up that a Ctrl-C cancels must leave the current board and the set-up
// board as they were: the new one is built here and copied in at the end.
Board newBoard;

}  // namespace

void setUpBoard(BoardRow* board, BoardRow* savedBoard, int& numRows, int& numCols, Rule& rule,
                Rule& savedRule, const char* boardFile) {
    int newRows = 0;
    int newCols = 0;
    Rule newRule = conwayRule;
    chooseBoard(newBoard, newRows, newCols, newRule, boardFile);
    if (stepCancelled()) {
        return;
    }
    const std::string line = ruleLine(newRule, newRows, newCols);
    if (!line.empty()) {
        std::cout << line << std::endl;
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
    rule = newRule;
    savedRule = newRule;
}

int mainMenu() {
    // Nothing is under way at the main menu, so no Ctrl-C cancels this
    // prompt: it ends the program instead.
    int choice = 0;
    askNumber(mainMenuText, 1, stopChoice, optionComplaint(stopChoice), choice);
    return choice;
}

void restartGame(BoardRow* board, const BoardRow* savedBoard, int numRows, int numCols, Rule& rule,
                 const Rule& savedRule) {
    copyBoard(board, savedBoard, numRows, numCols);
    rule = savedRule;
}
