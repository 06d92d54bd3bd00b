#include "PurchaseImportText.h"

std::u16string TrimBlanks(std::u16string_view text) {
    auto blank = [](char16_t c) { return c <= u' '; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return std::u16string(text);
}

std::u16string CnpjMask(std::u16string_view document) {
    struct Piece {
        std::size_t start, length;
        const char16_t* before;
    };
    static constexpr Piece pieces[] = {
        {0, 2, u""}, {2, 3, u"."}, {5, 3, u"."}, {8, 4, u"/"}, {12, 2, u"-"}};
    std::u16string masked;
    for (const Piece& piece : pieces) {
        masked += piece.before;
        if (piece.start < document.size()) masked += document.substr(piece.start, piece.length);
    }
    return masked;
}
