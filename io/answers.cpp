#include "io/answers.h"

#include <cstdlib>
#include <iostream>
#include <string>

#include "formats/characters.h"
#include "io/ending.h"
#include "io/interrupt.h"

namespace {

// There is nothing left to answer with: end the prompt's line and stop, after the work left
// for the end.
[[noreturn]] void endOfInput() {
    std::cout << std::endl;
    std::exit(runEnding() ? 0 : 1);
}

}  // namespace

void noAnswer() {
    if (!stepCancelled()) {
        endOfInput();
    }
}

bool readInt(int& value) {
    if (stepCancelled()) {
        return false;
    }
    if (std::cin >> value) {
        return true;
    }
    if (std::cin.eof() || std::cin.bad()) {
        noAnswer();
        return false;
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
    if (!stepCancelled() && !(std::cin >> answer)) {
        noAnswer();
    }
    return answer;
}

void pauseForInput() {
    if (stepCancelled()) {
        return;
    }
    std::cout << "Enter any letter then press enter to continue: ";
    readChar();
    // Not flushed: the answer is on screen already, and the line end leaves
    // with what comes next, in Play with the next board.
    std::cout.put('\n');
}

bool askYesNo(const std::string& question, const char* complaint) {
    while (!stepCancelled()) {
        std::cout << question;
        const char answer = readChar();
        if (answer == 'y' || answer == 'Y') {
            return true;
        }
        if (answer == 'n' || answer == 'N') {
            return false;
        }
        if (!stepCancelled()) {
            std::cout << complaint << std::endl;
        }
    }
    return false;
}

namespace {

// Writes text, ending each line in it as every finished line is ended, with a flush.
void printLines(const std::string& text) {
    std::size_t from = 0;
    for (std::size_t end = text.find('\n'); end != std::string::npos; end = text.find('\n', from)) {
        std::cout.write(text.data() + from, static_cast<std::streamsize>(end - from)) << std::endl;
        from = end + 1;
    }
    std::cout.write(text.data() + from, static_cast<std::streamsize>(text.size() - from));
}

}  // namespace

bool askNumber(const std::string& prompt, int low, int high, const std::string& complaint,
               int& value) {
    while (!stepCancelled()) {
        printLines(prompt);
        if (readInt(value) && value >= low && value <= high) {
            return true;
        }
        if (!stepCancelled()) {
            std::cout << complaint << std::endl;
        }
    }
    return false;
}
