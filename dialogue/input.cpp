#include "dialogue/input.h"

#include <cstdlib>
#include <iostream>
#include <istream>

#include "dialogue/interrupt.h"
#include "sources/characters.h"

namespace {

// There is nothing left to answer with: end the prompt's line and stop.
[[noreturn]] void endOfInput() {
    std::cout << std::endl;
    std::exit(0);
}

// A read that gave nothing: the end of input ends the program, while after a
// Ctrl-C that cancelled the step the reader returns with no answer.
void noAnswer() {
    if (!stepCancelled()) {
        endOfInput();
    }
}

}  // namespace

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
    std::cout << std::endl;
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

#ifdef _WIN32
// On Windows a backslash separates folders, as a slash does.
constexpr bool windows = true;
const char* const homeVariable = "USERPROFILE";
#else
constexpr bool windows = false;
const char* const homeVariable = "HOME";
#endif

bool isLineEnd(int ch) { return ch == '\n' || ch == '\r' || ch == eof; }

// A ~ that begins a path given without quotes stands for the home folder,
// as a shell reads it; with no home folder known the path is as typed.
std::string fromHome(const std::string& path) {
    const bool home =
        path == "~" || path.rfind("~/", 0) == 0 || (windows && path.rfind("~\\", 0) == 0);
    const char* folder = home ? std::getenv(homeVariable) : nullptr;
    if (folder == nullptr || *folder == '\0') {
        return path;
    }
    return folder + path.substr(1);
}

}  // namespace

TypedPath readPath() {
    TypedPath typed{"", false};
    if (stepCancelled()) {
        return typed;
    }
    std::cin >> std::ws;
    const int first = std::cin.peek();
    if (first == eof) {
        noAnswer();
        return typed;
    }
    if (first == '"' || first == '\'') {
        std::cin.get();
        for (int ch = std::cin.get(); ch != first && ch != '\n' && ch != eof; ch = std::cin.get()) {
            typed.path += static_cast<char>(ch);
        }
        // A line that ends before the closing quote ends the path; a
        // carriage return before its line end belongs to the line end.
        if (!typed.path.empty() && typed.path.back() == '\r') {
            typed.path.pop_back();
        }
        return typed;
    }
    bool escapedFirst = false;
    for (int ch = std::cin.peek(); ch != eof && !isSpace(ch); ch = std::cin.peek()) {
        std::cin.get();
        if (ch == '\\' && !windows && !isLineEnd(std::cin.peek())) {
            escapedFirst = escapedFirst || typed.path.empty();
            ch = std::cin.get();
        }
        typed.path += static_cast<char>(ch);
    }
    if (!escapedFirst) {
        typed.path = fromHome(typed.path);
    }
    // Blanks before the rest of the line are skipped, as the next read would.
    while (isBlank(std::cin.peek())) {
        std::cin.get();
    }
    typed.moreOnLine = !isLineEnd(std::cin.peek());
    return typed;
}
