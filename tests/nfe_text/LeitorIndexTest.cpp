// The reader answers its searches from an index of the text's tags, within parts of the text;
// every answer must equal that of the straightforward search written out below, on random
// texts full of the cases that could tell them apart.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "TaggedText.h"
#include "TextEncoding.h"
#include "TextParsing.h"
#include "TextSearch.h"
#include "nfeLeitor.h"
#include "rtl/Text.h"
#include "rtl/TextCase.h"

namespace {

using nfe::TLeitor;
// Every plain search below uses this value for "not found", so it can be compared directly with
// std::u16string_view::find and with the reader's results.
constexpr size_t npos = std::u16string_view::npos;

// Drops from both ends every character at or below the space, so tabs, \r and \n go as well; blank
// input gives an empty view. The view points into the caller's text, which must outlive it.
std::u16string_view Trimmed(std::u16string_view s) {
    while (!s.empty() && s.front() <= u' ') s.remove_prefix(1);
    while (!s.empty() && s.back() <= u' ') s.remove_suffix(1);
    return s;
}

// The reader's searches as plain text searches over copied texts.
struct PlainReader {
    std::u16string arquivo, grupo;
    std::vector<std::u16string> levels = std::vector<std::u16string>(11);
    std::vector<std::u16string> saved;

    // Gives the first a if there is one, else the first b. It does not pick whichever comes
    // earlier, so in "</x:..</x>" the "</x>" wins.
    static size_t FindEither(std::u16string_view t, const std::u16string& a,
                             const std::u16string& b) {
        const size_t at = t.find(a);
        return at != npos ? at : t.find(b);
    }

    // Steps through the text of the level above. It skips item-1 closings: past each "</tf>", or
    // by l+2 characters when there is none. It then cuts one character past the next closing and
    // looks there for "<ti>", "<ti " or "<ti:", in that order. The group runs to the first closing
    // after that opening. Example: "<a>1</a><a>2</a>", tag a, item 2: l=1, the first skip cuts at
    // 4+1+3=8 leaving "<a>2</a>", the opening is found at 0, and the group is "<a>2</a>".
    std::u16string Extrai(int nivel, std::u16string_view tagInicio, std::u16string_view tagFim,
                          int item) {
        // The start tag may carry attributes, such as det nItem="2", so the "<ti>" search can
        // require the whole opening tag.
        const std::u16string ti(Trimmed(tagInicio));
        const std::u16string tf(Trimmed(tagFim).empty() ? ti : Trimmed(tagFim));
        const size_t l = tf.size();
        const std::u16string closing = u"</" + tf + u">", colon = u"</" + tf + u":";
        levels[0] = arquivo;
        std::u16string_view t = levels[nivel - 1];
        // Cleared first so a failed search leaves an empty group. levels[nivel] keeps its old
        // value in that case.
        grupo.clear();
        for (int k = 1; k < item; ++k) {
            const size_t e = t.find(closing);
            // Items 0 and 1 both skip nothing. "</tf>" is l+3 characters long, so e+l+3 is just
            // past it.
            t = e != npos ? t.substr(e + l + 3) : t.substr(std::min(l + 2, t.size()));
        }
        const size_t end = FindEither(t, closing, colon);
        t = t.substr(0, end != npos ? end + l + 4 : l + 3);
        size_t s = t.find(u"<" + ti + u">");
        if (s == npos) s = t.find(u"<" + ti + u" ");
        if (s == npos) s = t.find(u"<" + ti + u":");
        if (s == npos) return {};
        t = t.substr(s);
        const size_t e = FindEither(t, closing, colon);
        // Without a closing, only l+2 characters from the opening are kept.
        t = t.substr(0, e != npos ? e + l + 3 : l + 2);
        while (!t.empty() && t.back() <= u' ') t.remove_suffix(1);
        levels[nivel] = grupo = std::u16string(t);
        return grupo;
    }

