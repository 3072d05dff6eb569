// The program under test, for the tests that start it themselves: its path
// is the test executable's first argument.
#pragma once

inline const char* lifePath = nullptr;
