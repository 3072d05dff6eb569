/*
 * Steps over white space while keeping the caller's line count and first blank current.
 */
#include "formats/cursor.h"

int skipSpace(std::istream& in, long long& line, int* firstBlank) {
    int ch = lookAt(in);
    for (; isSpace(ch); ch = takeAndLook(in)) {
        if (ch == '\n') {
            ++line;
            // Blanks before a line end belong to an earlier line.
            if (firstBlank != nullptr) {
                *firstBlank = 0;
            }
        } else if (firstBlank != nullptr && isBlank(ch) && *firstBlank == 0) {
            *firstBlank = ch;
        }
    }
    return ch;
}
