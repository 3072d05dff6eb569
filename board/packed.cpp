/*
 * Packs the framed board into one shared static PackedBoard, steps it there and unpacks it once,
 * so calls must not overlap.
 */
#include "board/packed.h"

#include "board/packedboard.h"
#include "board/packedstep.h"

namespace {

// Static, as it holds a board of a million cells twice over.
PackedBoard packed;

}  // namespace

PackedRun playPacked(BoardRow* board, int numRows, int numCols, const Rule& rule,
                     long long generations, bool (*stopped)()) {
    packBoard(packed, board, numRows, numCols, rule);
    PackedRun run{0, -1};
    while (run.played < generations && !stopped()) {
        if (!packedGeneration(packed)) {
            // Taken before played jumps to the end: if the fifth generation changes nothing,
            // stillFrom is 4.
            run.stillFrom = run.played;
            run.played = generations;
        } else {
            ++run.played;
        }
    }
    unpackBoard(packed, board);
    drawBorder(board, numRows, numCols);
    return run;
}
