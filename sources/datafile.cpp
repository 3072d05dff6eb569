#include "sources/datafile.h"

#include <cerrno>
#include <iostream>
#ifdef _WIN32
#include <filesystem>
#include <fstream>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "board/textlines.h"
#include "formats/messages.h"
#include "io/interrupt.h"
#include "io/pathword.h"
#include "sources/filebytes.h"

namespace {

// --- Opening a file without waiting ------------------------------------------------

#ifdef _WIN32

FileRead readFile(const std::string& path, BoardRow* board, int& numRows, int& numCols, Rule& rule,
                  std::string& problem) {
    // Every name in the program is UTF-8, and the file is opened by its
    // Unicode name: the system's code page may lack some of its letters.
    if (!isUtf8(path)) {
        problem = "could not be opened: its name is not in UTF-8";
        return FileRead::refused;
    }
    const std::filesystem::path name = std::filesystem::u8path(path);
    // Only a regular file is opened: a directory cannot be read as one, and
    // a device could keep the program waiting for ever.
    std::error_code error;
    const auto type = std::filesystem::status(name, error).type();
    if (type == std::filesystem::file_type::directory) {
        problem = "is a directory";
        return FileRead::refused;
    }
    if (type == std::filesystem::file_type::not_found || error) {
        problem = systemReason(error ? error.default_error_condition().value() : ENOENT);
        return FileRead::notOpened;
    }
    if (type != std::filesystem::file_type::regular) {
        problem = "is not a regular file";
        return FileRead::refused;
    }
    const auto size = std::filesystem::file_size(name, error);
    if (!error && size > static_cast<std::uintmax_t>(largestFile)) {
        problem = tooLargeProblem();
        return FileRead::refused;
    }
    // Binary: the decoder turns CR LF into a line end itself, and a Ctrl-Z
    // in the file is a byte like any other, not its end.
    std::ifstream infile(name, std::ios::binary);
    if (!infile.is_open()) {
        problem = systemReason(errno);
        return FileRead::notOpened;
    }
    std::istream& in = infile;
    return readBoardFile(readStreamBlock, &in, board, numRows, numCols, rule, problem);
}

#else

}  // namespace

bool sameFile(const struct stat& named, const struct stat& opened, std::string& problem) {
    if (opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        return true;
    }
    problem = "changed while it was being opened";
    return false;
}

namespace {

// Sets problem and returns false unless info is of a file that may be opened and read.
bool mayBeRead(const struct stat& info, std::string& problem) {
    if (S_ISDIR(info.st_mode)) {
        problem = "is a directory";
        return false;
    }
    if (!S_ISREG(info.st_mode)) {
        problem = "is not a regular file";
        return false;
    }
    return true;
}

FileRead readFile(const std::string& path, BoardRow* board, int& numRows, int& numCols, Rule& rule,
                  std::string& problem) {
    // The file is checked by its name before it is opened: opening a FIFO
    // would release a writer waiting on it, and opening a device may act on
    // it, so neither is ever opened.
    struct stat named {};
    if (stat(path.c_str(), &named) != 0) {
        problem = systemReason(errno);
        return FileRead::notOpened;
    }
    if (!mayBeRead(named, problem)) {
        return FileRead::refused;
    }
    // A file that says it is larger is refused unread, however little of
    // it is on disk.
    if (named.st_size > largestFile) {
        problem = tooLargeProblem();
        return FileRead::refused;
    }
    // Another file may take the name in the instant between the check and
    // the open. It is opened without waiting, so a FIFO swapped in cannot
    // hold the program up, and checked again on the open descriptor: a
    // file that is not the one checked is refused unread.
    const int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (descriptor < 0) {
        problem = systemReason(errno);
        return FileRead::notOpened;
    }
    struct stat opened {};
    FileRead read = FileRead::refused;
    if (fstat(descriptor, &opened) != 0) {
        problem = systemReason(errno);
        read = FileRead::notOpened;
    } else if (sameFile(named, opened, problem)) {
        int source = descriptor;
        read = readBoardFile(readDescriptor, &source, board, numRows, numCols, rule, problem);
    }
    close(descriptor);
    return read;
}

#endif

}  // namespace

FileRead openBoard(const std::string& path, BoardRow* board, int& numRows, int& numCols, Rule& rule,
                   std::string& problem) {
    // The name goes to the system as a C string, which would end at a NUL
    // and open a shorter path than the one given: such a name is refused.
    if (path.find('\0') != std::string::npos) {
        problem = "could not be opened: a path cannot hold the byte 0x00";
        return FileRead::refused;
    }
    // A typed path is kept only up to the longest the system opens, and
    // one byte more to tell that it was longer.
    if (path.size() > longestPath) {
        problem = systemReason(ENAMETOOLONG);
        return FileRead::notOpened;
    }
    return readFile(path, board, numRows, numCols, rule, problem);
}

bool loadBoardFrom(const std::string& path, BoardRow* board, int& numRows, int& numCols, Rule& rule,
                   const char* hint) {
    // An empty name, as '' typed, names no file, not one whose name is blank.
    if (path.empty()) {
        std::cout << "No path was given." << std::endl;
        return false;
    }
    std::string problem;
    switch (openBoard(path, board, numRows, numCols, rule, problem)) {
        case FileRead::loaded:
            return true;
        case FileRead::notOpened:
            std::cout << messageLines("The file ", shownText(path),
                                      " could not be opened: " + problem + hint + ".")
                      << std::endl;
            return false;
        case FileRead::refused:
            std::cout << messageLines("The file ", shownText(path), " " + problem + ".")
                      << std::endl;
            return false;
        case FileRead::cancelled:
            return false;
    }
    return false;
}

bool loadBoard(BoardRow* board, int& numRows, int& numCols, Rule& rule) {
    std::cout << "Please enter the entire file path to the file including its "
              << "name and extension: ";
    const TypedPath typed = readPath();
    if (stepCancelled()) {
        return false;
    }
    // A path cut at a blank is the likeliest reason for a file not found
    // when more of the line follows it.
    return loadBoardFrom(typed.path, board, numRows, numCols, rule,
                         typed.moreOnLine ? "; a path that holds blanks goes in quotes" : "");
}
