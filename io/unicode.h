// Names from the command line and the environment in UTF-8, on every system.
//
// Windows hands them over in UTF-16, and in the system's code page only as
// far as that code page goes: a letter beyond it is lost. They are taken in
// UTF-16 and turned into UTF-8, the encoding of every name in the program,
// which the file reader opens by its Unicode name. Elsewhere a name is the
// bytes the system gave.
#pragma once

#include <string>

// Argument at of the command line, whose bytes in the system's own encoding are narrow.
std::string argumentText(int at, const char* narrow);

// Sets value to the environment variable name and returns true, or returns false where it is
// not set or empty.
bool environmentText(const char* name, std::string& value);
