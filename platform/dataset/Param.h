#pragma once
// A named query parameter (":name" in the SQL text). Its type is the one of its last assignment;
// a parameter never assigned is bound as null.
#include <string>

#include "dataset/Value.h"
#include "rtl/DateTime.h"

namespace dataset {

class Param {
  public:
    explicit Param(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const { return name_; }
    FieldType DataType() const { return type_; }
    const Value& GetValue() const { return value_; }
    bool IsNull() const { return dataset::IsNull(value_); }

    void SetAsString(std::u16string value);
    void SetAsInteger(int64_t value);
    void SetAsFloat(double value);
    void SetAsDateTime(rtl::TDateTime value);
    void Clear();

    // Readings convert as fields do; a null reads as "", 0 or 0.0.
    std::u16string AsString() const;
    int AsInteger() const;
    double AsFloat() const;
    rtl::TDateTime AsDateTime() const;

  private:
    std::string name_;
    FieldType type_ = FieldType::Unknown;
    Value value_;
};

}  // namespace dataset
