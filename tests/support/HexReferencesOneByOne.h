#pragma once
// The hexadecimal references of a field decoded by the plain passes, one after another: the
// first reference (through the first ";" after it, or through the end), every occurrence of it
// replaced, and again. The reference the decoder is checked and measured against.
#include <string>

#include "TextEncoding.h"
#include "TextParsing.h"
#include "rtl/Text.h"

inline std::u16string HexReferencesOneByOne(std::u16string text) {
    for (size_t p = text.find(u"&#x"); p != std::u16string::npos; p = text.find(u"&#x")) {
        const size_t semicolon = text.find(u';', p);
        const std::u16string reference = text.substr(
            p, semicolon == std::u16string::npos ? std::u16string::npos : semicolon - p + 1);
        const std::u16string digits = nfe::FastStringReplace(
            nfe::FastStringReplace(reference, u"&#x", u"", nfe::rfReplaceAll), u";", u"",
            nfe::rfReplaceAll);
        std::string bytes;
        if (!nfe::TryHexToAscii(digits, bytes)) bytes = rtl::Utf16ToAnsi(digits);
        text = nfe::FastStringReplace(text, reference, rtl::AnsiToUtf16(bytes), nfe::rfReplaceAll);
    }
    return text;
}
