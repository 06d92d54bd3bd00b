#include "Currency.h"

#include <cmath>

#include "Exceptions.h"

namespace rtl {

Currency Currency::FromDouble(double value) {
    const double scaled = std::round(value * 10000.0);
    // The largest magnitude the 64-bit count can hold.
    constexpr double limit = 9223372036854775807.0;
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit)
        throw EConvertError("Floating point overflow in conversion to Currency");
    return FromRaw(static_cast<int64_t>(scaled));
}

}  // namespace rtl
