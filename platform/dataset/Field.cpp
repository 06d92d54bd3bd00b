/*
 * A field works on one column of its query's current row by index. Reads go through the query's
 * CurrentValue and CurrentOldValue and are converted by the ValueConvert helpers using the field's
 * declared type. Writes are converted to that type first, then go through the query's
 * SetCurrentValue.
 */
#include "dataset/Field.h"

#include "dataset/Query.h"
#include "dataset/ValueConvert.h"
#include "rtl/Text.h"

namespace dataset {

Field::Field(Query& dataset, int index, FieldDef def)
    : dataset_(&dataset), index_(index), def_(std::move(def)) {}

std::u16string Field::DisplayLabel() const {
    return def_.displayLabel.empty() ? rtl::Utf8ToUtf16(def_.name) : def_.displayLabel;
}

Value Field::GetValue() const {
    return dataset_->CurrentValue(index_);
}
Value Field::OldValue() const {
    return dataset_->CurrentOldValue(index_);
}
bool Field::IsNull() const {
    return dataset::IsNull(GetValue());
}

std::u16string Field::AsString() const {
    return ValueAsString(def_.type, GetValue());
}
int Field::AsInteger() const {
    return static_cast<int>(AsLargeInt());
}
int64_t Field::AsLargeInt() const {
    return ValueAsLargeInt(def_.type, GetValue());
}
double Field::AsFloat() const {
    return ValueAsFloat(def_.type, GetValue());
}
rtl::TDateTime Field::AsDateTime() const {
    return ValueAsFloat(def_.type, GetValue());
}

void Field::SetAsString(std::u16string_view value) {
    SetTyped(FieldType::String, std::u16string(value));
}
void Field::SetAsInteger(int64_t value) {
    SetTyped(FieldType::LargeInt, value);
}
void Field::SetAsFloat(double value) {
    SetTyped(FieldType::Float, value);
}
void Field::SetAsDateTime(rtl::TDateTime value) {
    SetTyped(FieldType::DateTime, value);
}
void Field::SetValue(const Value& value) {
    SetTyped(def_.type, value);
}
void Field::Clear() {
    // Writes a null directly, without going through ConvertValue.
    dataset_->SetCurrentValue(index_, Value{});
}

// `source` is the type the caller's value has. ConvertValue turns it into the field's type and
// uses the size to keep at most Size() characters: SetAsString("abcdef") on a field of size 4
// stores "abcd".
void Field::SetTyped(FieldType source, const Value& value) {
    dataset_->SetCurrentValue(index_, ConvertValue(def_.type, def_.size, source, value));
}

}  // namespace dataset
