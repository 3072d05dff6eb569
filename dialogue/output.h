// Standard output, watched: a write that fails ends the program at once.
//
// A game written to a full disk, or to a device that refuses it, must not
// run on and end with status 0 as if it had been shown. Every write to
// std::cout passes through a buffer that writes it out at each flush and,
// when the system refuses it, says so in one line on standard error and
// exits with status 1. (A closed pipe ends the program by SIGPIPE before
// that, as for any tool.)
#pragma once

// Watches std::cout from now on.
void watchOutput();

// Ends the line that the program's own output left open, if it did, so that
// what comes next starts at the left margin.
void endOpenLine();
