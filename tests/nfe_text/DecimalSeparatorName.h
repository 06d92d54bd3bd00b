#pragma once
// Test names for the suites run once per decimal separator.
#include <gtest/gtest.h>

#include <string>

inline std::string DecimalSeparatorName(const ::testing::TestParamInfo<char16_t>& info) {
    return info.param == u',' ? "Comma" : "Point";
}
