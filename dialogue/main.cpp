// Conway's Game of Life on a small bounded board, played at a text console.

#include <cstdlib>
#include <ctime>

#include "board/grid.h"
#include "board/render.h"
#include "dialogue/batch.h"
#include "dialogue/menus.h"
#include "dialogue/options.h"
#include "dialogue/play.h"
#include "dialogue/runoptions.h"
#include "dialogue/saving.h"
#include "io/answers.h"
#include "io/console.h"
#include "io/ending.h"
#include "io/interrupt.h"
#include "io/output.h"
#include "io/stdinbuffer.h"

namespace {

// The run state: the current board, the board as set up, their size, the
// rule each of them plays, and the board's generations since it was set up.
// The grids are static: at a million cells each they would overflow the
// stack, and left without an initializer, so that they take no room in the
// program's file.
struct RunState {
    Board board;
    Board savedBoard;
    int numRows;
    int numCols;
    Rule rule;
    Rule savedRule;
    long long generation;
};

RunState run;

// Carries out one main-menu choice other than Stop on the run state.
void runChoice(int choice) {
    BoardRow* const board = run.board;
    const int numRows = run.numRows;
    const int numCols = run.numCols;
    switch (choice) {
        case playChoice:
            run.generation += playGame(board, numRows, numCols, run.rule, getNumTurns());
            break;
        case restartChoice:
            restartGame(board, run.savedBoard, numRows, numCols, run.rule, run.savedRule);
            run.generation = 0;
            break;
        case displayChoice:
            displayBoard(board, numRows, numCols);
            displayStats(board, numRows, numCols);
            pauseForInput();
            break;
        case newBoardChoice:
            setUpBoard(board, run.savedBoard, run.numRows, run.numCols, run.rule, run.savedRule,
                       nullptr);
            run.generation = stepCancelled() ? run.generation : 0;
            break;
        default:
            run.generation += animateGame(board, numRows, numCols, run.rule, animationTurns);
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
    if (runOptions().generations >= 0) {
        return runWithoutMenus(boardFile);
    }
    if (!mayWriteRunFile()) {
        return 1;
    }
    setUpConsole();

    if (!runOptions().save.empty()) {
        saveAtEnd(run.board, &run.numRows, &run.numCols, &run.rule, &run.generation);
    }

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
    return runEnding() ? 0 : 1;
}
