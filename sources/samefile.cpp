/*
 * Compares two stat records by identity alone, leaving problem untouched when they match.
 */
#include "sources/samefile.h"

bool sameFile(const struct stat& named, const struct stat& opened, std::string& problem) {
    if (opened.st_dev == named.st_dev && opened.st_ino == named.st_ino) {
        return true;
    }
    problem = "changed while it was being opened";
    return false;
}
