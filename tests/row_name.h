// Names for the rows of a parameterised table test: the row's own words, each character a test
// name cannot hold written as "_", so a failing row is reported, and can be run, by its name.
//   RowName("a half at the 16th digit")   -> "a_half_at_the_16th_digit"
//   INSTANTIATE_TEST_SUITE_P(Rows, Suite, ::testing::ValuesIn(kRows), NamedRow<Row>);
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

inline std::string RowName(std::string_view words) {
    std::string name;
    for (const char c : words) {
        const bool kept =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        name += kept ? c : '_';
    }
    return name;
}

// The test name of a row with a `name` member.
template <typename Row>
std::string NamedRow(const ::testing::TestParamInfo<Row>& row) {
    return RowName(row.param.name);
}
