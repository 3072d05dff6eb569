// The comment that every board file the program writes begins with.
#pragma once

#include <string>

// "Written by life 1.5.0 at generation 100": the program, its version and the board's generation.
std::string writtenBy(long long generation);
