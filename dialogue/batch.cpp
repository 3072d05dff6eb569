#include "dialogue/batch.h"

#include <iomanip>
#include <iostream>
#include <sstream>
#include <string>

#include "board/grid.h"
#include "board/lifelike.h"
#include "board/packed.h"
#include "board/runrule.h"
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

// The engine looks whether to stop before every generation; the progress
// line, which reads the clock, is offered one look in this many. Even the
// largest board's generation takes microseconds, so it is offered often
// enough to be drawn ten times a second.
constexpr long long looksPerProgress = 256;

// The board the run plays, static for its size.
Board board;

// Loads the board of file onto the run's board, with the rule it plays (the file's, under
// --rule and --wrap); false after saying why on standard error.
bool load(const std::string& file, int& numRows, int& numCols, Rule& rule) {
    std::string problem;
    Rule fileRule = conwayRule;
    const FileRead read = file == "-" ? readBoardFile(readStreamBlock, &std::cin, board, numRows,
                                                      numCols, fileRule, problem)
                                      : openBoard(file, board, numRows, numCols, fileRule, problem);
    const std::string name = file == "-" ? std::string("on standard input") : shownText(file);
    switch (read) {
        case FileRead::loaded:
            drawBorder(board, numRows, numCols);
            rule = boardRule(fileRule);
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

// The progress of the run under way, and the engine's looks so far: the
// look before a generation comes after one fewer were played.
Progress* runProgress = nullptr;
long long looks = 0;

// The engine's look between generations: shows the progress now and then, and stops the run
// once a Ctrl-C has cancelled it.
bool stopOrShow() {
    const long long played = looks++;
    if (played % looksPerProgress == 0) {
        showProgress(*runProgress, played);
    }
    return stepCancelled();
}

// Plays the run's generations, showing its progress.
PackedRun play(int numRows, int numCols, const Rule& rule, Progress& progress) {
    runProgress = &progress;
    looks = 0;
    const PackedRun run =
        playPacked(board, numRows, numCols, rule, runOptions().generations, stopOrShow);
    clearProgress(progress);
    return run;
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
    Rule rule = conwayRule;
    if (!load(boardFile, numRows, numCols, rule)) {
        return fileFailed;
    }
    std::string problem;
    if (!formatHolds(runOptions().format, board, numRows, numCols, rule, problem)) {
        std::cerr << "life: " << writtenName() << ": cannot write " << problem << std::endl;
        return fileFailed;
    }
    Progress progress{};
    startProgress(progress, runOptions().generations);
    const PackedRun run = play(numRows, numCols, rule, progress);
    const long long played = run.played;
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
                  << " live cells, " << seconds.str() << " s";
        if (run.stillFrom >= 0) {
            std::cerr << "; the board stood still from generation " << run.stillFrom;
        }
        std::cerr << std::endl;
    }
    return 0;
}
