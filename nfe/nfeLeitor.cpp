/*
 * Reads groups, fields and attributes out of an NF-e text held as a shared TaggedText with a tag
 * index, cutting nested groups as spans into that text instead of copying them. SelecionaGrupo
 * cuts a group from the text of level nivel - 1, stores it as level nivel and makes it the current
 * group; rCampo and rAtributo then search only the current group's span. Replacing Arquivo gives
 * level 0 a new version, so skip marks left by earlier extractions from it are not reused, and
 * DetachFrom copies spans still pointing into a large old text. GroupStore and GroupRestore keep a
 * stack of groups, and both loaders decode bytes and then call SetArquivo.
 */
#include "nfeLeitor.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <istream>
#include <iterator>
#include <memory>
#include <utility>

#include "TextEncoding.h"
#include "TextParsing.h"
#include "TextSearch.h"
#include "rtl/Convert.h"
#include "rtl/DateTime.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"
#include "rtl/TextCase.h"

namespace nfe {
namespace {

// Levels 0 to 10; levels_, versions_ and marks_ are declared with 11 entries and must keep that
// size.
constexpr int kLevels = 11;
// Parts of a replaced text from this size on are copied, so that the large text can go.
constexpr size_t kDetachFrom = 16 * 1024;
constexpr size_t npos = std::u16string_view::npos;

// Any character up to the space, control characters included, counts as white space at either end.
std::u16string_view Trimmed(std::u16string_view s) {
    while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
    return s;
}

std::u16string_view TrimmedRight(std::u16string_view s) {
    while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
    return s;
}

// The comparison is exact, case included; two views of the same characters are equal without a
// byte compare, and the byte count is size times 2 because each char16_t takes two bytes.
bool SameText(std::u16string_view a, std::u16string_view b) {
    return a.size() == b.size() &&
           (a.data() == b.data() || std::memcmp(a.data(), b.data(), a.size() * 2) == 0);
}

std::u16string Concat(std::u16string_view a, std::u16string_view b, std::u16string_view c = u"") {
    std::u16string s;
    s.reserve(a.size() + b.size() + c.size());
    return s.append(a).append(b).append(c);
}

// Copy(text, start, count) with 0-based start: never reads past the end.
std::u16string_view Cut(std::u16string_view text, size_t start, size_t count) {
    return start >= text.size() ? std::u16string_view() : text.substr(start, count);
}

// A component of a date or time layout (1-based position, 2 or 4 characters), converted by
// the strict integer conversion.
int Component(std::u16string_view content, size_t position, size_t length) {
    return rtl::StrToInt(Cut(content, position - 1, length));
}

int OptionalComponent(std::u16string_view content, size_t position) {
    int value = 0;
    // A missing or non-numeric second, as in a text that stops after the minutes, gives 0 instead
    // of failing.
    return rtl::TryStrToInt(Cut(content, position - 1, 2), value) ? value : 0;
}

struct DateLayout {
    size_t year, month, day;
};
struct TimeLayout {
    size_t hour, minute, second;
};

// Components are converted day, month, year, then second, minute, hour.
rtl::TDateTime ReadDate(std::u16string_view content, DateLayout at) {
    // Positions are 1-based: the layout {7, 4, 1} reads DD/MM/YYYY, with the day at characters 1
    // and 2, the month at 4 and 5 and the year at 7 to 10.
    const int day = Component(content, at.day, 2);
    const int month = Component(content, at.month, 2);
    const int year = Component(content, at.year, 4);
    return rtl::EncodeDate(year, month, day);
}

rtl::TDateTime ReadTime(std::u16string_view content, TimeLayout at, bool secondOptional) {
    // Only the second can be optional; the hour and minute always go through the strict
    // conversion. The layout {1, 4, 7} reads hh:mm:ss.
    const int second =
        secondOptional ? OptionalComponent(content, at.second) : Component(content, at.second, 2);
    const int minute = Component(content, at.minute, 2);
    const int hour = Component(content, at.hour, 2);
    return rtl::EncodeTime(hour, minute, second, 0);
}

// The date first: the operands of a sum are evaluated in no fixed order.
rtl::TDateTime ReadDateTime(std::u16string_view content, DateLayout date, TimeLayout time,
                            bool secondOptional) {
    const rtl::TDateTime day = ReadDate(content, date);
    return day + ReadTime(content, time, secondOptional);
}

rtl::TDateTime ReadDatHor(std::u16string_view content) {
    // There are three layouts, chosen by the text. Without a slash it is ISO order. With a slash
    // and a T or space at index 10, DD/MM/YYYY is followed by the time at 12. Otherwise the time
    // starts at 11, right after the year, as in DD/MM/YYYYhh:mm:ss. The seconds are optional in
    // all three.
    if (content.find(u'/') == npos)  // YYYY-MM-DDThh:mm:ss
        return ReadDateTime(content, {1, 6, 9}, {12, 15, 18}, true);
    if (content.size() >= 11 && (content[10] == u'T' || content[10] == u' '))
        return ReadDateTime(content, {7, 4, 1}, {12, 15, 18}, true);
    return ReadDateTime(content, {7, 4, 1}, {11, 14, 17}, true);
}

// The implied decimal count used when FloatIsIntString is set; tcDe10 and any other type take the
// default 10.
int ImpliedDecimals(TTipoCampo tipo) {
    switch (tipo) {
        case tcDe2:
            return 2;
        case tcDe3:
            return 3;
        case tcDe4:
            return 4;
        case tcDe5:
            return 5;
        case tcDe6:
            return 6;
        case tcDe7:
            return 7;
        case tcDe8:
            return 8;
        default:
            return 10;
    }
}

}  // namespace

TLeitor::TLeitor() = default;

std::shared_ptr<const TaggedText> TLeitor::EmptyText() {
    // One shared empty text backs every default Span, so a Span's text is not null and a default
    // Span's View is empty.
    static const auto empty = std::make_shared<const TaggedText>(std::u16string());
    return empty;
}

std::u16string_view TLeitor::Span::View() const {
    // begin and end are offsets into the whole text, and substr throws std::out_of_range if begin
    // passes the text's end.
    return std::u16string_view(text->Text()).substr(begin, end - begin);
}

const std::u16string& TLeitor::Arquivo() const {
    // A span covering its whole text returns that text by reference, with no copy. A part is
    // copied once into arquivoText_ and cached until SetArquivo clears the flag.
    if (arquivo_.begin == 0 && arquivo_.end == arquivo_.text->Text().size())
        return arquivo_.text->Text();
    if (!arquivoTextValid_) {
        arquivoText_.assign(arquivo_.View());
        arquivoTextValid_ = true;
    }
    return arquivoText_;
}

void TLeitor::SetArquivo(std::u16string value) {
    auto text = std::make_shared<const TaggedText>(std::move(value));
    const size_t size = text->Text().size();
    SetArquivo({std::move(text), 0, size});
}

void TLeitor::SetArquivo(TParte Parte) {
    // Fim is clamped to the text's size and Inicio to Fim, so a part out of range gives a shorter
    // or empty view instead of a throw from View.
    const size_t end = std::min(Parte.Fim, Parte.Texto->Text().size());
    // old keeps the previous text alive until DetachFrom has copied the spans that still point
    // into it.
    const std::shared_ptr<const TaggedText> old = std::move(arquivo_.text);
    arquivo_ = {std::move(Parte.Texto), std::min(Parte.Inicio, end), end};
    arquivoTextValid_ = false;
    // A new version for level 0 invalidates marks_[0], the skip mark of extractions made from
    // Arquivo.
    versions_[0] = ++lastVersion_;
    // Setting the same text again skips the detach, so its parts stay shared.
    if (old != arquivo_.text) DetachFrom(old);
}

void TLeitor::DetachFrom(const std::shared_ptr<const TaggedText>& old) {
    // Parts of a short text may go on sharing it; none is held at all when the count is 1.
    if (old.use_count() == 1 || old->Text().size() < kDetachFrom) return;
    const auto detach = [&old](Span& span) {
        if (span.text != old) return;
        const std::u16string_view part = span.View();
        // Each copy is a new TaggedText holding only the part, so its offsets restart at 0.
        span = {std::make_shared<const TaggedText>(std::u16string(part)), 0, part.size()};
    };
    // The levels, the current group and every saved group are checked; arquivo_ already holds the
    // new text.
    for (Span& level : levels_) detach(level);
    detach(grupo_);
    for (Span& saved : saved_) detach(saved);
}

const std::u16string& TLeitor::Grupo() const {
    // The same caching as Arquivo: every SetGrupoSpan clears grupoTextValid_.
    if (grupo_.begin == 0 && grupo_.end == grupo_.text->Text().size()) return grupo_.text->Text();
    if (!grupoTextValid_) {
        grupoText_.assign(grupo_.View());
        grupoTextValid_ = true;
    }
    return grupoText_;
}

void TLeitor::SetGrupo(std::u16string_view value) {
    // Text equal to Arquivo, case and spacing included, reuses arquivo_'s span and its index. Any
    // other text gets a TaggedText of its own, so later searches see only that text.
    if (SameText(value, arquivo_.View())) {
        SetGrupoSpan(arquivo_);
        return;
    }
    SetGrupoSpan({std::make_shared<const TaggedText>(std::u16string(value)), 0, value.size()});
}

void TLeitor::SetGrupoSpan(Span value) {
    grupo_ = std::move(value);
    grupoTextValid_ = false;
}

const TLeitor::Span& TLeitor::Level(int index) const {
    if (index < 0 || index >= kLevels) throw rtl::EListError(index);
    // Index 0 maps to arquivo_, so levels_[0] is never read here.
    return index == 0 ? arquivo_ : levels_[index];
}

std::u16string TLeitor::rExtrai(int nivel, std::u16string_view TagInicio,
                                std::u16string_view TagFim, int item) {
    // On failure the group is the empty span and the result is empty; on success the group's text
    // is copied into the result.
    if (!SelecionaGrupo(nivel, TagInicio, TagFim, item)) return {};
    return std::u16string(grupo_.View());
}

bool TLeitor::SelecionaGrupo(int nivel, std::u16string_view TagInicio, std::u16string_view TagFim,
                             int item) {
    const std::u16string_view ti = Trimmed(TagInicio);
    const std::u16string_view tf = Trimmed(TagFim).empty() ? ti : Trimmed(TagFim);
    // l is the closing name's length; </name> takes l + 3 characters, so for det a closing tag
    // spans 6.
    const size_t l = tf.size();

    // The level's text stays as it is until the end: levels above it change, not it.
    const Span& source = Level(nivel - 1);
    // Positions below are relative to the level's text, as if it stood alone.
    const size_t size = source.end - source.begin;
    // "<" or "</", a name and the character after it, sought in the level's text.
    const TaggedText& text = *source.text;
    const TaggedText::Name start(text, ti);
    const TaggedText::Name end = tf == ti ? start : TaggedText::Name(text, tf);
    const auto find = [&](const TaggedText::Name& name, bool closing, char16_t last, size_t from,
                          size_t to) {
        const size_t at =
            text.FindTag(name, closing, last, source.begin + from, source.begin + to, false);
        // FindTag works on absolute offsets, so every result here is shifted back to be relative
        // to source.begin.
        return at == npos ? npos : at - source.begin;
    };
    // The first of the two closing tags that is found.
    const auto findClosing = [&](size_t from, size_t to) {
        // A closing tag ending in '>' anywhere in the range is preferred; the ':' form is used
        // only when there is none.
        const size_t at = find(end, true, u'>', from, to);
        return at != npos ? at : find(end, true, u':', from, to);
    };

    // Occurrences are counted by closing tags; the skip resumes where the previous extraction
    // of an earlier occurrence from the same text stopped.
    SkipMark& mark = marks_[nivel - 1];
    size_t offset = 0;
    int skipped = 1;
    // The mark is reused only for the same level version and closing name, and only if it does not
    // lie past item. Asking for item 3 after item 2 skips one occurrence, not two; asking for an
    // earlier item restarts from 0.
    if (mark.item > 0 && mark.item <= item && mark.version == versions_[nivel - 1] &&
        mark.tagFim == tf) {
        offset = mark.offset;
        skipped = mark.item;
    }
    // Each step moves past one closing tag: e + l + 3 is right after </name>. With no closing tag
    // left, offset moves by l + 2 and stops at size.
    for (; skipped < item; ++skipped) {
        const size_t e = find(end, true, u'>', offset, size);
        offset = e != npos ? e + l + 3 : std::min(offset + l + 2, size);
    }
    mark.version = versions_[nivel - 1];
    if (mark.tagFim != tf) mark.tagFim.assign(tf);
    // An item of 0 or less is stored as 1, the starting value for which nothing is skipped.
    mark.item = std::max(item, 1);
    mark.offset = offset;
    // Only a start tag before the first closing tag counts: keep through that tag and one more.
    const size_t first = findClosing(offset, size);
    // For det with the first closing tag at 100, the window ends at 107. With no closing tag the
    // window is only l + 3 characters long, so a start tag is found only at offset; min keeps the
    // window inside the level.
    const size_t windowEnd =
        offset + std::min(size - offset, first != npos ? first - offset + l + 4 : l + 3);

    // A start tag may be followed by '>', a space or ':'. Each is tried across the whole window in
    // that order, so a '<name>' anywhere wins over an earlier '<name '.
    size_t s = find(start, false, u'>', offset, windowEnd);
    if (s == npos) s = find(start, false, u' ', offset, windowEnd);
    if (s == npos) s = find(start, false, u':', offset, windowEnd);
    // The mark is already updated here, so a later call for the next item resumes from offset.
    if (s == npos) {
        SetGrupoSpan({});
        return false;
    }

    // The group ends right after the closing tag. With none before windowEnd, it ends l + 2
    // characters past s, capped at the window.
    const size_t e = findClosing(s, windowEnd);
    Span result{source.text, source.begin + s,
                source.begin + s + std::min(windowEnd - s, e != npos ? e - s + l + 3 : l + 2)};
    // Trailing white space is dropped from the end of the span only.
    result.end = result.begin + TrimmedRight(result.View()).size();
    // Only nivel 11 reaches this check, since Level has already thrown for every other value
    // outside 1 to 11. The group is cleared before the throw.
    if (nivel < 0 || nivel >= kLevels) {
        SetGrupoSpan({});
        throw rtl::EListError(nivel);
    }
    levels_[nivel] = result;
    // A new version for this level invalidates marks left by extractions from its previous text.
    versions_[nivel] = ++lastVersion_;
    SetGrupoSpan(std::move(result));
    return true;
}

rtl::Variant TLeitor::rCampo(TTipoCampo Tipo, std::u16string_view TAG,
                             std::u16string_view TAGparada) {
    // Tag names compare without regard to the case of "a" to "z".
    const std::u16string_view tag = Trimmed(TAG);
    const std::u16string_view stop = Trimmed(TAGparada);
    const std::u16string_view g = grupo_.View();

    // 1-based positions in the group, 0 meaning absent.
    const TaggedText& text = *grupo_.text;
    const auto position = [&](const TaggedText::Name& name, bool closing) -> size_t {
        // Positions are 1-based and relative to the group; 0 means not found.
        const size_t at = text.FindTag(name, closing, u'>', grupo_.begin, grupo_.end, true);
        return at == npos ? 0 : at - grupo_.begin + 1;
    };
    const TaggedText::Name name(text, tag);
    const size_t i = position(name, false);
    const size_t end = position(name, true);
    // f is the stop point: the closing tag by default, or the start of TAGparada. When TAGparada
    // is absent, f falls back to i.
    size_t f = end;
    if (!stop.empty()) {
        f = position(TaggedText::Name(text, stop), false);
        if (f == 0) f = i;
    }

    std::u16string_view content;
    // A stop point before the start tag leaves the content empty.
    if (f >= i) {
        // Right after the start tag, or after the last ">" before f for a tag with attributes.
        const size_t start =
            i > 0 ? i + tag.size() + 2 : PosLast(u">", g.substr(0, f ? f - 1 : 0)) + 1;
        // end is the closing tag's 1-based position, so content runs from start to end - 1; an
        // absent closing tag (end 0) gives empty content.
        if (end > start) content = Trimmed(g.substr(start - 1, end - start));
    }

    switch (Tipo) {
        case tcStr:
            return ReverterFiltroTextoXML(content);
        case tcEsp:
            return std::u16string(content);
        case tcInt:
        case tcInt64: {
            // Empty content gives a 32-bit 0 even for tcInt64.
            if (content.empty()) return int32_t{0};
            // Too many digits for the type, or none, give 0.
            const std::u16string digits(Trimmed(OnlyNumber(content)));
            if (Tipo == tcInt) {
                int value = 0;
                return int32_t{rtl::TryStrToInt(digits, value) ? value : 0};
            }
            int64_t value = 0;
            return rtl::TryStrToInt64(digits, value) ? value : int64_t{0};
        }
        case tcDe2:
        case tcDe3:
        case tcDe4:
        case tcDe5:
        case tcDe6:
        case tcDe7:
        case tcDe8:
        case tcDe10:
            if (FloatIsIntString)
                return StringDecimalToFloat(content, static_cast<short>(ImpliedDecimals(Tipo)));
            return StringToFloatDef(content, 0);
        case tcBoolStr:
        case tcStrOrig:
        case tcNumStr:
        case tcDe1:
            // These types always throw, even for an absent field, naming the upper-cased tag and
            // the content.
            throw rtl::Exception("Tag <" + rtl::Utf16ToUtf8(rtl::UpperCase(tag)) +
                                 "> com conteúdo inválido. " + rtl::Utf16ToUtf8(content));
        default:
            break;
    }

    // The date and time types.
    if (content.empty()) return int32_t{0};
    switch (Tipo) {
        case tcDat:
            // The layouts are YYYY-MM-DD for tcDat, YYYYMMDD for tcDatCFe, DD/MM/YYYY for
            // tcDatVcto and DDMMYYYY for tcDatBol. The time types use hh:mm:ss for tcHor and
            // hhmmss for tcHorCFe, both with seconds required.
            return rtl::Variant::FromDateTime(ReadDate(content, {1, 6, 9}));
        case tcDatCFe:
            return rtl::Variant::FromDateTime(ReadDate(content, {1, 5, 7}));
        case tcDatVcto:
            return rtl::Variant::FromDateTime(ReadDate(content, {7, 4, 1}));
        case tcDatBol:
            return rtl::Variant::FromDateTime(ReadDate(content, {5, 3, 1}));
        case tcHor:
            return rtl::Variant::FromDateTime(ReadTime(content, {1, 4, 7}, false));
        case tcHorCFe:
            return rtl::Variant::FromDateTime(ReadTime(content, {1, 3, 5}, false));
        case tcDatHor:
            // The two date-time types return the TDateTime converted implicitly, not through
            // Variant::FromDateTime; tcDatHorCFe reads YYYYMMDDhhmmss with seconds required.
            return ReadDatHor(content);
        case tcDatHorCFe:
            return ReadDateTime(content, {1, 5, 7}, {9, 11, 13}, false);
        default:
            return std::u16string(content);  // every read type is handled above
    }
}

std::u16string TLeitor::rCampoCNPJCPF(std::u16string_view TAGparada) {
    std::u16string value = rCampo(tcStr, u"CNPJ", TAGparada).AsString();
    // Blank means empty or white space only; the CPF read uses the same stop tag.
    if (Trimmed(value).empty()) value = rCampo(tcStr, u"CPF", TAGparada).AsString();
    return value;
}

rtl::Variant TLeitor::rAtributo(std::u16string_view Atributo, std::u16string_view Tag) {
    const std::u16string_view name = Trimmed(Atributo);
    if (name.empty()) return u"";
    const std::u16string_view tag = Trimmed(Tag);
    const std::u16string_view g = grupo_.View();

    const size_t t = tag.empty() ? npos : FindText(g, tag);
    const std::u16string withEquals = Concat(name, u"=");
    const std::u16string withSpace = Concat(name, u" ");
    const auto attributeAt = [&](size_t from) {
        // Unless Atributo already ends in '=', the form with '=' is tried over the whole group
        // before the form with a space, so it wins even when it comes later.
        if (name.back() == u'=') return FindText(g, name, from);
        const size_t at = FindText(g, withEquals, from);
        return at != npos ? at : FindText(g, withSpace, from);
    };
    size_t a = attributeAt(0);
    // With a Tag, an attribute found before that tag's first occurrence is ignored and the search
    // starts again at the tag.
    if (t != npos && (a == npos || a < t)) a = attributeAt(t);
    if (a == npos) return u"";

    std::u16string_view r = Trimmed(Cut(g, a + name.size(), npos));
    // An apostrophe counts only before the first double quote: the rest is not searched.
    const size_t dq = FindText(r, u"\""), ap = FindText(r.substr(0, dq), u"'");
    if (dq == npos && ap == npos) return u"";
    const char16_t quote = ap != npos ? u'\'' : u'"';
    // The value starts after the chosen quote, with leading white space trimmed.
    r = Trimmed(r.substr(FindText(r, {&quote, 1}) + 1));
    const size_t e = FindText(r, {&quote, 1});
    // A missing closing quote or an empty value gives empty text.
    if (e == npos || e == 0) return u"";
    return ReverterFiltroTextoXML(r.substr(0, e));
}

int TLeitor::PosLast(std::u16string_view SubStr, std::u16string_view S) {
    // An empty SubStr gives 0 rather than a position at the end.
    if (SubStr.empty()) return 0;
    const size_t at = S.rfind(SubStr);  // overlapping occurrences count
    return at == npos ? 0 : static_cast<int>(at) + 1;
}

void TLeitor::GroupStore() {
    // The span is saved, not a copy of its text, so a restore shares the same text.
    saved_.push_back(grupo_);
}

void TLeitor::GroupRestore(bool ARemoveLast) {
    if (saved_.empty()) {
        // With nothing saved, the restore falls back to the whole Arquivo.
        SetGrupoSpan(arquivo_);
        return;
    }
    SetGrupoSpan(saved_.back());
    // With ARemoveLast false the top stays, so the same group can be restored again.
    if (ARemoveLast) saved_.pop_back();
}

namespace {

// The text of a file's bytes: a byte-order mark decides, otherwise the ANSI code page.
std::u16string DecodeFileText(std::string_view bytes) {
    if (bytes.starts_with("\xEF\xBB\xBF")) return rtl::Utf8ToUtf16(bytes.substr(3));
    const bool little = bytes.starts_with("\xFF\xFE"), big = bytes.starts_with("\xFE\xFF");
    if (!little && !big) return rtl::AnsiToUtf16(bytes);
    std::u16string text;
    // Units are read in pairs after the two-byte mark, in the order the mark gives; a trailing odd
    // byte is dropped.
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        const auto lo = static_cast<unsigned char>(bytes[little ? i : i + 1]);
        const auto hi = static_cast<unsigned char>(bytes[little ? i + 1 : i]);
        text.push_back(static_cast<char16_t>(hi << 8 | lo));
    }
    return text;
}

// Lines end at CR LF, LF or CR; each line is written back with CR LF.
std::u16string JoinedLines(std::u16string_view text) {
    std::u16string out;
    out.reserve(text.size() + 2);
    size_t i = 0;
    while (i < text.size()) {
        const size_t end = text.find_first_of(u"\r\n", i);
        // The last line also gets CR LF, whether it ends in a break or not; a text ending in a
        // break gets no extra empty line, and empty text gives empty output.
        out.append(text.substr(i, end - i)).append(u"\r\n");
        if (end == npos) break;
        // CR LF is skipped as one break, and a lone CR or LF as one break each.
        i = end + (text[end] == u'\r' && end + 1 < text.size() && text[end + 1] == u'\n' ? 2 : 1);
    }
    return out;
}

}  // namespace

bool TLeitor::CarregarArquivo(const std::u16string& CaminhoArquivo) {
    const std::string path = rtl::Utf16ToUtf8(CaminhoArquivo);
    const auto fail = [&path] {
        // errno comes from the failed fopen or read; the lambda always throws, so calls to it
        // never return.
        throw rtl::EFOpenError("Cannot open file \"" + path + "\". " + std::strerror(errno));
    };
    const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                               &std::fclose);
    if (!file) fail();
    std::string bytes;
    char buffer[65536];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, n);
    if (std::ferror(file.get())) fail();  // a folder, or a read error
    SetArquivo(JoinedLines(DecodeFileText(bytes)));
    // Returns true on every path that does not throw.
    return true;
}

bool TLeitor::CarregarArquivo(std::istream& Stream) {
    const std::string bytes((std::istreambuf_iterator<char>(Stream)),
                            std::istreambuf_iterator<char>());
    // The bytes are always taken as the ANSI code page, with no byte-order mark detection and no
    // joining of lines, unlike the file loader.
    SetArquivo(rtl::AnsiToUtf16(bytes));
    return true;
}

}  // namespace nfe
