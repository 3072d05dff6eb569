// One generation of a packed board, deciding only the tiles that a change
// in the last generation can reach.
#pragma once

#include "board/packedboard.h"

// Plays one generation of the packed board under its rule and edges, and
// tells whether any cell changed: where none did, every later generation
// is the same board.
bool packedGeneration(PackedBoard& packed);
