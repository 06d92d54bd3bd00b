#pragma once
// Readings and assignments of values between the field types, with the runtime's conversions,
// and the crossing to and from the client library's values.
#include <string>
#include <string_view>

#include "dataset/Value.h"
#include "firebird/Value.h"

namespace dataset {

// `type` says how `value` is meant (a double is a TDateTime for DateTime). Null reads as "", 0.
std::u16string ValueAsString(FieldType type, const Value& value);
int64_t ValueAsLargeInt(FieldType type, const Value& value);
double ValueAsFloat(FieldType type, const Value& value);

// `value` of type `source` stored into a field of type `target`; a String field keeps at most
// `size` characters (0: no limit); an empty text stored into a number or date field is null.
Value ConvertValue(FieldType target, int size, FieldType source, const Value& value);

// The first `size` characters of text (a surrogate pair counts as one character).
std::u16string CutText(std::u16string_view text, int size);

const char* FieldTypeName(FieldType type);
FieldType FieldTypeOf(fb::ColumnType type);
// Whether a field of type `field` can hold a column of type `column`.
bool Compatible(FieldType field, fb::ColumnType column);

Value FromClient(FieldType type, const fb::Value& value);
fb::Value ToClient(FieldType type, const Value& value);

}  // namespace dataset
