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

// Carries out one main-menu choice other than Stop on the run state; generation counts the
// board's generations since it was set up.
void runChoice(int choice, BoardRow* board, BoardRow* savedBoard, int& numRows, int& numCols,
               long long& generation) {
    switch (choice) {
        case playChoice:
            generation += playGame(board, numRows, numCols, getNumTurns());
            break;
        case restartChoice:
            restartGame(board, savedBoard, numRows, numCols);
            generation = 0;
            break;
        case displayChoice:
            displayBoard(board, numRows, numCols);
            displayStats(board, numRows, numCols);
            pauseForInput();
            break;
        case newBoardChoice:
            setUpBoard(board, savedBoard, numRows, numCols, nullptr);
            generation = stepCancelled() ? generation : 0;
            break;
        default:
            generation += animateGame(board, numRows, numCols, animationTurns);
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

    // The run state: the current board, the board as set up, and their size.
    // The grids are static: at a million cells each they would overflow the
    // stack.
    static Board board;
    static Board savedBoard;
    int numRows = 0;
    int numCols = 0;
    long long generation = 0;
    if (!runOptions().save.empty()) {
        saveAtEnd(board, &numRows, &numCols, &generation);
    }

    catchInterrupts();
    std::srand(static_cast<unsigned>(std::time(nullptr)));
    printIntro();
    setUpBoard(board, savedBoard, numRows, numCols, boardFile);

    for (int choice = mainMenu(); choice != stopChoice; choice = mainMenu()) {
        // Until the menu comes back, a Ctrl-C cancels what the choice started.
        beginStep();
        runChoice(choice, board, savedBoard, numRows, numCols, generation);
        if (endStep()) {
            dropTypedAhead();
            endOpenLine();
        }
    }
    return runEnding() ? 0 : 1;
}
