#include "sources/filebytes.h"

#include <istream>
#ifndef _WIN32
#include <unistd.h>

#include <cerrno>
#endif

#include "formats/boardfile.h"
#include "io/interrupt.h"

namespace {

// The refusal states the limit in MiB, so the limit is a whole number of them.
constexpr long long mebibyte = 1LL << 20U;
static_assert(largestFile % mebibyte == 0, "the limit must be a whole number of MiB");

// A board file's bytes on their way to the decoder: read through read from
// file, and counted.
struct CountedFile {
    ReadBytes read;
    void* file;
    long long count;
    bool tooLarge;
    bool cancelled;
};

// Reads the next block of the CountedFile that source points to; fails once
// the step is cancelled, and once the byte past the limit has come.
long readCounted(void* source, char* buffer, std::size_t size) {
    auto& counted = *static_cast<CountedFile*>(source);
    if (stepCancelled()) {
        counted.cancelled = true;
        return -1;
    }
    // One byte past the limit tells that the file is larger: no more is asked for.
    const auto room = static_cast<std::size_t>(largestFile + 1 - counted.count);
    const long got = counted.read(counted.file, buffer, size < room ? size : room);
    if (got > 0) {
        counted.count += got;
    }
    if (counted.count > largestFile) {
        counted.tooLarge = true;
        return -1;
    }
    return got;
}

}  // namespace

std::string tooLargeProblem() {
    return "is larger than " + std::to_string(largestFile / mebibyte) +
           " MiB, more than any board file holds";
}

#ifndef _WIN32
long readDescriptor(void* source, char* buffer, std::size_t size) {
    const int descriptor = *static_cast<const int*>(source);
    ssize_t got = 0;
    do {
        got = ::read(descriptor, buffer, size);
    } while (got < 0 && errno == EINTR);
    return static_cast<long>(got);
}
#endif

long readStreamBlock(void* source, char* buffer, std::size_t size) {
    auto& in = *static_cast<std::istream*>(source);
    in.read(buffer, static_cast<std::streamsize>(size));
    return in.bad() ? -1 : static_cast<long>(in.gcount());
}

FileRead readHeldBoard(ReadBytes read, void* file, BoardRow* board, int& numRows, int& numCols,
                       Rule& rule, std::string& problem) {
    CountedFile counted{read, file, 0, false, false};
    TextBuffer text(readCounted, &counted, fileBlock);
    if (readBoard(text, board, numRows, numCols, rule, problem)) {
        return FileRead::loaded;
    }
    // A read that was broken off is no fault of the file's.
    if (counted.cancelled) {
        return FileRead::cancelled;
    }
    if (counted.tooLarge) {
        problem = tooLargeProblem();
    }
    return FileRead::refused;
}
