// The data-file reader's refusals, as a table that several test files fill:
// each text is refused with its problem and leaves everything untouched.
#pragma once

#include <gtest/gtest.h>

#include <string>

struct RefusalCase {
    const char* name;
    std::string text;
    const char* problem;
};

class DataFileRefusal : public testing::TestWithParam<RefusalCase> {};

inline std::string refusalName(const testing::TestParamInfo<RefusalCase>& test) {
    return test.param.name;
}
