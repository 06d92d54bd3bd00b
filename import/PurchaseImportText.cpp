/*
 * Text helpers for the import: trimming blanks from both ends, and laying a document's characters
 * into the CNPJ mask.
 */
#include "PurchaseImportText.h"

std::u16string TrimBlanks(std::u16string_view text) {
    auto blank = [](char16_t c) { return c <= u' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::u16string(text);
}

std::u16string CnpjMask(std::u16string_view document) {
    struct Segment {
        std::size_t start, length;
        const char16_t* before;
    };
    // Separators are appended even for empty parts, so "1234567890" gives "12.345.678/90-".
    static constexpr Segment segments[] = {
        {0, 2, u""}, {2, 3, u"."}, {5, 3, u"."}, {8, 4, u"/"}, {12, 2, u"-"}};
    std::u16string masked;
    for (const Segment& segment : segments) {
        masked += segment.before;
        if (segment.start < document.size())
            masked += document.substr(segment.start, segment.length);
    }
    return masked;
}
