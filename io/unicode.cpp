#include "io/unicode.h"

#include <cstdlib>
#ifdef _WIN32
// clang-format off
#include "board/winapi.h"
// After windows.h, which it needs.
#include <shellapi.h>
// clang-format on
#endif

#ifdef _WIN32

namespace {

// The UTF-8 of count UTF-16 units at wide; a unit that is no character
// becomes U+FFFD.
std::string utf8(const wchar_t* wide, int count) {
    const int size = WideCharToMultiByte(CP_UTF8, 0, wide, count, nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
    if (size > 0) {
        WideCharToMultiByte(CP_UTF8, 0, wide, count, text.data(), size, nullptr, nullptr);
    }
    return text;
}

}  // namespace

std::string argumentText(int at, const char* narrow) {
    int count = 0;
    wchar_t** const arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::string text = narrow;
    // The C runtime split the same command line; should the two ever count
    // its words apart, the narrow one is kept.
    if (arguments != nullptr && at < count) {
        text = utf8(arguments[at], static_cast<int>(wcslen(arguments[at])));
    }
    LocalFree(arguments);
    return text;
}

bool environmentText(const char* name, std::string& value) {
    const std::string narrow = name;
    const std::wstring wideName(narrow.begin(), narrow.end());  // ASCII names only
    const wchar_t* const wide = _wgetenv(wideName.c_str());
    if (wide == nullptr || *wide == L'\0') {
        return false;
    }
    value = utf8(wide, static_cast<int>(wcslen(wide)));
    return true;
}

#else

std::string argumentText(int /*at*/, const char* narrow) { return narrow; }

bool environmentText(const char* name, std::string& value) {
    const char* const text = std::getenv(name);
    if (text == nullptr || *text == '\0') {
        return false;
    }
    value = text;
    return true;
}

#endif
