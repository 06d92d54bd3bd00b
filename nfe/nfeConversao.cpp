/*
 * Implements the two lookups behind every code table. Each walks the parallel code and value
 * sequences to their end, over the shorter length if the two differ, so where pairs repeat, the
 * last match decides.
 */
#include "nfeConversao.h"

#include <algorithm>

#include "rtl/TextCase.h"

namespace nfe {

int StrToEnumerado(bool& ok, std::u16string_view s, std::span<const std::u16string_view> codes,
                   std::span<const int> values) {
    // Serves as the no-match mark because table values are one-byte ordinals, 0 to 255, and so are
    // never -1.
    constexpr int kNoMatch = -1;
    int result = kNoMatch;
    const std::size_t count = std::min(codes.size(), values.size());
    // The whole table is walked: where several pairs match, the last one decides.
    for (std::size_t i = 0; i < count; ++i) {
        if (rtl::AnsiSameText(s, codes[i])) result = values[i];
    }
    ok = result != kNoMatch;
    if (!ok && !values.empty()) result = values.front();
    return result;
}

std::u16string EnumeradoToStr(int t, std::span<const std::u16string_view> codes,
                              std::span<const int> values) {
    std::u16string_view result;
    const std::size_t count = std::min(codes.size(), values.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (values[i] == t) result = codes[i];
    }
    return std::u16string(result);
}

}  // namespace nfe
