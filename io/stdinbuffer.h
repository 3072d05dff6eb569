// Standard input as the prompts read it: waited on, read again after a
// Ctrl-C that cancels nothing, and watched for faults.
//
// std::cin reads through a buffer of this file's own, which
//  - writes out what std::cout holds only before it waits for input, as
//    the C library does: std::cin is not tied to std::cout, which would
//    write out a prompt apart from its line end even where the answer was
//    already read, from a pipe or a file;
//  - waits for input with pselect() where standard input is non-blocking
//    (left so by another program), rather than take "no data yet" as its
//    end;
//  - gives up the read at once when a Ctrl-C cancels the step under way, as
//    if the input had ended there; the readers tell the two apart;
//  - on a read error (a directory, a closed descriptor, a lost terminal, a
//    terminal that hung up) says so in one line on standard error and exits
//    with status 1. The end of input (Ctrl-D) is not an error: the readers
//    end the game with status 0.
//
// It also lets a reader look ahead on the current line without taking what
// it looks at, so that nothing read ahead has to be read again.
#pragma once

#include <cstddef>

#include "formats/decoder.h"

// The most that peekAhead holds at once.
constexpr std::size_t longestLookAhead = std::size_t{1} << 16U;

// Reads std::cin through the watched buffer from now on, from standard input.
void watchInput();

// Reads std::cin through the watched buffer from now on, its bytes from source through read
// (a text given as a stream, say), as they would come from standard input; what the buffer held
// is dropped.
void watchInput(ReadBytes read, void* source);

// Makes at least want bytes (at most longestLookAhead) of what std::cin has still to read
// readable in one piece without taking them, or fewer where the input ends or a line end comes
// first: sets first to the first of them and gives how many there are. It never reads past a
// line end, so at a terminal it waits for nothing the line does not hold.
std::size_t peekAhead(const char*& first, std::size_t want);

// After a cancelled step: std::cin can be read again and, at a terminal,
// what was typed and not yet used is dropped, so it cannot answer the main
// menu. From a pipe or a file nothing is dropped.
void dropTypedAhead();
