#pragma once
// A field or parameter value. The field's type says how to read it: Integer and LargeInt hold
// int64_t, Float and DateTime hold double (a TDateTime for DateTime), String and Memo hold
// UTF-16 text; monostate is null.
#include <cstdint>
#include <string>
#include <variant>

namespace dataset {

enum class FieldType { Unknown, Integer, LargeInt, Float, DateTime, String, Memo };

using Value = std::variant<std::monostate, int64_t, double, std::u16string>;

inline bool IsNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}

}  // namespace dataset
