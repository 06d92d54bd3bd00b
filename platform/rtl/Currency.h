#pragma once
// Fixed-point money with four decimal places, held as a count of ten-thousandths.
#include <compare>
#include <cstdint>

namespace rtl {

class Currency {
  public:
    constexpr Currency() = default;
    static constexpr Currency FromRaw(int64_t tenThousandths) {
        Currency c;
        c.raw_ = tenThousandths;
        return c;
    }
    // Nearest ten-thousandth, halves to even; EInvalidOp beyond the type's range.
    static Currency FromDouble(double value);
    // The same conversion; false (and result untouched) beyond the type's range.
    static bool TryFromDouble(double value, Currency& result);

    constexpr int64_t Raw() const { return raw_; }
    double ToDouble() const { return static_cast<double>(raw_) / 10000.0; }

    constexpr Currency operator+(Currency o) const { return FromRaw(raw_ + o.raw_); }
    constexpr Currency operator-(Currency o) const { return FromRaw(raw_ - o.raw_); }
    constexpr Currency& operator+=(Currency o) {
        raw_ += o.raw_;
        return *this;
    }
    constexpr auto operator<=>(const Currency&) const = default;

  private:
    int64_t raw_ = 0;
};

}  // namespace rtl
