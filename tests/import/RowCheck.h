/*
 * Checks one stored row column by column: ExpectRow first requires a row, then compares each
 * listed column with its expected value, doubles within that entry's tolerance and every other
 * kind exactly, and finally requires every unlisted column to be null. Describe turns values into
 * text for the failure messages.
 */
#pragma once
// Checks a stored row column by column: the listed columns hold their values, every other column
// of the row is null.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dataset/Query.h"
#include "rtl/Text.h"

namespace import_test {

struct Expected {
    const char* column;
    dataset::Value value;
    // Used only when both the expected and the stored value are doubles.
    double tolerance = 1e-9;  // for numbers and date-times
};

inline std::string Describe(const dataset::Value& value) {
    if (dataset::IsNull(value)) return "null";
    if (auto* i = std::get_if<int64_t>(&value)) return std::to_string(*i);
    if (auto* d = std::get_if<double>(&value)) return std::to_string(*d);
    // Anything neither null, integer nor double is taken as UTF-16 text and shown quoted.
    return "'" + rtl::Utf16ToUtf8(std::get<std::u16string>(value)) + "'";
}

inline void ExpectRow(dataset::Query& row, const std::vector<Expected>& expected) {
    ASSERT_FALSE(row.IsEmpty()) << "no row";
    for (const Expected& e : expected) {
        const dataset::Value actual = row.FieldByName(e.column).GetValue();
        const auto* want = std::get_if<double>(&e.value);
        const auto* got = std::get_if<double>(&actual);
        // An int64_t against a double, or any other mix of kinds, falls to the exact comparison
        // and fails.
        if (want && got)
            EXPECT_NEAR(*got, *want, e.tolerance) << e.column;
        else
            EXPECT_TRUE(actual == e.value)
                << e.column << ": " << Describe(actual) << " instead of " << Describe(e.value);
    }
    // Names are matched exactly, case included, against the listed columns.
    for (int i = 0; i < row.FieldCount(); ++i) {
        const std::string& name = row.Fields(i).FieldName();
        const bool listed = std::any_of(expected.begin(), expected.end(),
                                        [&](const Expected& e) { return name == e.column; });
        if (!listed) {
            EXPECT_TRUE(row.Fields(i).IsNull()) << name << " should be null";
        }
    }
}

}  // namespace import_test
