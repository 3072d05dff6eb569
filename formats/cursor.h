// The byte cursor: the one way every file reader looks at, takes and skips
// the bytes of a file's decoded text, and counts its lines.
//
// Bytes are taken straight from the decoder's buffer, the stream's get
// area: the stream's own peek and get would make a sentry for each, and a
// file of a million cells has about as many bytes. A line read to its end
// that meets the end of the text instead marks the stream as ended (its
// eofbit), as a formatted read would, so that a reader can tell a last line
// that has no line end.
#pragma once

#include <istream>

#include "formats/characters.h"

// The next byte, not taken; eof at the end of the text.
inline int lookAt(std::istream& in) { return in.rdbuf()->sgetc(); }

// Takes the next byte and gives it; eof at the end of the text.
inline int takeByte(std::istream& in) { return in.rdbuf()->sbumpc(); }

// Takes the next byte and gives the one after it, not taken.
inline int takeAndLook(std::istream& in) { return in.rdbuf()->snextc(); }

// Takes the next byte of a line read to its end, as takeByte does; at the end of the text,
// marks the text as ended on that line.
inline int takeLineByte(std::istream& in) {
    const int ch = takeByte(in);
    if (ch == eof) {
        in.setstate(std::ios::eofbit);
    }
    return ch;
}

// True once a line read to its end met the end of the text: it had no line end.
inline bool textEnded(const std::istream& in) { return in.eof(); }

// Skips white space, line ends included, counting the line ends into line, and gives the byte
// after it, not taken. Where firstBlank is given, sets it to the first blank or tab on that
// byte's line, or 0 where there is none.
int skipSpace(std::istream& in, long long& line, int* firstBlank = nullptr);
