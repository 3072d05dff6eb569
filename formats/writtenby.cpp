/*
 * Builds the credit text, with version "unknown" unless the build defines LIFE_VERSION.
 */
#include "formats/writtenby.h"

#ifndef LIFE_VERSION
#define LIFE_VERSION "unknown"
#endif

std::string writtenBy(long long generation) {
    return std::string("Written by life ") + LIFE_VERSION + " at generation " +
           std::to_string(generation);
}
