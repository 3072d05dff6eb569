// The usage text that --help prints, kept in step with SYNOPSIS and OPTIONS
// in the manual page. Every figure in it comes from the limit it states.
#pragma once

#include <string>

// "20 x 40": a board's size as the usage text and the command line's refusals give it.
std::string boardSizeText(int rows, int cols);

// The usage text, every line ended.
std::string usage();
