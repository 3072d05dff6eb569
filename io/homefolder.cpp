/*
 * Joins an environment variable's folder to a path's tail; the caller checks for the ~ first.
 */
#include "io/homefolder.h"

#include "io/unicode.h"

namespace {

#ifdef _WIN32
const char* const homeVariable = "USERPROFILE";
#else
const char* const homeVariable = "HOME";
#endif

}  // namespace

std::string inHomeFolder(const std::string& path) {
    std::string folder;
    if (!environmentText(homeVariable, folder)) {
        return path;
    }
    // An empty path would throw here; "~" alone gives just the folder.
    return folder + path.substr(1);
}
