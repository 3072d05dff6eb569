#include "formats/memorybytes.h"

#include <cerrno>
#include <cstring>

long readMemory(void* source, char* buffer, std::size_t size) {
    auto& memory = *static_cast<MemoryBytes*>(source);
    if (memory.left == 0) {
        memory.readPastEnd = true;
        // The failure is the read's that cut the bytes short, named as it was then.
        errno = memory.atEnd < 0 ? memory.failure : 0;
        return memory.atEnd;
    }
    const std::size_t got = size < memory.left ? size : memory.left;
    std::memcpy(buffer, memory.at, got);
    memory.at += got;
    memory.left -= got;
    return static_cast<long>(got);
}
