#pragma once
// One row of values in a single allocation: a kind byte per field, an 8-byte slot per field, then
// the characters of the texts. A query holds every row of its result, so the rows of a large
// table take a fraction of the memory that separate values would.
#include <cstddef>
#include <memory>
#include <vector>

#include "dataset/Value.h"

namespace dataset {

class PackedRow {
  public:
    PackedRow() = default;
    explicit PackedRow(const std::vector<Value>& values);
    // A row of `count` nulls.
    explicit PackedRow(size_t count) : PackedRow(std::vector<Value>(count)) {}
    PackedRow(const PackedRow& other);
    PackedRow& operator=(const PackedRow& other);
    PackedRow(PackedRow&&) noexcept = default;
    PackedRow& operator=(PackedRow&&) noexcept = default;

    size_t Count() const;
    Value Get(size_t field) const;
    std::vector<Value> Unpack() const;

  private:
    size_t Size() const;

    std::unique_ptr<std::byte[]> data_;
};

}  // namespace dataset
