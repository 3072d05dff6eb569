// Bytes in memory as a source of blocks for the decoder, as a file's bytes
// are once they are read.
#pragma once

#include <cstddef>

// The next byte, how many are left, what a read gives once none are (0 at
// the end, or -1 where the bytes were cut short by a failure, with the
// failure's errno value, 0 where the system gave none), and whether a read
// came then.
struct MemoryBytes {
    const char* at;
    std::size_t left;
    long atEnd;
    int failure;
    bool readPastEnd;
};

// Reads up to size bytes from the MemoryBytes that source points to.
long readMemory(void* source, char* buffer, std::size_t size);
