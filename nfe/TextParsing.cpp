#include "TextParsing.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "HexReferences.h"
#include "TextEncoding.h"
#include "TextSearch.h"
#include "rtl/Convert.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"
#include "rtl/Text.h"

namespace nfe {
namespace {

using Entity = std::pair<std::u16string_view, std::u16string_view>;

// Order matters: each row works on the result of the rows before it.
constexpr std::array<Entity, 33> kDocumentEntities = {{
    {u"&amp;", u"&"},    {u"&lt;", u"<"},     {u"&gt;", u">"},     {u"&quot;", u"\""},
    {u"&#39;", u"'"},    {u"&#45;", u"-"},    {u"&aacute;", u"á"}, {u"&Aacute;", u"Á"},
    {u"&acirc;", u"â"},  {u"&Acirc;", u"Â"},  {u"&atilde;", u"ã"}, {u"&Atilde;", u"Ã"},
    {u"&agrave;", u"à"}, {u"&Agrave;", u"À"}, {u"&eacute;", u"é"}, {u"&Eacute;", u"É"},
    {u"&ecirc;", u"ê"},  {u"&Ecirc;", u"Ê"},  {u"&iacute;", u"í"}, {u"&Iacute;", u"Í"},
    {u"&oacute;", u"ó"}, {u"&Oacute;", u"Ó"}, {u"&otilde;", u"õ"}, {u"&Otilde;", u"Õ"},
    {u"&ocirc;", u"ô"},  {u"&Ocirc;", u"Ô"},  {u"&uacute;", u"ú"}, {u"&Uacute;", u"Ú"},
    {u"&uuml;", u"ü"},   {u"&Uuml;", u"Ü"},   {u"&ccedil;", u"ç"}, {u"&Ccedil;", u"Ç"},
    {u"&apos;", u"'"},
}};

constexpr std::array<Entity, 5> kFieldEntities = {{
    {u"&amp;", u"&"},
    {u"&lt;", u"<"},
    {u"&gt;", u">"},
    {u"&quot;", u"\""},
    {u"&#39;", u"'"},
}};

// Encoding: "&" first, so that the entities written later are not encoded again.
constexpr std::array<Entity, 5> kEncodedCharacters = {{
    {u"&", u"&amp;"},
    {u"<", u"&lt;"},
    {u">", u"&gt;"},
    {u"\"", u"&quot;"},
    {u"'", u"&#39;"},
}};

template <size_t N>
void ReplaceEach(std::u16string& text, const std::array<Entity, N>& rows) {
    for (const auto& [from, to] : rows)
        if (text.find(from) != std::u16string::npos)
            text = FastStringReplace(text, from, to, rfReplaceAll);
}

bool IsBlank(char16_t c) {
    return c <= u' ';
}

std::u16string_view Trimmed(std::u16string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

int HexDigit(char16_t c) {
    if (c >= u'0' && c <= u'9') return c - u'0';
    if (c >= u'a' && c <= u'f') return c - u'a' + 10;
    if (c >= u'A' && c <= u'F') return c - u'A' + 10;
    return -1;
}

// Removes the first occurrence of marker, if any.
void RemoveFirst(std::u16string& text, std::u16string_view marker) {
    const size_t at = text.find(marker);
    if (at != std::u16string::npos) text.erase(at, marker.size());
}

// The whole-text decoding in one pass, with the result of running the rows of
// kDocumentEntities one after another: entities never overlap, and the only character a row
// gives that a later row can use is the "&" of "&amp;", which may open a later row's entity
// with the text after it.

// The entity whose name follows an "&" at rest (rows after the first, or all of them).
template <class Char>
const Entity* EntityAfterAmpersand(const Char* rest, size_t available, bool withFirstRow) {
    for (size_t row = withFirstRow ? 0 : 1; row < kDocumentEntities.size(); ++row) {
        const std::u16string_view name = kDocumentEntities[row].first.substr(1);
        if (name.size() > available) continue;
        size_t k = 0;
        while (k < name.size() &&
               static_cast<char16_t>(static_cast<std::make_unsigned_t<Char>>(rest[k])) == name[k])
            ++k;
        if (k == name.size()) return &kDocumentEntities[row];
    }
    return nullptr;
}

// At an "&" of text: the character it decodes to and how many characters that takes, or none.
template <class Char>
std::pair<char16_t, size_t> DecodeAmpersand(std::basic_string_view<Char> text, size_t at) {
    const Entity* entity = EntityAfterAmpersand(text.data() + at + 1, text.size() - at - 1, true);
    if (!entity) return {u'&', 0};
    const size_t length = entity->first.size();
    if (entity == &kDocumentEntities[0]) {
        const size_t next = at + length;
        if (const Entity* later =
                EntityAfterAmpersand(text.data() + next, text.size() - next, false))
            return {later->second[0], length + later->first.size() - 1};
    }
    return {entity->second[0], length};
}

void DecodeDocumentEntities(std::u16string& t) {
    size_t read = FindText(t, u"&");
    if (read == std::u16string::npos) return;
    size_t write = read;
    while (read != std::u16string::npos) {
        const auto [character, length] = DecodeAmpersand(std::u16string_view(t), read);
        t[write++] = character;
        read += length ? length : 1;
        const size_t next = FindText(t, u"&", read);
        const size_t end = next == std::u16string::npos ? t.size() : next;
        // Until an entity is decoded the text stays where it is.
        if (write != read) std::copy(t.begin() + read, t.begin() + end, t.begin() + write);
        write += end - read;
        read = next;
    }
    t.resize(write);
}

// How the UTF-8 decoding of the runtime reads the sequence that starts at a byte of 0x80 or
// more: the bytes it takes, and whether they form a character (else one U+FFFD).
std::pair<size_t, bool> Utf8Sequence(std::string_view bytes, size_t i) {
    const auto byte = [&](size_t k) { return static_cast<uint8_t>(bytes[k]); };
    const uint8_t b = byte(i);
    size_t length = 0;
    uint32_t cp = 0, min = 0;
    if (b >= 0xC2 && b <= 0xDF)
        length = 2, cp = b & 0x1F, min = 0x80;
    else if (b >= 0xE0 && b <= 0xEF)
        length = 3, cp = b & 0x0F, min = 0x800;
    else if (b >= 0xF0 && b <= 0xF4)
        length = 4, cp = b & 0x07, min = 0x10000;
    if (length == 0) return {1, false};
    size_t taken = 1;
    while (taken < length && i + taken < bytes.size() && (byte(i + taken) & 0xC0) == 0x80)
        cp = (cp << 6) | (byte(i + taken++) & 0x3F);
    const bool valid =
        taken == length && cp >= min && cp <= 0x10FFFF && (cp < 0xD800 || cp > 0xDFFF);
    return {taken, valid};
}

// ParseText of UTF-8 bytes: decoding them, decoding the entities, encoding the text as UTF-8
// again and widening those bytes, in one pass. A well-formed sequence comes back as its own
// bytes, a malformed one as the bytes of U+FFFD, an entity as the UTF-8 bytes of its character.
std::u16string DecodedUtf8Bytes(std::string_view bytes) {
    const size_t n = bytes.size();
    // Only a malformed sequence (three characters for as little as one byte) grows the text.
    std::u16string out(n, u'\0');
    size_t write = 0, i = 0;
    const auto reserve = [&](size_t extra) {
        if (out.size() < write + extra + (n - i)) out.resize(write + extra + (n - i) + n / 16);
    };
    while (i < n) {
        // A run of plain ASCII (the bulk of a document) widens to itself.
        const size_t plain = std::min(FindNonAsciiOr(bytes, '&', i), n);
        std::copy(bytes.begin() + i, bytes.begin() + plain, out.begin() + write);
        write += plain - i;
        i = plain;
        if (i == n) break;
        if (bytes[i] == '&') {
            const auto [character, length] = DecodeAmpersand(bytes, i);
            i += length ? length : 1;
            if (character < 0x80) {
                out[write++] = character;
            } else {  // every entity's character takes two bytes
                out[write++] = rtl::AnsiToUtf16(static_cast<char>(0xC0 | character >> 6));
                out[write++] = rtl::AnsiToUtf16(static_cast<char>(0x80 | (character & 0x3F)));
            }
            continue;
        }
        const auto [taken, valid] = Utf8Sequence(bytes, i);
        if (valid) {
            for (size_t k = 0; k < taken; ++k) out[write++] = rtl::AnsiToUtf16(bytes[i + k]);
            i += taken;
            continue;
        }
        i += taken;
        reserve(3);
        for (const char byte : {'\xEF', '\xBF', '\xBD'}) out[write++] = rtl::AnsiToUtf16(byte);
    }
    out.resize(write);
    return out;
}

}  // namespace

std::u16string ParseText(std::string_view Texto, bool Decode, bool IsUTF8) {
    if (!Decode) {
        std::u16string t = AnsiToNativeString(Texto);
        ReplaceEach(t, kEncodedCharacters);
        return t;
    }
    if (IsUTF8) return DecodedUtf8Bytes(Texto);
    std::u16string t = AnsiToNativeString(Texto);
    // Every entity starts with "&": a text without one, sought in its bytes, is done.
    if (Texto.find('&') != std::string_view::npos) DecodeDocumentEntities(t);
    return t;
}

std::u16string ReverterFiltroTextoXML(std::u16string_view aTexto) {
    const bool cdata = FindText(aTexto, u"<![CDATA[") != std::u16string::npos;
    // Every entity starts with "&": without one nothing is decoded.
    if (!cdata && FindText(aTexto, u"&") == std::u16string::npos)
        return std::u16string(Trimmed(aTexto));
    std::u16string text(aTexto);
    if (cdata) {
        RemoveFirst(text, u"<![CDATA[");
        RemoveFirst(text, u"]]>");
    } else {
        ReplaceEach(text, kFieldEntities);
        DecodeHexReferences(text);
    }
    return std::u16string(Trimmed(text));
}

std::string HexToAscii(std::u16string_view HexStr) {
    const std::u16string_view digits = Trimmed(HexStr);
    std::string result;
    result.reserve(digits.size() / 2);
    for (size_t i = 0; i + 1 < digits.size(); i += 2) {
        const int high = HexDigit(digits[i]), low = HexDigit(digits[i + 1]);
        if (high < 0 || low < 0)
            throw rtl::EConvertError("'" + rtl::Utf16ToUtf8(digits.substr(i, 2)) +
                                     "' is not a valid integer value");
        result.push_back(static_cast<char>(high * 16 + low));
    }
    return result;
}

bool TryHexToAscii(std::u16string_view HextStr, std::string& Value) {
    try {
        Value = HexToAscii(HextStr);
        return true;
    } catch (const rtl::EConvertError&) {
        Value.clear();
        return false;
    }
}

namespace {

// The text StringToFloat hands to the float conversion.
std::u16string NormalisedNumber(std::u16string_view NumString) {
    std::u16string s(Trimmed(NumString));
    const char16_t ds = rtl::FormatSettings.DecimalSeparator;
    std::replace_if(
        s.begin(), s.end(), [](char16_t c) { return c == u'.' || c == u','; }, ds);
    // Only the last separator stays: the others were grouping marks.
    const size_t last = s.rfind(ds);
    if (last != std::u16string::npos)
        s.erase(std::remove_if(s.begin(), s.begin() + last, [ds](char16_t c) { return c == ds; }),
                s.begin() + last);
    return s;
}

}  // namespace

double StringToFloat(std::u16string_view NumString) {
    return rtl::StrToFloat(NormalisedNumber(NumString));
}

namespace {

// StringToFloatDef of the usual field content, digits with "." or "," and nothing else: the
// text the float conversion would read from the normalised number, made on the stack. False
// for any other text (or separator setting), which takes the general road.
bool TryPlainDecimal(std::u16string_view text, double& value) {
    const char16_t ds = rtl::FormatSettings.DecimalSeparator;
    if (ds != u'.' && ds != u',') return false;
    text = Trimmed(text);
    char neutral[64];
    if (text.empty() || text.size() >= sizeof neutral) return false;
    size_t length = 0, point = std::u16string_view::npos, digits = 0;
    for (const char16_t c : text) {
        if (CharIsNum(c)) {
            neutral[length++] = static_cast<char>(c);
            ++digits;
        } else if (c == u'.' || c == u',') {
            point = length;  // only the last separator stays
        } else {
            return false;
        }
    }
    if (point != std::u16string_view::npos) {
        std::copy_backward(neutral + point, neutral + length, neutral + length + 1);
        neutral[point] = '.';
        ++length;
    }
    double parsed = 0;
    const auto [end, error] = std::from_chars(neutral, neutral + length, parsed);
    if (digits == 0 || error != std::errc() || end != neutral + length) return false;
    value = parsed;
    return true;
}

}  // namespace

double StringToFloatDef(std::u16string_view NumString, double DefaultValue) {
    if (NumString.empty()) return DefaultValue;
    double value = 0;
    if (TryPlainDecimal(NumString, value)) return value;
    return rtl::TryStrToFloat(NormalisedNumber(NumString), value) ? value : DefaultValue;
}

double StringDecimalToFloat(std::u16string_view AValue, short DecimalDigits) {
    std::u16string s(AValue);
    const size_t decimals = DecimalDigits > 0 ? static_cast<size_t>(DecimalDigits) : 0;
    if (s.size() < decimals) s.insert(0, decimals - s.size(), u'0');
    s.insert(s.size() - decimals, 1, rtl::FormatSettings.DecimalSeparator);
    return rtl::StrToFloat(s);
}

std::u16string OnlyNumber(std::u16string_view AValue) {
    std::u16string digits;
    for (const char16_t c : AValue)
        if (CharIsNum(c)) digits.push_back(c);
    return digits;
}

bool CharIsNum(char16_t C) {
    return C >= u'0' && C <= u'9';
}

int CountStr(std::u16string_view AString, std::u16string_view SubStr) {
    if (SubStr.empty()) return 0;
    int count = 0;
    for (size_t at = AString.find(SubStr); at != std::u16string_view::npos;
         at = AString.find(SubStr, at + 1))
        ++count;
    return count;
}

int RetornarPosEx(std::u16string_view SubStr, std::u16string_view S, int Offset) {
    if (SubStr.empty() || Offset < 1) return 0;
    const size_t at = S.find(SubStr, static_cast<size_t>(Offset - 1));
    return at == std::u16string_view::npos ? 0 : static_cast<int>(at) + 1;
}

bool EstaVazio(std::u16string_view AValue) {
    return AValue.empty();
}

}  // namespace nfe
