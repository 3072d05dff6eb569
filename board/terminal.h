// The one warning of a run whose board is wider than the terminal it is
// shown on.
//
// A board of the size --size set may not fit the window: its lines would
// wrap and the board would be unreadable. Before such a board is shown, a
// line on standard error says so, once in the run; the board is shown all
// the same, as output to a file or a pipe needs it whole.
#pragma once

// Before a board of width characters a line is shown: warns if --size set the run's size and
// standard output is a terminal narrower than that, unless it has warned already.
void warnIfNarrower(int width);