    // Works case-insensitively on upper-cased copies, but takes the value from the original-case
    // grupo. Positions are 1-based, with 0 for absent. Example: grupo "<a><vProd>1</vProd></a>",
    // tag vProd: i=4, end=12, start=4+5+2=11, and the value is the one character at index 10, "1".
    std::u16string Campo(std::u16string_view tagName, std::u16string_view tagParada) const {
        const std::u16string tag = rtl::UpperCase(Trimmed(tagName));
        const std::u16string stop = rtl::UpperCase(Trimmed(tagParada));
        const std::u16string g = rtl::UpperCase(grupo);
        const auto position = [&](const std::u16string& what) {
            const size_t at = g.find(what);
            return at == npos ? 0 : at + 1;
        };
        const size_t i = position(u"<" + tag + u">");
        // The closing is searched from the group's start, not after the opening. A closing that
        // stands earlier therefore gives end <= start, and the result is empty.
        const size_t end = position(u"</" + tag + u">");
        size_t f = end;
        // With a stop tag, a stop that opens before the tag gives an empty result. A stop that is
        // absent behaves as if it stood at the tag.
        if (!stop.empty()) {
            f = position(u"<" + stop + u">");
            if (f == 0) f = i;
        }
        if (f < i) return {};
        const size_t start =
            i > 0 ? i + tag.size() + 2 : TLeitor::PosLast(u">", g.substr(0, f ? f - 1 : 0)) + 1;
        if (end <= start) return {};
        return std::u16string(Trimmed(std::u16string_view(grupo).substr(start - 1, end - start)));
    }

    // The attribute name must be followed by '=' or ' ', unless it already ends in '='. The tag is
    // matched as a raw substring, with no '<'. When it is found, a first hit that is absent or
    // lies before it is searched again from the tag.
    std::u16string Atributo(std::u16string_view atributo, std::u16string_view tagName) const {
        const std::u16string name(Trimmed(atributo));
        if (name.empty()) return {};
        const std::u16string tag(Trimmed(tagName));
        const std::u16string_view g = grupo;
        const size_t t = tag.empty() ? npos : g.find(tag);
        const auto at = [&](size_t from) {
            if (name.back() == u'=') return g.find(name, from);
            const size_t a = g.find(name + u"=", from);
            return a != npos ? a : g.find(name + u" ", from);
        };
        size_t a = at(0);
        if (t != npos && (a == npos || a < t)) a = at(t);
        if (a == npos) return {};
        // Whichever quote comes first after the name delimits the value, which is decoded by
        // ReverterFiltroTextoXML. Example: "<det nItem=\"2\">" with nItem: a=5, r is "=\"2\">",
        // the quote is '"', and the value is "2". An unclosed or empty value gives "".
        std::u16string_view r =
            Trimmed(a + name.size() < g.size() ? g.substr(a + name.size()) : u"");
        const size_t dq = r.find(u'"'), ap = r.find(u'\'');
        if (dq == npos && ap == npos) return {};
        const char16_t q = ap != npos && (dq == npos || ap < dq) ? u'\'' : u'"';
        r = Trimmed(r.substr(r.find(q) + 1));
        const size_t e = r.find(q);
        return e == npos || e == 0 ? u"" : nfe::ReverterFiltroTextoXML(r.substr(0, e));
    }
};

// Names that share prefixes, differ only in case, carry a colon, or stand in attribute text.
const std::u16string_view kNames[] = {u"vProd", u"vProdX", u"VPROD", u"vprod", u"det",
                                      u"d",     u"nfe",    u"NFe",   u"x",     u"prod"};

// Builds tag-like texts from kNames. std::mt19937 is deterministic, so a seed always gives the
// same texts and a failing round can be replayed.
class RandomTexts {
  public:
    explicit RandomTexts(unsigned seed) : random_(seed) {}

    // n must be positive. The result lies in 0..n-1.
    int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
    std::u16string_view Name() { return kNames[Below(std::size(kNames))]; }

