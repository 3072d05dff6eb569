#include "sources/filebytes.h"

#include <cerrno>
#include <istream>
#ifndef _WIN32
#include <unistd.h>
#endif

#include "formats/boardfile.h"
#include "formats/memorybytes.h"
#include "io/interrupt.h"

namespace {

// The refusal states the limit in MiB, so the limit is a whole number of them.
constexpr long long mebibyte = 1LL << 20U;
static_assert(largestFile % mebibyte == 0, "the limit must be a whole number of MiB");

// A board file's bytes as they were read: static, as a file may hold up to
// largestFile bytes (and one more that tells it is larger), and left as it
// comes, not cleared, so that a run touches only the pages its files fill.
char fileBytes[largestFile + 1];

// How reading a file's bytes ended: how many came, and what the read gave
// after them (0 at the end of the file or at the limit, negative where it
// failed, with errno's value then), or the step cancelled.
struct BytesRead {
    std::size_t size;
    long end;
    int failure;
    bool cancelled;
};

// Reads file's bytes into fileBytes, a block at a time, up to one byte
// past the limit: that byte tells that the file is larger, and no more is
// asked for.
BytesRead readBytes(ReadBytes read, void* file) {
    constexpr auto most = static_cast<std::size_t>(largestFile + 1);
    std::size_t size = 0;
    while (size < most) {
        if (stepCancelled()) {
            return {size, -1, 0, true};
        }
        const std::size_t room = most - size < fileBlock ? most - size : fileBlock;
        errno = 0;
        const long got = read(file, fileBytes + size, room);
        if (got <= 0) {
            return {size, got, got < 0 ? errno : 0, false};
        }
        size += static_cast<std::size_t>(got);
    }
    return {size, 0, 0, false};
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

FileRead readBoardFile(ReadBytes read, void* file, BoardRow* board, int& numRows, int& numCols,
                       Rule& rule, std::string& problem) {
    const BytesRead bytes = readBytes(read, file);
    if (bytes.cancelled) {
        return FileRead::cancelled;
    }
    // The reader sees the bytes up to the limit; a read past them, in a
    // file larger than that or one whose read failed, fails as the read of
    // the file would have.
    const bool tooLarge = bytes.size > static_cast<std::size_t>(largestFile);
    MemoryBytes memory{fileBytes, tooLarge ? static_cast<std::size_t>(largestFile) : bytes.size,
                       tooLarge || bytes.end < 0 ? -1 : 0, tooLarge ? 0 : bytes.failure, false};
    TextBuffer text(readMemory, &memory, fileBlock);
    if (readBoard(text, board, numRows, numCols, rule, problem)) {
        return FileRead::loaded;
    }
    if (tooLarge && memory.readPastEnd) {
        problem = tooLargeProblem();
    }
    return FileRead::refused;
}
