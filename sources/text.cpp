#include "sources/text.h"

#include <istream>

namespace {

bool isPrintable(int ch) { return ch >= ' ' && ch <= '~'; }

std::string hexCode(int ch) {
    const char* const digits = "0123456789ABCDEF";
    const auto byte = static_cast<unsigned char>(ch);
    return std::string("0x") + digits[byte >> 4U] + digits[byte & 0xFU];
}

}  // namespace

bool isBlank(int ch) { return ch == ' ' || ch == '\t' || ch == '\r'; }

bool isSpace(int ch) { return isBlank(ch) || ch == '\n' || ch == '\v' || ch == '\f'; }

bool isDigit(int ch) { return ch >= '0' && ch <= '9'; }

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

bool readLine(std::istream& in, std::string& line) {
    line.clear();
    bool whole = true;
    for (int ch = in.get(); ch != std::char_traits<char>::eof() && ch != '\n'; ch = in.get()) {
        if (line.size() < lineLimit) {
            line += static_cast<char>(ch);
        } else {
            whole = false;
        }
    }
    return whole;
}

std::string describeByte(int ch) {
    if (ch == '\t') {
        return "a tab";
    }
    if (ch == '\r') {
        return "a carriage return";
    }
    if (isPrintable(ch)) {
        return std::string("'") + static_cast<char>(ch) + "'";
    }
    return "the byte " + hexCode(ch);
}

std::string shownText(const std::string& text) {
    std::string shown;
    for (const char ch : text) {
        if (isPrintable(ch)) {
            shown += ch;
        } else if (ch == '\t') {
            shown += "<tab>";
        } else if (ch == '\r') {
            shown += "<carriage return>";
        } else {
            shown += "<" + hexCode(ch) + ">";
        }
    }
    return shown;
}
