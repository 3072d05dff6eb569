#include "sources/text.h"

#include <climits>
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

void skipBlanks(const std::string& text, size_t& at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
}

std::string trimmedFrom(const std::string& text, size_t at) {
    skipBlanks(text, at);
    size_t end = text.size();
    while (end > at && isBlank(text[end - 1])) {
        --end;
    }
    return text.substr(at, end - at);
}

std::string lineName(long long line) { return "line " + std::to_string(line); }

bool takeCount(const std::string& text, size_t& at, long long& count) {
    long long value = 0;
    const size_t start = at;
    while (at < text.size() && isDigit(text[at])) {
        value = value * 10 + (text[at] - '0');
        if (value > INT_MAX) {
            return false;
        }
        ++at;
    }
    count = value;
    return at > start;
}

Number takeInt(const std::string& text, size_t& at, long long& value) {
    skipBlanks(text, at);
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        ++at;
    }
    const size_t start = at;
    value = 0;
    bool tooLarge = false;
    for (; at < text.size() && isDigit(text[at]); ++at) {
        value = value * 10 + (text[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1) {
            tooLarge = true;
            value = 0;
        }
    }
    if (at == start) {
        return Number::none;
    }
    value = negative ? -value : value;
    return tooLarge || value > INT_MAX || value < INT_MIN ? Number::tooLarge : Number::good;
}

bool takePair(const std::string& text, long long line, long long& x, long long& y,
              std::string& problem) {
    size_t at = 0;
    const Number first = takeInt(text, at, x);
    const Number second = first == Number::none ? Number::none : takeInt(text, at, y);
    skipBlanks(text, at);
    if (first == Number::none || second == Number::none || at != text.size()) {
        problem = "is damaged: " + lineName(line) + " is not two whole numbers";
        return false;
    }
    if (first == Number::tooLarge || second == Number::tooLarge) {
        problem = "is damaged: " + lineName(line) + " has a number beyond an int";
        return false;
    }
    return true;
}

bool readLine(std::istream& in, std::string& line) {
    line.clear();
    bool whole = true;
    for (int ch = in.get(); ch != eof && ch != '\n'; ch = in.get()) {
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
