/*
 * Checks that Unpack returns exactly the values a PackedRow was built from, for empty rows,
 * default Values, empty, long and non-ASCII texts, and extreme numbers, also after a copy. A row
 * built from a count holds that many default Values, and Get past the end throws.
 */
#include <gtest/gtest.h>

#include <limits>

#include "dataset/PackedRow.h"

namespace {

using dataset::PackedRow;
using dataset::Value;

TEST(PackedRow, KeepsEveryKindOfValueAsGiven) {
    const std::vector<std::vector<Value>> rows = {
        {},
        {Value{}},
        {std::u16string(), Value{}, std::u16string(u"\U0001F600 ação")},
        {std::numeric_limits<int64_t>::min(), -0.5, std::numeric_limits<double>::infinity(),
         std::u16string(70000, u'x'), int64_t{0}, Value{}, std::u16string(u"fim")},
    };
    for (const auto& values : rows) {
        PackedRow row(values);
        EXPECT_EQ(row.Count(), values.size());
        EXPECT_EQ(row.Unpack(), values);
        PackedRow copy = row;
        EXPECT_EQ(copy.Unpack(), values);
    }
    EXPECT_EQ(PackedRow(3).Unpack(), std::vector<Value>(3));
    EXPECT_THROW(PackedRow(2).Get(2), std::out_of_range);
}

}  // namespace
