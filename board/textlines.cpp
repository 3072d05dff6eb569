#include "board/textlines.h"

std::string messageLines(const std::string& before, const std::string& name,
                         const std::string& after) {
    std::string text = before + name + after;
    const std::size_t nameFrom = before.size();
    const std::size_t nameTo = nameFrom + name.size();
    // A blank where the line may break: none inside the name.
    const auto breaks = [&](std::size_t at) {
        return text[at] == ' ' && (at < nameFrom || at >= nameTo);
    };
    std::size_t lineStart = 0;
    while (text.size() - lineStart > messageColumns) {
        std::size_t at = lineStart + messageColumns;
        while (at > lineStart && !breaks(at)) {
            --at;
        }
        if (at == lineStart) {
            // Nothing to break at within the room: the line runs on to the
            // first blank after it, past a long name.
            at = lineStart + messageColumns;
            while (at < text.size() && !breaks(at)) {
                ++at;
            }
            if (at == text.size()) {
                break;
            }
        }
        text[at] = '\n';
        lineStart = at + 1;
    }
    return text;
}
