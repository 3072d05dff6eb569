// Playing a board many generations on, with no board shown between them, as a run
// without the menus does.
#pragma once

#include "board/grid.h"
#include "board/lifelike.h"

// Advances the framed board generations times under rule, looking at stopped before each
// generation; returns the generations played, fewer only when stopped() turned true.
long long playGenerations(BoardRow* board, int numRows, int numCols, const Rule& rule,
                          long long generations, bool (*stopped)());
