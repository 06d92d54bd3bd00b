#pragma once
// Values as they cross the client library: null, whole numbers, floating-point numbers,
// date-times (days since 1899-12-30 with the time of day as the fraction) and UTF-8 text.
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace fb {

struct Timestamp {
    double days = 0;
    friend bool operator==(const Timestamp&, const Timestamp&) = default;
};

using Value = std::variant<std::monostate, int64_t, double, Timestamp, std::string>;
using Row = std::vector<Value>;

// How a result column reaches the client. Integer: SMALLINT, INTEGER, BOOLEAN (0 or 1);
// BigInt: BIGINT; Float: FLOAT, DOUBLE PRECISION and scaled NUMERIC/DECIMAL; Timestamp: DATE,
// TIME, TIMESTAMP; Text: CHAR, VARCHAR (size in characters); Blob: BLOB (text as UTF-8, binary
// as its bytes).
enum class ColumnType { Integer, BigInt, Float, Timestamp, Text, Blob };

struct Column {
    std::string name;  // the select list's alias, else the column name
    ColumnType type = ColumnType::Integer;
    int size = 0;
    bool nullable = true;
};

}  // namespace fb
