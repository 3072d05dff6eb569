// Standard input as the prompts read it: waited on, read again after a
// Ctrl-C that cancels nothing, and watched for faults.
//
// std::cin reads through a buffer of this file's own, which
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
// It also holds what a reader gives back to read again, in front of the
// rest, and drops it with the rest after a cancelled step.
#pragma once

#include <string>

// Reads std::cin through the watched buffer from now on.
void watchInput();

// Puts text in front of what std::cin has still to read, and lets std::cin read again after the
// end of input it met there. The watched buffer takes any text; another buffer (a test's string)
// takes back only the bytes last read from it.
void giveBack(const std::string& text);

// After a cancelled step: std::cin can be read again and, at a terminal,
// what was typed and not yet used is dropped, so it cannot answer the main
// menu. From a pipe or a file nothing is dropped.
void dropTypedAhead();
