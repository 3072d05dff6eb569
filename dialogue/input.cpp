#include "dialogue/input.h"

#include <cstdlib>
#include <iostream>

#include "sources/text.h"

namespace {

// There is nothing left to answer with: end the prompt's line and stop.
[[noreturn]] void endOfInput() {
    std::cout << std::endl;
    std::exit(0);
}

}  // namespace

bool readInt(int& value) {
    if (std::cin >> value) {
        return true;
    }
    if (std::cin.eof() || std::cin.bad()) {
        endOfInput();
    }
    // Not a number, or too large for an int: drop the rest of this word
    // only, so whatever follows on the line still answers later prompts.
    std::cin.clear();
    while (!isSpace(std::cin.peek()) && std::cin.peek() != eof) {
        std::cin.get();
    }
    return false;
}

char readChar() {
    char answer = 0;
    if (!(std::cin >> answer)) {
        endOfInput();
    }
    return answer;
}

std::string readWord() {
    std::string word;
    if (!(std::cin >> word)) {
        endOfInput();
    }
    return word;
}

bool askYesNo(const std::string& question, const char* complaint) {
    for (;;) {
        std::cout << question;
        const char answer = readChar();
        if (answer == 'y' || answer == 'Y') {
            return true;
        }
        if (answer == 'n' || answer == 'N') {
            return false;
        }
        std::cout << complaint << std::endl;
    }
}
