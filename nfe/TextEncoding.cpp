#include "TextEncoding.h"

#include <algorithm>
#include <vector>

#include "TextSearch.h"
#include "rtl/Text.h"
#include "rtl/TextCase.h"

namespace nfe {

std::u16string DecodeToString(std::string_view ABinaryString, bool StrIsUTF8) {
    return StrIsUTF8 ? UTF8ToNativeString(ABinaryString) : AnsiToNativeString(ABinaryString);
}

// The platform decoder falls back to widening when decoding gives nothing; ours only gives
// nothing for empty input, where both agree.
std::u16string UTF8ToNativeString(std::string_view AUTF8String) {
    return rtl::Utf8ToUtf16(AUTF8String);
}

std::u16string AnsiToNativeString(std::string_view AAnsiString) {
    return rtl::AnsiToUtf16(AAnsiString);
}

std::string NativeStringToUTF8(std::u16string_view AString) {
    return rtl::Utf16ToUtf8(AString);
}

std::u16string FiscalStr(std::u16string_view AString) {
    return std::u16string(AString);
}

char AnsiChr(unsigned char b) {
    return static_cast<char>(b);
}

int LengthNativeString(std::u16string_view AString) {
    return static_cast<int>(AString.size());
}

bool XmlEhUTF8(std::u16string_view AXML) {
    const std::u16string window = rtl::LowerCase(AXML.substr(0, 50));
    const size_t p = window.find(u"encoding");
    const size_t u = window.find(u"utf-8");
    return p != std::u16string::npos && u != std::u16string::npos && p < u;
}

std::u16string ObtemDeclaracaoXML(std::u16string_view AXML) {
    const size_t p1 = AXML.find(u"<?");
    if (p1 == std::u16string_view::npos) return {};
    const size_t p2 = AXML.find(u"?>", p1 + 2);
    if (p2 == std::u16string_view::npos) return {};
    return std::u16string(AXML.substr(p1, p2 + 2 - p1));
}

std::u16string RemoverDeclaracaoXML(std::u16string_view AXML, bool aTodas) {
    const std::u16string declaration = ObtemDeclaracaoXML(AXML);
    if (declaration.empty()) return std::u16string(AXML);
    return FastStringReplace(AXML, declaration, u"", aTodas ? rfReplaceAll : rfNone);
}

std::u16string InserirDeclaracaoXMLSeNecessario(std::u16string_view AXML,
                                                std::u16string_view ADeclaracao) {
    if (ADeclaracao.starts_with(u"<?") && ADeclaracao.ends_with(u"?>") &&
        ObtemDeclaracaoXML(AXML).empty()) {
        std::u16string text;
        text.reserve(ADeclaracao.size() + AXML.size());
        return text.append(ADeclaracao).append(AXML);
    }
    return std::u16string(AXML);
}

namespace {

// convert(text) appended to out, for a conversion that leaves every character below 0x80 as
// it is and converts a run of the others on its own as it would within the whole text.
template <class Convert>
void AppendConverted(std::u16string& out, std::u16string_view text, Convert convert) {
    size_t i = 0;
    while (i < text.size()) {
        size_t j = std::min(FindNonAscii(text, i), text.size());
        out.append(text.substr(i, j - i));
        for (i = j; j < text.size() && text[j] >= 0x80;) ++j;
        if (j > i) out.append(convert(text.substr(i, j - i)));
        i = j;
    }
}

}  // namespace

std::u16string ConverteXMLtoNativeString(std::u16string_view AXML) {
    if (!XmlEhUTF8(AXML)) return std::u16string(AXML);
    // Narrowing and UTF-8 decoding keep ASCII; a UTF-8 sequence never spans an ASCII byte.
    std::u16string text;
    text.reserve(AXML.size());
    AppendConverted(text, AXML, [](std::u16string_view run) {
        return UTF8ToNativeString(rtl::Utf16ToAnsi(run));
    });
    // The declaration's first occurrence is where the first "<?" stands.
    const std::u16string declaration = ObtemDeclaracaoXML(text);
    if (!declaration.empty()) text.erase(text.find(u"<?"), declaration.size());
    return text;
}

std::u16string ConverteXMLtoUTF8(std::u16string_view AXML) {
    if (XmlEhUTF8(AXML)) return std::u16string(AXML);
    std::u16string text(CUTF8DeclaracaoXML);
    text.reserve(text.size() + AXML.size() + AXML.size() / 16);
    // UTF-8 keeps ASCII, and a surrogate pair stands within one run of the other characters.
    AppendConverted(text, AXML, [](std::u16string_view run) {
        return AnsiToNativeString(NativeStringToUTF8(run));
    });
    return text;
}

namespace {

// Whether "<signature", in any case, starts at a position in [from, to): a search in the
// lower-cased text ("A" to "Z" change) without making that text.
bool AssinaturaComecaEm(std::u16string_view xml, size_t from, size_t to) {
    constexpr std::u16string_view tag = u"<signature";
    const auto lower = [](char16_t c) { return c >= u'A' && c <= u'Z' ? c + 0x20 : c; };
    for (size_t at = FindTagLetter(xml, u's', from); at < to;
         at = FindTagLetter(xml, u's', at + 1)) {
        if (xml.size() - at < tag.size()) return false;
        size_t k = 2;
        while (k < tag.size() && lower(xml[at + k]) == tag[k]) ++k;
        if (k == tag.size()) return true;
    }
    return false;
}

}  // namespace

bool XmlEstaAssinado(std::u16string_view AXML) {
    // A signed document carries its signature near its end: that part is looked at first, so
    // that a large signed document is not read through.
    constexpr size_t kFim = 16 * 1024;
    const size_t corte = AXML.size() > kFim ? AXML.size() - kFim : 0;
    return AssinaturaComecaEm(AXML, corte, AXML.size()) || AssinaturaComecaEm(AXML, 0, corte);
}

std::u16string FastStringReplace(std::u16string_view S, std::u16string_view OldPattern,
                                 std::u16string_view NewPattern, TReplaceFlags Flags) {
    if (S.empty()) return {};
    if (OldPattern.empty()) return std::u16string(S);

    // Case folding keeps every length, so positions in the folded subject are positions in S.
    std::u16string foldedPattern, foldedSubject;
    std::u16string_view pattern = OldPattern, subject = S;
    if (Flags & rfIgnoreCase) {
        foldedPattern = rtl::AnsiUpperCase(OldPattern);
        pattern = foldedPattern;
        if (foldedPattern != rtl::AnsiLowerCase(OldPattern)) {
            foldedSubject = rtl::AnsiUpperCase(S);
            subject = foldedSubject;
        }
    }

    std::vector<size_t> matches;
    for (size_t at = FindText(subject, pattern); at != std::u16string_view::npos;
         at = FindText(subject, pattern, at + OldPattern.size())) {
        if (matches.empty()) matches.reserve(32);
        matches.push_back(at);
        if (!(Flags & rfReplaceAll)) break;
    }
    if (matches.empty()) return std::u16string(S);

    if (OldPattern.size() == NewPattern.size()) {
        std::u16string result(S);
        for (const size_t at : matches) result.replace(at, NewPattern.size(), NewPattern);
        return result;
    }

    std::u16string result;
    result.reserve(S.size() + matches.size() * NewPattern.size() -
                   matches.size() * OldPattern.size());
    size_t from = 0;
    for (const size_t at : matches) {
        result.append(S.substr(from, at - from));
        result.append(NewPattern);
        from = at + OldPattern.size();
    }
    result.append(S.substr(from));
    return result;
}

}  // namespace nfe
