// Calls that fail as they seldom do, for the tests that run the real program:
// put before the C library with LD_PRELOAD, each fails only where its
// environment variable asks, and otherwise passes the call on.
//
//   LIFE_FAULT_FSTAT=N       fstat of a descriptor above 2 fails with errno N
//   LIFE_FAULT_STRERROR=TEXT strerror gives TEXT for every error
//   LIFE_FAULT_WRITE_ZERO=N  the first N writes to standard output take nothing and give 0
//
// No system header that declares these calls is included: the definitions
// here are the declarations.

#include <dlfcn.h>
#include <errno.h>
#include <stdlib.h>
#include <sys/types.h>

struct stat;
struct stat64;

namespace {

// The same call in the library after this one.
template <typename Function>
Function passedOn(const char* name) {
    // dlsym gives an object pointer for a function: POSIX promises they convert.
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

// The number that the environment variable gives, or 0.
long asked(const char* name) {
    const char* const value = getenv(name);
    return value != nullptr ? strtol(value, nullptr, 10) : 0;
}

// True, with errno set, where the fstat of descriptor is to fail.
bool fstatFails(int descriptor) {
    const long error = asked("LIFE_FAULT_FSTAT");
    if (descriptor <= 2 || error == 0) {
        return false;
    }
    errno = static_cast<int>(error);
    return true;
}

}  // namespace

extern "C" {

int fstat(int descriptor, struct stat* status) {
    if (fstatFails(descriptor)) {
        return -1;
    }
    return passedOn<int (*)(int, struct stat*)>("fstat")(descriptor, status);
}

int fstat64(int descriptor, struct stat64* status) {
    if (fstatFails(descriptor)) {
        return -1;
    }
    return passedOn<int (*)(int, struct stat64*)>("fstat64")(descriptor, status);
}

char* strerror(int error) {
    char* const text = getenv("LIFE_FAULT_STRERROR");
    return text != nullptr ? text : passedOn<char* (*)(int)>("strerror")(error);
}

ssize_t write(int descriptor, const void* bytes, size_t size) {
    static long nothingTaken = asked("LIFE_FAULT_WRITE_ZERO");
    if (descriptor == 1 && nothingTaken > 0) {
        --nothingTaken;
        return 0;
    }
    return passedOn<ssize_t (*)(int, const void*, size_t)>("write")(descriptor, bytes, size);
}
}
