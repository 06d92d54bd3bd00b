/*
 * Each setter stores its value and records the matching type, and each reading converts the stored
 * value according to that recorded type.
 */
#include "dataset/Param.h"

#include "dataset/ValueConvert.h"

namespace dataset {

void Param::SetAsString(std::u16string value) {
    type_ = FieldType::String;
    value_ = std::move(value);
}

void Param::SetAsInteger(int64_t value) {
    // Records Integer although the value is held as int64_t.
    type_ = FieldType::Integer;
    value_ = value;
}

void Param::SetAsFloat(double value) {
    type_ = FieldType::Float;
    value_ = value;
}

void Param::SetAsDateTime(rtl::TDateTime value) {
    type_ = FieldType::DateTime;
    value_ = value;
}

void Param::Clear() {
    // Keeps the last type, so a cleared parameter still reaches ParamValues with that type and a
    // null value.
    value_ = {};
}

std::u16string Param::AsString() const {
    return ValueAsString(type_, value_);
}
int Param::AsInteger() const {
    return static_cast<int>(ValueAsLargeInt(type_, value_));
}
double Param::AsFloat() const {
    return ValueAsFloat(type_, value_);
}
rtl::TDateTime Param::AsDateTime() const {
    return ValueAsFloat(type_, value_);
}

}  // namespace dataset
