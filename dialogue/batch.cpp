#include "dialogue/batch.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "board/grid.h"
#include "board/lifelike.h"
#include "board/playgenerations.h"
#include "dialogue/progress.h"
#include "dialogue/runoptions.h"
#include "formats/messages.h"
#include "formats/written.h"
#include "io/interrupt.h"
#include "sources/datafile.h"
#include "sources/filebytes.h"
#include "sources/filewrite.h"

namespace {

// The status of a run whose file could not be read or written.
constexpr int fileFailed = 1;

// A slice of generations is doubled while it takes less than this, so that
// the progress line is drawn on time whatever a generation costs.
constexpr double sliceSeconds = 0.02;
constexpr long long longestSlice = 1LL << 30U;

// The board the run plays, static for its size.
Board board;

// Loads the board of file onto the run's board; false after saying why on standard error.
bool load(const std::string& file, int& numRows, int& numCols) {
    std::string problem;
    const FileRead read =
        file == "-" ? readBoardFile(readStreamBlock, &std::cin, board, numRows, numCols, problem)
                    : openBoard(file, board, numRows, numCols, problem);
    const std::string name = file == "-" ? std::string("on standard input") : shownText(file);
    switch (read) {
        case FileRead::loaded:
            drawBorder(board, numRows, numCols);
            return true;
        case FileRead::notOpened:
            std::cerr << "life: The file " << name << " could not be opened: " << problem << "."
                      << std::endl;
            return false;
        case FileRead::refused:
            std::cerr << "life: The file " << name << " " << problem << "." << std::endl;
            return false;
        case FileRead::cancelled:
            break;
    }
    std::cerr << "life: stopped by Ctrl-C while the board was read; nothing written" << std::endl;
    endByInterrupt();
}

// Plays the run's generations, a slice at a time, showing its progress; returns those played.
long long play(int numRows, int numCols, const Rule& rule, Progress& progress) {
    const long long total = runOptions().generations;
    long long played = 0;
    for (long long slice = 1; played < total && !stepCancelled();) {
        const double before = secondsSoFar(progress);
        const long long next = slice < total - played ? slice : total - played;
        played += playGenerations(board, numRows, numCols, rule, next, stepCancelled);
        if (secondsSoFar(progress) - before < sliceSeconds && slice < longestSlice) {
            slice *= 2;
        }
        showProgress(progress, played);
    }
    clearProgress(progress);
    return played;
}

// Says where a Ctrl-C stopped the run, and ends the program by it.
[[noreturn]] void stopped(long long played) {
    std::cerr << "life: stopped by Ctrl-C at generation " << played << " of "
              << runOptions().generations << "; nothing written" << std::endl;
    endByInterrupt();
}

int liveCount(int numRows, int numCols) {
    int live = 0;
    for (int r = 1; r <= numRows; ++r) {
        for (int c = 1; c <= numCols; ++c) {
            live += board[r][c] == liveCell;
        }
    }
    return live;
}

// Writes the board where the run writes it; false after saying why. A Ctrl-C ends the program.
bool write(const std::string& text, long long played) {
    if (writesToStandardOutput()) {
        std::cout << text << std::flush;
        return true;
    }
    std::string problem;
    const FileWrite wrote = writeFileWhole(runOptions().output, text, problem);
    if (wrote == FileWrite::failed) {
        std::cerr << "life: cannot write " << writtenName() << ": " << problem << std::endl;
    } else if (wrote == FileWrite::cancelled) {
        stopped(played);
    }
    return wrote == FileWrite::written;
}

}  // namespace

int runWithoutMenus(const char* boardFile) {
    if (!mayWriteRunFile()) {
        return fileFailed;
    }
    catchInterrupts();
    // The whole run is one step: a Ctrl-C stops it where it stands.
    beginStep();
    int numRows = 0;
    int numCols = 0;
    if (!load(boardFile, numRows, numCols)) {
        return fileFailed;
    }
    // The run plays Conway's rule on dead edges, the only rule a board has yet.
    const Rule& rule = conwayRule;
    std::string problem;
    if (!formatHolds(runOptions().format, board, numRows, numCols, rule, problem)) {
        std::cerr << "life: " << writtenName() << ": cannot write " << problem << std::endl;
        return fileFailed;
    }
    Progress progress{};
    startProgress(progress, runOptions().generations);
    const long long played = play(numRows, numCols, rule, progress);
    if (stepCancelled()) {
        stopped(played);
    }
    if (!write(writtenBoard(runOptions().format, board, numRows, numCols, rule, played), played)) {
        return fileFailed;
    }
    if (progress.terminal) {
        std::ostringstream seconds;
        seconds << std::fixed << std::setprecision(2) << secondsSoFar(progress);
        std::cerr << "life: " << played << " generations played, " << liveCount(numRows, numCols)
                  << " live cells, " << seconds.str() << " s" << std::endl;
    }
    return 0;
}
