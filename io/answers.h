// Answers typed at the program's prompts, read from standard input.
//
// Every prompt reads through these functions, so the rules for answers live
// here alone. Nothing is read by lines: each read skips white space (line
// ends included) and takes only what it needs, and whatever follows stays in
// the input to answer the next prompts.
//  - A number is read as far as its digits go: "3abc" answers 3 and leaves
//    "abc", and "3.5" answers 3 and leaves ".5".
//  - Where no number can be read at all ("abc"), or it lies beyond an int,
//    the rest of that word, up to the next white space, is dropped and the
//    prompt answers as it answers a number out of its range.
//  - A one-character answer is the next character that is not white space,
//    so Enter alone answers nothing and "yes" answers y, leaving "es".
//  - At the end of input the program ends the current line and exits with
//    status 0, so no prompt can repeat without input (a read error exits
//    with status 1: see stdinbuffer.h).
//  - Once a Ctrl-C has cancelled the step under way (see interrupt.h), every
//    reader gives up at once, reading nothing more: readInt gives false,
//    readChar 0, askNumber and askYesNo false, and pauseForInput returns.
//    Each prompt's loop then ends without a complaint.
// A path is read by the same rules of its own (see pathword.h).
#pragma once

#include <string>

// Reads an int into value, as far as its digits go; false, with the word dropped, if there was
// none.
bool readInt(int& value);

// Reads the next character that is not white space.
char readChar();

// For a read that gave nothing: at the end of input, ends the prompt's line and the program
// with status 0; after a Ctrl-C that cancelled the step, returns, and the reader gives no answer.
void noAnswer();

// Waits for any character other than white space, then ends the line.
void pauseForInput();

// Asks question until the answer is y, Y, n or N, printing complaint after any
// other; true for y or Y.
bool askYesNo(const std::string& question, const char* complaint);

// Prints prompt (each '\n' in it ending a line) and reads a number, until it lies from low to
// high, printing complaint on a line of its own after any other answer. True with value set;
// false, asking no more, once a Ctrl-C has cancelled the step.
bool askNumber(const std::string& prompt, int low, int high, const std::string& complaint,
               int& value);
