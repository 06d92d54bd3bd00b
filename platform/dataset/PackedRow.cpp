/*
 * Packs a row of values into one zero-filled byte block and reads them back. The constructor first
 * sums the text lengths to size the block. It then writes the header, a kind byte and an 8-byte
 * slot per field, and appends each text's characters in field order. Get locates a field from its
 * index and the count stored in the header alone. Copies duplicate the whole block by the total
 * size recorded in it; a default or moved-from row has no block and counts zero fields.
 */
#include "dataset/PackedRow.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

namespace dataset {

namespace {

enum Kind : uint8_t { Null, Whole, Real, Text };

// Layout: uint32 field count, uint32 total size, the kind bytes (padded to 8), the slots, the
// text characters. A text slot holds its offset in the text area and its length, in characters.
constexpr size_t headerSize = 2 * sizeof(uint32_t);

// Rounds the header plus one kind byte per field up to a multiple of 8: with 3 fields, (8 + 3 + 7)
// / 8 * 8 = 16.
size_t SlotsOffset(size_t count) {
    return (headerSize + count + 7) / 8 * 8;
}
// With 3 fields the text area starts at 16 + 3 * 8 = 40.
size_t TextOffset(size_t count) {
    return SlotsOffset(count) + 8 * count;
}

template <class T>
T Read(const std::byte* at) {
    T value;
    // Values are copied in and out with memcpy, so no slot needs aligned access.
    std::memcpy(&value, at, sizeof value);
    return value;
}

template <class T>
void Write(std::byte* at, T value) {
    std::memcpy(at, &value, sizeof value);
}

}  // namespace

PackedRow::PackedRow(const std::vector<Value>& values) {
    const size_t count = values.size();
    size_t characters = 0;
    for (const auto& v : values) {
        if (auto* text = std::get_if<std::u16string>(&v)) characters += text->size();
    }
    // Three fields holding "ab", 5 and "xyz" need 40 + 5 * 2 = 50 bytes.
    const size_t size = TextOffset(count) + characters * sizeof(char16_t);
    // The stored size and every text offset are uint32, so a larger block could not be described.
    if (size > UINT32_MAX) throw std::length_error("row too large");
    data_ = std::make_unique<std::byte[]>(size);
    std::byte* p = data_.get();
    Write<uint32_t>(p, static_cast<uint32_t>(count));
    Write<uint32_t>(p + sizeof(uint32_t), static_cast<uint32_t>(size));
    std::byte* text = p + TextOffset(count);
    uint32_t used = 0;
    for (size_t f = 0; f < count; ++f) {
        std::byte* slot = p + SlotsOffset(count) + 8 * f;
        // Any alternative of Value other than int64_t, double or text is stored as Null, leaving
        // its zero-filled slot untouched.
        Kind kind = Null;
        if (auto* n = std::get_if<int64_t>(&values[f])) {
            kind = Whole;
            Write(slot, *n);
        } else if (auto* d = std::get_if<double>(&values[f])) {
            kind = Real;
            Write(slot, *d);
        } else if (auto* s = std::get_if<std::u16string>(&values[f])) {
            kind = Text;
            // Offset and length count characters, not bytes: in the example above "xyz" gets
            // offset 2 and length 3.
            Write<uint32_t>(slot, used);
            Write<uint32_t>(slot + 4, static_cast<uint32_t>(s->size()));
            std::memcpy(text + used * sizeof(char16_t), s->data(), s->size() * sizeof(char16_t));
            used += static_cast<uint32_t>(s->size());
        }
        p[headerSize + f] = static_cast<std::byte>(kind);
    }
}

PackedRow::PackedRow(const PackedRow& other) {
    *this = other;
}

PackedRow& PackedRow::operator=(const PackedRow& other) {
    if (this == &other) return *this;
    if (!other.data_) {
        data_.reset();
        return *this;
    }
    auto copy = std::make_unique<std::byte[]>(other.Size());
    std::memcpy(copy.get(), other.data_.get(), other.Size());
    data_ = std::move(copy);
    return *this;
}

size_t PackedRow::Count() const {
    return data_ ? Read<uint32_t>(data_.get()) : 0;
}

size_t PackedRow::Size() const {
    return data_ ? Read<uint32_t>(data_.get() + 4) : 0;
}

Value PackedRow::Get(size_t field) const {
    const size_t count = Count();
    // A row with no block has Count 0, so every index throws here.
    if (field >= count) throw std::out_of_range("PackedRow::Get");
    const std::byte* p = data_.get();
    const std::byte* slot = p + SlotsOffset(count) + 8 * field;
    switch (static_cast<Kind>(p[headerSize + field])) {
        case Whole:
            return Read<int64_t>(slot);
        case Real:
            return Read<double>(slot);
        case Text: {
            std::u16string text(Read<uint32_t>(slot + 4), u'\0');
            std::memcpy(text.data(),
                        p + TextOffset(count) + Read<uint32_t>(slot) * sizeof(char16_t),
                        text.size() * sizeof(char16_t));
            return text;
        }
        case Null:
            break;
    }
    return {};
}

std::vector<Value> PackedRow::Unpack() const {
    std::vector<Value> values;
    values.reserve(Count());
    for (size_t f = 0; f < Count(); ++f) values.push_back(Get(f));
    return values;
}

}  // namespace dataset
