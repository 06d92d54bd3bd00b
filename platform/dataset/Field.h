#pragma once
// A field of a query: one column of the current row. Persistent fields are declared before the
// query opens (FieldDef) and must then be found in the result; a query without declared fields
// gets one field per result column.
#include <string>

#include "dataset/Value.h"
#include "rtl/DateTime.h"

namespace dataset {

class Query;

struct FieldDef {
    std::string name;  // column name, matched without regard to case
    FieldType type = FieldType::String;
    int size = 0;                      // characters, for String fields
    bool required = false;             // informative only: the database enforces not-null columns
    std::u16string displayLabel = {};  // empty: the field name is the label
    bool currency = false;             // a Float field shown as money
};

class Field {
  public:
    Field(Query& dataset, int index, FieldDef def);
    Field(const Field&) = delete;
    Field& operator=(const Field&) = delete;

    Query& DataSet() const { return *dataset_; }
    int Index() const { return index_; }
    const std::string& FieldName() const { return def_.name; }
    FieldType DataType() const { return def_.type; }
    int Size() const { return def_.size; }
    bool Required() const { return def_.required; }
    std::u16string DisplayLabel() const;
    void SetDisplayLabel(std::u16string label) { def_.displayLabel = std::move(label); }
    bool Currency() const { return def_.currency; }

    // The value in the current row (the edit buffer while editing or inserting); null when the
    // query is closed or has no current row.
    Value GetValue() const;
    // The value as read from the database (or as last posted); null for an appended row.
    Value OldValue() const;
    bool IsNull() const;

    // A null reads as "", 0 or 0.0. Text converts with the runtime's conversions and their
    // messages ("'%s' is not a valid integer value").
    std::u16string AsString() const;
    int AsInteger() const;
    int64_t AsLargeInt() const;
    double AsFloat() const;
    rtl::TDateTime AsDateTime() const;

    // Only in Edit or Insert state ("<query>: Dataset not in edit or insert mode" otherwise).
    // A String field keeps at most Size() characters of an assigned text, without an error.
    void SetAsString(std::u16string_view value);
    void SetAsInteger(int64_t value);
    void SetAsFloat(double value);
    void SetAsDateTime(rtl::TDateTime value);
    void SetValue(const Value& value);
    void Clear();

  private:
    void SetTyped(FieldType source, const Value& value);

    Query* dataset_;
    int index_;
    FieldDef def_;
};

}  // namespace dataset
