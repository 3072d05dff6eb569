#include "board/lifelike.h"

namespace {

// The digits of the counts whose bits are set in counts, in order, after letter.
std::string countSet(char letter, unsigned counts) {
    std::string text(1, letter);
    for (int n = 0; n <= mostNeighbours; ++n) {
        if ((counts >> static_cast<unsigned>(n) & 1U) != 0) {
            text += static_cast<char>('0' + n);
        }
    }
    return text;
}

}  // namespace

bool playsConways(const Rule& rule) {
    return rule.birth == conwayRule.birth && rule.survival == conwayRule.survival;
}

bool isPlainConway(const Rule& rule) {
    return playsConways(rule) && !rule.wrapTopBottom && !rule.wrapLeftRight;
}

std::string ruleText(const Rule& rule) {
    return countSet('B', rule.birth) + "/" + countSet('S', rule.survival);
}
