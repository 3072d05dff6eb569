// Answers typed at the program's prompts, read from standard input.
//
// Every prompt reads through these functions, so the rules for a word that
// is not a number and for the end of input live here alone:
//  - a word that is not a decimal int, or lies beyond an int, is discarded
//    up to the next white space and reported as unreadable, and the prompt
//    answers it as it answers a number out of its range;
//  - at the end of input, or on a read error, the program ends the current
//    line and exits with status 0, so no prompt can repeat without input.
#pragma once

#include <string>

// Reads an int answer into value; false if the word was not an int.
bool readInt(int& value);

// Reads the next character that is not white space.
char readChar();

// Reads one word, up to the next white space, of any length.
std::string readWord();

// Asks question until the answer is y, Y, n or N, printing complaint after any
// other; true for y or Y.
bool askYesNo(const std::string& question, const char* complaint);
