#include "Currency.h"

#include <cmath>

#include "Exceptions.h"

namespace rtl {

bool Currency::TryFromDouble(double value, Currency& result) {
    // Rounds to nearest with ties to even, as the floating-point unit does by default.
    const double scaled = std::nearbyint(value * 10000.0);
    constexpr double limit = 9223372036854775808.0;  // 2^63
    if (!std::isfinite(scaled) || scaled >= limit || scaled < -limit) return false;
    result = FromRaw(static_cast<int64_t>(scaled));
    return true;
}

Currency Currency::FromDouble(double value) {
    Currency result;
    if (!TryFromDouble(value, result)) throw EInvalidOp();
    return result;
}

}  // namespace rtl
