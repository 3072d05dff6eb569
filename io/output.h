// Standard output, watched: a write that fails ends the program at once.
//
// A game written to a full disk, or to a device that refuses it, must not
// run on and end with status 0 as if it had been shown. Every write to
// std::cout passes through a buffer of 64 KiB, on POSIX systems, that writes
// it out at each flush and when it is full (never at a line end, at a
// terminal neither, so a board leaves whole with its statistics line) and,
// when the system refuses it, says so in one line on standard error and
// exits with status 1. (A closed pipe ends the program by SIGPIPE before
// that, as for any tool.)
#pragma once

// Watches std::cout from now on.
void watchOutput();

// After a Ctrl-C that cancelled a step: ends the line, so that the main
// menu starts at the left margin. At a terminal it always writes a line
// end, as a shell does after ^C: the terminal shows ^C after whatever the
// program wrote before it, which may be a line end (in Animate, or at the
// set-up menu), and the program cannot know where. Elsewhere it ends the
// line only where the program's own output left it open (a prompt). "At a
// terminal" is standard input and standard output both terminals, where
// the ^C shows among the program's output: output to a file or a pipe gets
// no line end that only the terminal needed, and neither does a SIGINT
// sent to a program whose answers come from a pipe or a file.
void endOpenLine();