    std::u16string Text(int pieces) {
        std::u16string t;
        for (int n = 0; n < pieces; ++n) {
            const std::u16string name(Name());
            // Kinds 16 and 17 fall to the default, so plain words have weight 2/18, and plain
            // openings and closings have 3/18 each. The other kinds are: tags with attributes,
            // nfe: prefixes, dangling "</name:", self-closing tags, CDATA holding tags, blanks
            // with CRLF, a number, one stray markup character, and an unclosed "<name".
            switch (Below(18)) {
                case 0:
                case 1:
                case 2:
                    t += u"<" + name + u">";
                    break;
                case 3:
                case 4:
                case 5:
                    t += u"</" + name + u">";
                    break;
                case 6:
                    t += u"<" + name + u" nItem=\"" + std::u16string(1, u'1' + Below(3)) + u"\">";
                    break;
                case 7:
                    t += u"<" + name + u" Id='k" + name + u"' versao=\"4.00\">";
                    break;
                case 8:
                    t += Below(2) ? u"<nfe:" + name + u">" : u"</nfe:" + name + u">";
                    break;
                case 9:
                    t += u"</" + name + u":";
                    break;
                case 10:
                    t += u"<" + name + u"/>";
                    break;
                case 11:
                    t += u"<![CDATA[<" + name + u">a&amp;b</" + name + u">]]>";
                    break;
                case 12:
                    t += std::u16string(1 + Below(3), u' ') + u"\r\n";
                    break;
                case 13:
                    t += u" 12.50 ";
                    break;
                case 14:
                    // Index 0–7 picks one of the eight characters and never the terminator.
                    t += std::u16string(1, u"<>/:=\"'&"[Below(8)]);
                    break;
                case 15:
                    t += u"<" + name;
                    break;
                default:
                    t += u"texto " + name;
                    break;
            }
        }
        return t;
    }

