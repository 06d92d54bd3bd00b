#pragma once
// Bytes and text: the ANSI code page and UTF-8 on the reading road, the XML declaration
// routines and the replace routine they share. Text is UTF-16; 8-bit text is a byte string.
#include <string>
#include <string_view>

namespace nfe {

// The declaration that ConverteXMLtoUTF8 inserts.
inline constexpr std::u16string_view CUTF8DeclaracaoXML =
    u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Bytes as UTF-8 (StrIsUTF8) or widened through the ANSI code page.
std::u16string DecodeToString(std::string_view ABinaryString, bool StrIsUTF8);
// A malformed sequence becomes U+FFFD; never fails.
std::u16string UTF8ToNativeString(std::string_view AUTF8String);
std::u16string AnsiToNativeString(std::string_view AAnsiString);
// The UTF-8 bytes of the text, carried as 8-bit text: widening them gives one character per
// byte.
std::string NativeStringToUTF8(std::u16string_view AString);
std::u16string FiscalStr(std::u16string_view AString);
char AnsiChr(unsigned char b);
int LengthNativeString(std::u16string_view AString);

// Whether the first 50 characters declare UTF-8.
bool XmlEhUTF8(std::u16string_view AXML);
// From the first "<?" through the first "?>" after it; empty when there is none.
std::u16string ObtemDeclaracaoXML(std::u16string_view AXML);
// Without the declaration (aTodas: every copy of the same declaration text).
std::u16string RemoverDeclaracaoXML(std::u16string_view AXML, bool aTodas = false);
std::u16string InserirDeclaracaoXMLSeNecessario(
    std::u16string_view AXML, std::u16string_view ADeclaracao = CUTF8DeclaracaoXML);
// A text declared UTF-8, made by widening the file's bytes, decoded and without its declaration;
// any other text unchanged.
std::u16string ConverteXMLtoNativeString(std::u16string_view AXML);
// A text that does not declare UTF-8: the inserted declaration, then its UTF-8 bytes one
// character per byte.
std::u16string ConverteXMLtoUTF8(std::u16string_view AXML);
bool XmlEstaAssinado(std::u16string_view AXML);

enum TReplaceFlags : unsigned { rfNone = 0, rfReplaceAll = 1, rfIgnoreCase = 2 };
constexpr TReplaceFlags operator|(TReplaceFlags a, TReplaceFlags b) {
    return static_cast<TReplaceFlags>(static_cast<unsigned>(a) | static_cast<unsigned>(b));
}

// Non-overlapping matches, searched once; text a replacement inserts is never searched again.
std::u16string FastStringReplace(std::u16string_view S, std::u16string_view OldPattern,
                                 std::u16string_view NewPattern, TReplaceFlags Flags);

}  // namespace nfe
