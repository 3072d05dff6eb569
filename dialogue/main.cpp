// Conway's Game of Life on a small bounded board, played at a text console.

#include <cstdlib>
#include <ctime>

#include "board/grid.h"
#include "board/render.h"
#include "dialogue/menus.h"
#include "dialogue/options.h"
#include "dialogue/play.h"
#include "io/console.h"
#include "io/input.h"
#include "io/instream.h"
#include "io/interrupt.h"
#include "io/output.h"

namespace {

// The run state: the current board, the board as set up, their size, and
// the rule each of them plays. The grids are static: at a million cells each
// they would overflow the stack, and left without an initializer, so that
// they take no room in the program's file.
struct RunState {
    Board board;
    Board savedBoard;
    int numRows;
    int numCols;
    Rule rule;
    Rule savedRule;
};

RunState run;

// Carries out one main-menu choice other than Stop on the run state.
void runChoice(int choice) {
    BoardRow* const board = run.board;
    const int numRows = run.numRows;
    const int numCols = run.numCols;
    switch (choice) {
        case playChoice:
            playGame(board, numRows, numCols, run.rule, getNumTurns());
            break;
        case restartChoice:
            restartGame(board, run.savedBoard, numRows, numCols, run.rule, run.savedRule);
            break;
        case displayChoice:
            displayBoard(board, numRows, numCols);
            displayStats(board, numRows, numCols);
            pauseForInput();
            break;
        case newBoardChoice:
            setUpBoard(board, run.savedBoard, run.numRows, run.numCols, run.rule, run.savedRule,
                       nullptr);
            break;
        default:
            animateGame(board, numRows, numCols, run.rule, animationTurns);
            break;
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    watchOutput();
    watchInput();
    const char* boardFile = nullptr;
    const int status = handleArguments(argc, argv, boardFile);
    if (status != startTheGame) {
        return status;
    }
    setUpConsole();

    catchInterrupts();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    printIntro();
    run.rule = conwayRule;
    run.savedRule = conwayRule;
    setUpBoard(run.board, run.savedBoard, run.numRows, run.numCols, run.rule, run.savedRule,
               boardFile);

    for (int choice = mainMenu(); choice != stopChoice; choice = mainMenu()) {
        // Until the menu comes back, a Ctrl-C cancels what the choice started.
        beginStep();
        runChoice(choice);
        if (endStep()) {
            dropTypedAhead();
            endOpenLine();
        }
    }
    return 0;
}