  private:
    std::mt19937 random_;
};

// With asParts the reader's whole text is each time a part of a larger text, shared with it
// and its index; now and then that part is handed back to the reader.
void EveryReadMatchesThePlainSearch(bool asParts) {
    RandomTexts r(20261212);
    for (int round = 0; round < 400; ++round) {
        TLeitor leitor;
        PlainReader plain;
        // With asParts the reader sees only the range [before.size(), before.size()+text.size())
        // of a larger shared text, while the plain copy holds just text. The before and after
        // texts also draw from r, so the random sequence differs between the two modes.
        const auto setArquivo = [&](std::u16string text) {
            plain.arquivo = text;
            if (!asParts) {
                leitor.SetArquivo(std::move(text));
                return;
            }
            const std::u16string before = r.Text(r.Below(40));
            // Now and then a text large enough for the index to recall the names sought.
            const std::u16string after =
                r.Text(r.Below(40)) + (r.Below(3) == 0 ? std::u16string(70000, u'x') : u"");
            auto whole = std::make_shared<const nfe::TaggedText>(before + text + after);
            // The 70000 'x' characters in one third of the after texts make the whole text long.
            leitor.SetArquivo({std::move(whole), before.size(), before.size() + text.size()});
        };
        // Long texts are indexed; short ones are scanned.
        setArquivo(r.Text(r.Below(3) ? 20 + r.Below(300) : r.Below(20)));
        for (int step = 0; step < 60; ++step) {
            const std::u16string name(r.Name());
            const std::string where = "round " + std::to_string(round) + " step " +
                                      std::to_string(step) + " text " +
                                      rtl::Utf16ToUtf8(plain.arquivo);
            // Each step takes one of twelve actions. Every action leaves the reader and the plain
            // copy with equal groups and texts, which the checks at the end of the step confirm.
            switch (r.Below(12)) {
                case 0:
                    setArquivo(r.Text(20 + r.Below(200)));
                    break;
                case 1: {
                    // The group is either the whole text or an unrelated text, so searches also
                    // run on groups that are not part of arquivo.
                    std::u16string group = r.Below(2) ? plain.arquivo : r.Text(r.Below(80));
                    plain.grupo = group;
                    leitor.SetGrupo(group);
                    break;
                }
                case 2:
                    plain.saved.push_back(plain.grupo);
                    leitor.GroupStore();
                    // In a quarter of the stores, the reader's text is set again from its own
                    // part. plain.arquivo is not touched, so the end-of-step check demands that
                    // handing the part back changes nothing.
                    if (asParts && r.Below(4) == 0) leitor.SetArquivo(leitor.ParteDoArquivo());
                    break;
                case 3: {
                    const bool remove = r.Below(2);
                    // Models GroupRestore: an empty stack brings back the whole text, and
                    // otherwise the top is used and popped only when remove is set.
                    if (plain.saved.empty()) {
                        plain.grupo = plain.arquivo;
                    } else {
                        plain.grupo = plain.saved.back();
                        if (remove) plain.saved.pop_back();
                    }
                    leitor.GroupRestore(remove);
                    break;
                }
                case 4:
                case 5:
                case 6: {
                    // Levels 1–4, so a search may start from a level that was never set and still
                    // holds an empty string.
                    const int nivel = 1 + r.Below(4);
                    std::u16string start = name;
                    std::u16string end = r.Below(3) ? u"" : std::u16string(r.Name());
                    // In one case in five the start tag carries an nItem attribute. The end tag is
                    // then the bare name, since a closing tag carries no attributes.
                    if (r.Below(5) == 0) {
                        start += u" nItem=\"" + std::u16string(1, u'1' + r.Below(3)) + u"\"";
                        end = name;
                    }
                    const int item = r.Below(5);
                    // Selecting without the copy now and then, on parts of texts.
                    if (asParts && r.Below(2)) {
                        ASSERT_EQ(leitor.SelecionaGrupo(nivel, start, end, item),
                                  !plain.Extrai(nivel, start, end, item).empty())
                            << where;
                        break;
                    }
                    ASSERT_EQ(leitor.rExtrai(nivel, start, end, item),
                              plain.Extrai(nivel, start, end, item))
                        << where;
                    break;
                }
                case 7:
                case 8:
                case 9: {
                    // The stop tag is empty three times in four.
                    const std::u16string stop = r.Below(4) ? u"" : std::u16string(r.Name());
                    ASSERT_EQ(leitor.rCampo(nfe::tcEsp, name, stop).AsString(),
                              plain.Campo(name, stop))
                        << where << " tag " << rtl::Utf16ToUtf8(name);
                    break;
                }
                default: {
                    // "Id=" covers a name already ending in '='. The others need '=' or ' ' after
                    // them.
                    const std::u16string_view attributes[] = {u"Id=", u"versao", u"nItem", u"k"};
                    const std::u16string_view attribute = attributes[r.Below(4)];
                    const std::u16string tag = r.Below(2) ? name : u"";
                    ASSERT_EQ(leitor.rAtributo(attribute, tag).AsString(),
                              plain.Atributo(attribute, tag))
                        << where;
                    break;
                }
            }
            ASSERT_EQ(leitor.Grupo(), plain.grupo) << where;
            ASSERT_EQ(leitor.Arquivo(), plain.arquivo) << where;
        }
    }
}

TEST(LeitorIndex, EveryReadMatchesThePlainSearch) {
    EveryReadMatchesThePlainSearch(false);
}

TEST(LeitorIndex, EveryReadOfAPartOfATextMatchesThePlainSearch) {
    EveryReadMatchesThePlainSearch(true);
}

// The expected result searches the text cut at min(to, size) from `from`. A match must therefore
// lie wholly in [from, to), and a from beyond the end gives npos. With ignoreCase both text and
// pattern are upper-cased.
TEST(TaggedText, FindMatchesThePlainSearch) {
    RandomTexts r(7);
    for (int round = 0; round < 300; ++round) {
        const std::u16string text = r.Text(r.Below(2) ? r.Below(10) : 100 + r.Below(200));
        const std::u16string upper = rtl::UpperCase(text);
        const nfe::TaggedText tagged(text);
        for (int n = 0; n < 40; ++n) {
            const std::u16string pieces[] = {u"<", u"</", u"<nfe:"};
            std::u16string pattern = pieces[r.Below(3)] + std::u16string(r.Name());
            // Three times in four the pattern ends with '>', ' ' or ':'.
            if (r.Below(4)) pattern += u"> :"[r.Below(3)];
            const bool ignoreCase = r.Below(2);
            if (ignoreCase) pattern = rtl::UpperCase(pattern);
            // from may exceed the text's size by one, and to may run past the end.
            const size_t from = r.Below(static_cast<int>(text.size()) + 2);
            const size_t to = from + r.Below(static_cast<int>(text.size()) + 2);
            const std::u16string_view searched = ignoreCase ? upper : text;
            size_t expected =
                from <= searched.size()
                    ? searched.substr(0, std::min(to, searched.size())).find(pattern, from)
                    : npos;
            ASSERT_EQ(tagged.Find(pattern, from, to, ignoreCase), expected)
                << rtl::Utf16ToUtf8(text) << " / " << rtl::Utf16ToUtf8(pattern) << " " << from
                << "-" << to;
            ASSERT_EQ(nfe::FindText(text, pattern, from), text.find(pattern, from));

            // The same search with the tag given by its parts; any letter case.
            const bool closing = r.Below(2);
            // One name in eight holds a space. 'x' among the endings is a character that never
            // closes a tag name.
            const std::u16string name = r.Below(8) ? std::u16string(r.Name()) : u"d e";
            const char16_t end = u"> :x"[r.Below(4)];
            std::u16string tag = (closing ? u"</" : u"<") + name + end;
            if (ignoreCase) tag = rtl::UpperCase(tag);
            expected = from <= searched.size()
                           ? searched.substr(0, std::min(to, searched.size())).find(tag, from)
                           : npos;
            ASSERT_EQ(tagged.FindTag(nfe::TaggedText::Name(tagged, name), closing, end, from, to,
                                     ignoreCase),
                      expected)
                << rtl::Utf16ToUtf8(text) << " / " << rtl::Utf16ToUtf8(tag) << " " << from << "-"
                << to;
        }
    }
}

// Thousands of distinct names make the index grow while it is built.
TEST(TaggedText, ManyDistinctNames) {
    // Builds start + letter + decimal n + end, so n=12 gives "<t12>". The trailing '>' keeps
    // "<t1>" from matching "<t10>".
    const auto tag = [](std::u16string_view start, char16_t letter, int n,
                        std::u16string_view end) {
        std::u16string text(start);
        text += letter;
        for (const char c : std::to_string(n)) text += static_cast<char16_t>(c);
        return text += end;
    };
    std::u16string text;
    for (int n = 0; n < 3000; ++n)
        text += tag(u"<", u't', n, u">") + tag(u"", u't', n, u"") + tag(u"</", u't', n, u">");
    const nfe::TaggedText tagged(text);
    for (int n = 0; n < 3000; n += 7) {
        const std::u16string name = tag(u"", u'T', n, u"");  // outlives the Name that views it
        const nfe::TaggedText::Name sought(tagged, name);
        // The sought name is written with 'T' while the text has 't'. The search finds it only
        // when case is ignored, so the case-sensitive search must give npos.
        EXPECT_EQ(tagged.FindTag(sought, false, u'>', 0, text.size(), true),
                  text.find(tag(u"<", u't', n, u">")));
        EXPECT_EQ(tagged.FindTag(sought, true, u'>', 0, text.size(), true),
                  text.find(tag(u"</", u't', n, u">")));
        EXPECT_EQ(tagged.FindTag(sought, true, u'>', 0, text.size(), false), npos);
    }
}

// The searches that compare eight characters at a time, against one character at a time.
TEST(TextSearch, MatchesACharacterByCharacterSearch) {
    // The characters sit on both sides of 0x7F/0x80, beyond Latin-1, and include 's' and 'S' for
    // the tag-letter search.
    const char16_t alphabet[] = {u'<',    u's',    u'S',    u'a',     u'x',
                                 u'\x7F', u'\x80', u'\xE7', u'\u20AC'};
    std::mt19937 random(17);
    for (int round = 0; round < 2000; ++round) {
        std::u16string text;
        for (int n = random() % 40; n > 0; --n) text += alphabet[random() % std::size(alphabet)];
        for (size_t from = 0; from <= text.size() + 1; ++from) {
            // Reference linear scan. It gives npos when from is at or past the end, which is why
            // from runs to size+1.
            const auto first = [&](auto holds) {
                for (size_t at = from; at < text.size(); ++at)
                    if (holds(at)) return at;
                return npos;
            };
            ASSERT_EQ(nfe::FindChar(text, u'<', from),
                      first([&](size_t at) { return text[at] == u'<'; }));
            ASSERT_EQ(nfe::FindNonAscii(text, from),
                      first([&](size_t at) { return text[at] > 0x7F; }));
            // A piece of the text itself, or any few characters.
            std::u16string pattern;
            const size_t length = 1 + random() % 9;
            if (random() % 2 && !text.empty()) {
                // substr clamps the length at the text's end, so a pattern taken from the text may
                // be shorter than length.
                pattern = text.substr(random() % text.size(), length);
            } else {
                for (size_t k = 0; k < length; ++k)
                    pattern += alphabet[random() % std::size(alphabet)];
            }
            ASSERT_EQ(nfe::FindText(text, pattern, from), text.find(pattern, from));
            // The letter may be in either case. A '<' in the last position never counts.
            ASSERT_EQ(nfe::FindTagLetter(text, u's', from), first([&](size_t at) {
                          return text[at] == u'<' && at + 1 < text.size() &&
                                 (text[at + 1] == u's' || text[at + 1] == u'S');
                      }));
        }
    }
}

TEST(TextSearch, ByteSearchMatchesAByteByByteSearch) {
    const char alphabet[] = {'&', 'a', '<', '\x7F', '\x80', '\xE7', ' '};
    std::mt19937 random(23);
    for (int round = 0; round < 2000; ++round) {
        std::string bytes;
        for (int n = random() % 60; n > 0; --n) bytes += alphabet[random() % std::size(alphabet)];
        for (size_t from = 0; from <= bytes.size() + 1; ++from) {
            size_t expected = npos;
            for (size_t at = from; at < bytes.size() && expected == npos; ++at)
                if (static_cast<unsigned char>(bytes[at]) > 0x7F || bytes[at] == '&') expected = at;
            ASSERT_EQ(nfe::FindNonAsciiOr(bytes, '&', from), expected) << bytes << " " << from;
        }
    }
}

// A whole-text entity decoding in one pass equals the rows run one after another on the text
// decoded from UTF-8 (or widened), then encoded again as UTF-8 carried one character per byte.
TEST(ParseText, OnePassMatchesTheRowsInTurn) {
    // Applied in this order, "&amp;" first, so "&amp;lt;" becomes "&lt;" and then "<". ParseText's
    // single pass must give the same double decoding.
    const std::pair<std::u16string_view, std::u16string_view> rows[] = {
        {u"&amp;", u"&"},    {u"&lt;", u"<"},     {u"&gt;", u">"},     {u"&quot;", u"\""},
        {u"&#39;", u"'"},    {u"&#45;", u"-"},    {u"&aacute;", u"á"}, {u"&Aacute;", u"Á"},
        {u"&acirc;", u"â"},  {u"&Acirc;", u"Â"},  {u"&atilde;", u"ã"}, {u"&Atilde;", u"Ã"},
        {u"&agrave;", u"à"}, {u"&Agrave;", u"À"}, {u"&eacute;", u"é"}, {u"&Eacute;", u"É"},
        {u"&ecirc;", u"ê"},  {u"&Ecirc;", u"Ê"},  {u"&iacute;", u"í"}, {u"&Iacute;", u"Í"},
        {u"&oacute;", u"ó"}, {u"&Oacute;", u"Ó"}, {u"&otilde;", u"õ"}, {u"&Otilde;", u"Õ"},
        {u"&ocirc;", u"ô"},  {u"&Ocirc;", u"Ô"},  {u"&uacute;", u"ú"}, {u"&Uacute;", u"Ú"},
        {u"&uuml;", u"ü"},   {u"&Uuml;", u"Ü"},   {u"&ccedil;", u"ç"}, {u"&Ccedil;", u"Ç"},
        {u"&apos;", u"'"},
    };
    // Entities, their pieces, and well-formed and malformed UTF-8: overlong, surrogate, beyond
    // U+10FFFF, truncated, stray continuation bytes, bytes Windows-1252 maps elsewhere.
    const std::string_view pieces[] = {"&amp;",
                                       "&lt;",
                                       "lt;",
                                       "amp;",
                                       "&",
                                       "&#39;",
                                       "&aacute;",
                                       "ccedil;",
                                       "&Ccedil;",
                                       "&apos;",
                                       "&#45;",
                                       "a",
                                       " ",
                                       "\xC3\xA7",
                                       "\xC3",
                                       "\xA7",
                                       "\xE2\x82\xAC",
                                       "\xE2\x82",
                                       "\xF0\x9F\x98\x80",
                                       "\xED\xA0\x80",
                                       "\xE0\x80\x80",
                                       "\xC0\xAF",
                                       "\xF4\x90\x80\x80",
                                       "\xFF",
                                       "\x80",
                                       "\x9F",
                                       "\xC2\x81",
                                       "&Uuml",
                                       "&#",
                                       "a run of plain text longer than a block"};
    std::mt19937 random(99);
    for (int round = 0; round < 5000; ++round) {
        std::string bytes;
        for (int n = random() % 14; n > 0; --n) bytes += pieces[random() % std::size(pieces)];
        // Each byte string is checked both decoded as UTF-8 and widened one byte per character.
        for (const bool utf8 : {true, false}) {
            std::u16string t = nfe::DecodeToString(bytes, utf8);
            for (const auto& [entity, character] : rows)
                t = nfe::FastStringReplace(t, entity, character, nfe::rfReplaceAll);
            if (utf8) t = nfe::AnsiToNativeString(nfe::NativeStringToUTF8(t));
            ASSERT_EQ(nfe::ParseText(bytes, true, utf8), t) << bytes << " utf8 " << utf8;
        }
    }
}

// Long texts are searched from their last part first: wherever the signature stands.
TEST(XmlEstaAssinado, LongTextsMatchASearchOfTheLowerCasedText) {
    RandomTexts r(6);
    std::u16string base;
    while (base.size() < 40000) base += r.Text(50);
    // "<signatur" is a near miss that must not count by itself.
    for (const char16_t* tag : {u"<signature", u"<SIGNATURE", u"<signatur"}) {
        // The inserted tag ends fromEnd characters before the end. With fromEnd of 16*1024-5,
        // 16*1024 and 16*1024+5, it lies across the last 16 KiB boundary, just past it, or beyond
        // it.
        for (const size_t fromEnd : {size_t{3}, size_t{4000}, size_t{16 * 1024 - 5},
                                     size_t{16 * 1024}, size_t{16 * 1024 + 5}, size_t{39000}}) {
            std::u16string text = base;
            text.insert(text.size() - fromEnd, tag);
            EXPECT_EQ(nfe::XmlEstaAssinado(text),
                      rtl::LowerCase(text).find(u"<signature") != std::u16string::npos)
                << rtl::Utf16ToUtf8(tag) << " " << fromEnd;
        }
    }
    // The base has no inserted tag, so this checks the long text alone.
    EXPECT_EQ(nfe::XmlEstaAssinado(base),
              rtl::LowerCase(base).find(u"<signature") != std::u16string::npos);
}

TEST(XmlEstaAssinado, MatchesASearchOfTheLowerCasedText) {
    RandomTexts r(5);
    for (int round = 0; round < 500; ++round) {
        std::u16string text = r.Text(r.Below(8));
        // Half the texts get a mixed-case signature tag at a random place, a third a near miss.
        if (r.Below(2)) text.insert(r.Below(static_cast<int>(text.size()) + 1), u"<SiGnAtUrE");
        if (r.Below(3) == 0) text.insert(r.Below(static_cast<int>(text.size()) + 1), u"<signatur");
        EXPECT_EQ(nfe::XmlEstaAssinado(text),
                  rtl::LowerCase(text).find(u"<signature") != std::u16string::npos)
            << rtl::Utf16ToUtf8(text);
    }
}

}  // namespace
