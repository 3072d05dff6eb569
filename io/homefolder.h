// The home folder, which a typed path's leading ~ stands for: HOME, on
// Windows USERPROFILE.
#pragma once

#include <string>

// The path with the home folder in place of its first character, the ~; with no home folder
// set, or an empty one, the path as it is.
std::string inHomeFolder(const std::string& path);
