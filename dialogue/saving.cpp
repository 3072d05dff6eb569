/*
 * Arranges for the board to be written as it stands when the program ends. saveAtEnd keeps only
 * pointers and registers save, so what they point to must live until then, and later changes to it
 * are what gets written. The format and the file come from runOptions, which must be settled
 * before save runs.
 */
#include "dialogue/saving.h"

#include <iostream>
#include <string>

#include "board/lifelike.h"
#include "dialogue/runoptions.h"
#include "formats/written.h"
#include "io/ending.h"
#include "sources/filewrite.h"

namespace {

// The run state that is written, as main keeps it.
struct Saved {
    const BoardRow* board;
    const int* numRows;
    const int* numCols;
    const Rule* rule;
    const long long* generation;
};
Saved saved{};

bool save() {
    const int numRows = *saved.numRows;
    const int numCols = *saved.numCols;
    if (numRows == 0) {
        return true;
    }
    const Rule& rule = *saved.rule;
    std::string problem;
    // Asked before the file is opened for writing, so a board the format cannot hold leaves an
    // existing file as it was.
    if (!formatHolds(runOptions().format, saved.board, numRows, numCols, rule, problem)) {
        std::cerr << "life: " << writtenName() << ": cannot write " << problem << std::endl;
        return false;
    }
    const std::string text =
        writtenBoard(runOptions().format, saved.board, numRows, numCols, rule, *saved.generation);
    if (writeFileWhole(runOptions().save, text, problem) != FileWrite::written) {
        std::cerr << "life: cannot write " << writtenName() << ": " << problem << std::endl;
        return false;
    }
    return true;
}

}  // namespace

void saveAtEnd(const BoardRow* board, const int* numRows, const int* numCols, const Rule* rule,
               const long long* generation) {
    saved = Saved{board, numRows, numCols, rule, generation};
    setEnding(save);
}
