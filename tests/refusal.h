// The data-file reader's refusals, as a table that several test files fill:
// each text is refused with its problem and leaves everything untouched.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "test_util.h"

struct RefusalCase {
    const char* name;
    std::string text;
    std::string problem;
};

inline void PrintTo(const RefusalCase& param, std::ostream* out) {
    *out << param.name << ": " << readable(param.text);
}

class Refusal : public testing::TestWithParam<RefusalCase> {};

inline std::string refusalName(const testing::TestParamInfo<RefusalCase>& test) {
    return test.param.name;
}
