/*
 * Tests TLeitor::rExtrai, which finds the n-th occurrence of a tag and stores it as the group at
 * the given level, together with group store and restore, PosLast and file loading. Level 1
 * searches the text given to SetArquivo, and each deeper level searches the group stored at the
 * level above, so the order of calls decides what is searched. The reader resumes skipping from
 * where its last extraction stopped, so several tests compare each result with that of a fresh
 * reader doing the same single extraction.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>

#include "nfeLeitor.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace {

using nfe::TLeitor;

// A collection group holding two dup items, used to count occurrences.
const std::u16string kCobr =
    u"<cobr><fat><nFat>1</nFat></fat>"
    u"<dup><nDup>001</nDup><vDup>10.00</vDup></dup>"
    u"<dup><nDup>002</nDup><vDup>20.00</vDup></dup></cobr>";

// Occurrence 3 does not exist, so both the result and the current group are empty.
TEST(LeitorExtrai, CountsOccurrencesByClosingTags) {
    TLeitor l;
    l.SetArquivo(kCobr);
    struct Case {
        int item;
        std::u16string group;
    };
    const Case cases[] = {
        {1, u"<dup><nDup>001</nDup><vDup>10.00</vDup></dup>"},
        {2, u"<dup><nDup>002</nDup><vDup>20.00</vDup></dup>"},
        {3, u""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(l.rExtrai(1, u"dup", u"", c.item), c.group) << c.item;
        EXPECT_EQ(l.Grupo(), c.group);
    }
    // The failed third extraction left level 1 holding the second group.
    EXPECT_EQ(l.rExtrai(2, u"nDup"), u"<nDup>002</nDup>");
    // Spaces around both names are ignored, and the default occurrence is the first.
    EXPECT_EQ(l.rExtrai(1, u" dup ", u" dup "), u"<dup><nDup>001</nDup><vDup>10.00</vDup></dup>");
}

// The reader resumes skipping where its previous extraction stopped; every result must equal
// that of a reader extracting the same occurrence afresh.
TEST(LeitorExtrai, OccurrencesInAnyOrderMatchAFreshReader) {
    // The d tags lie in two c groups with a self-closed x and loose text between them, so skips
    // cross group boundaries.
    const std::u16string a =
        u"<r><c><d>1</d><d>2</d><x/><d>3</d></c><c><e>zz</e><d>4</d>z<d>5</d><d>6</d></c></r>";
    // b ends with a "</dup>", whose start looks like a closing d tag.
    const std::u16string b = u"<r><c><d>6</d></c><d>7</d><d>8</d></dup></r>";
    TLeitor l;
    l.SetArquivo(a);
    // Item numbers rise, fall, repeat, include 0 and go past the last d, testing the resumed
    // position in both directions.
    for (const int item : {1, 2, 3, 5, 4, 6, 2, 7, 0, 3, 4}) {
        TLeitor fresh;
        fresh.SetArquivo(a);
        EXPECT_EQ(l.rExtrai(1, u"d", u"", item), fresh.rExtrai(1, u"d", u"", item)) << item;
    }
    l.SetArquivo(b);  // a new text restarts the count
    for (const int item : {4, 5, 6}) {
        TLeitor fresh;
        fresh.SetArquivo(b);
        EXPECT_EQ(l.rExtrai(1, u"d", u"", item), fresh.rExtrai(1, u"d", u"", item)) << item;
    }
    l.SetArquivo(a);
    // A new level 1 restarts the count at level 2, even for a later occurrence number.
    for (const auto& [group, item] : {std::pair{1, 1}, {1, 2}, {2, 2}, {2, 3}, {1, 3}, {1, 3}}) {
        // Selects c group number group at level 1; the level 2 searches below then run inside it,
        // the second one seeking x while counting by d.
        l.rExtrai(1, u"c", u"", group);
        TLeitor fresh;
        fresh.SetArquivo(a);
        fresh.rExtrai(1, u"c", u"", group);
        EXPECT_EQ(l.rExtrai(2, u"d", u"", item), fresh.rExtrai(2, u"d", u"", item))
            << group << "/" << item;
        EXPECT_EQ(l.rExtrai(2, u"x", u"d", item), fresh.rExtrai(2, u"x", u"d", item))
            << group << "/" << item;
    }
}

// 300 random texts of whole and broken d and c tags and stray characters, each probed with 12
// random item numbers from 0 to 7 against a fresh reader; the fixed seed makes every run the same.
TEST(LeitorExtrai, RandomTextsAndOccurrencesMatchAFreshReader) {
    const std::u16string_view pieces[] = {u"<d>", u"</d>", u"<d ", u"</d:",
                                          u"x",   u">",    u"<c>", u"</c>"};
    std::mt19937 random(2024);
    for (int round = 0; round < 300; ++round) {
        std::u16string text;
        for (int n = random() % 40; n > 0; --n) text += pieces[random() % std::size(pieces)];
        TLeitor l;
        l.SetArquivo(text);
        for (int n = 0; n < 12; ++n) {
            const int item = static_cast<int>(random() % 8);
            TLeitor fresh;
            fresh.SetArquivo(text);
            ASSERT_EQ(l.rExtrai(1, u"d", u"", item), fresh.rExtrai(1, u"d", u"", item))
                << rtl::Utf16ToUtf8(text) << " item " << item;
        }
    }
}

TEST(LeitorExtrai, FindsStartTagsWithAttributesOrAColon) {
    TLeitor l;
    l.SetArquivo(u"<NFe><infNFe versao=\"4.00\" Id=\"NFe35\"><ide/></infNFe></NFe>");
    EXPECT_EQ(l.rExtrai(1, u"infNFe"), u"<infNFe versao=\"4.00\" Id=\"NFe35\"><ide/></infNFe>");
    // A colon after the name opens and closes the group; the result stops after that colon.
    l.SetArquivo(u"<x><nfe:NFe>a</nfe:NFe></x>");
    EXPECT_EQ(l.rExtrai(1, u"nfe"), u"<nfe:NFe>a</nfe:");
    // An item is sought with its attribute and its occurrence number together.
    l.SetArquivo(u"<det nItem=\"1\"><prod>A</prod></det><det nItem=\"2\"><prod>B</prod></det>");
    // The sought text includes the attribute while occurrences are counted by closing det tags:
    // item 2 ends at the second "</det>", and item 1 ends before the tag with nItem="2" starts.
    EXPECT_EQ(l.rExtrai(1, u"det nItem=\"2\"", u"det", 2),
              u"<det nItem=\"2\"><prod>B</prod></det>");
    EXPECT_EQ(l.rExtrai(1, u"det nItem=\"2\"", u"det", 1), u"");  // only before the first close
}

// Extraction ends at the first closing tag after the start, so nesting cuts the result short, a
// missing closing tag leaves only the start tag, and names match case-sensitively and whole.
TEST(LeitorExtrai, NestedAndUnclosedGroupsGiveShortResults) {
    struct Case {
        std::u16string text, tag, group;
    };
    const Case cases[] = {
        {u"<a><a>x</a></a>", u"a", u"<a><a>x</a>"},
        {u"<a>xyz", u"a", u"<a>"},
        {u"<b>xyz</b>", u"a", u""},
        {u"<A>x</A>", u"a", u""},                    // case-sensitive
        {u"<ab>1</ab><a>2</a>", u"a", u"<a>2</a>"},  // a longer name is another tag
    };
    TLeitor l;
    for (const auto& c : cases) {
        l.SetArquivo(c.text);
        EXPECT_EQ(l.rExtrai(1, c.tag), c.group) << rtl::Utf16ToUtf8(c.text);
    }
    // Skipping past a missing closing tag drops the length of one such tag less one character.
    l.SetArquivo(u"<d>1</d>ab<d>");
    // With "</d>" that drops 3 characters: after the only "</d>", "ab<d>" leaves "d>" with no
    // start tag, while "xyz<d>" below leaves "<d>", returned as an unclosed group.
    EXPECT_EQ(l.rExtrai(1, u"d", u"", 3), u"");
    l.SetArquivo(u"<d>1</d>xyz<d>");
    EXPECT_EQ(l.rExtrai(1, u"d", u"", 3), u"<d>");
}

// Groups sit in a list indexed by level from 0 to 10: level 0 raises reading index -1 and level 12
// reading index 11, while level 11 reads level 10 and fails only when it has a result to store at
// index 11.
TEST(LeitorExtrai, LevelsOutsideTheListRaise) {
    TLeitor l;
    l.SetArquivo(u"<a><b>1</b></a>");
    const auto message = [&](int nivel) -> std::string {
        try {
            l.rExtrai(nivel, u"b");
        } catch (const rtl::EListError& e) {
            return e.what();
        }
        return "no error";
    };
    EXPECT_EQ(message(0), "List index out of bounds (-1)");
    EXPECT_EQ(message(12), "List index out of bounds (11)");
    EXPECT_EQ(message(11), "no error");  // level 10 is still empty: nothing found
    // Fills levels 1 to 10 with the whole text, each one extracting a from the level above.
    for (int nivel = 1; nivel <= 10; ++nivel) EXPECT_EQ(l.rExtrai(nivel, u"a"), l.Arquivo());
    EXPECT_EQ(message(11), "List index out of bounds (11)");  // found, then stored
    EXPECT_EQ(l.rExtrai(11, u"zzz"), u"");                    // nothing found, nothing stored
    // Level 10 now holds "<a><b>1</b></a>", which has no x.
    EXPECT_EQ(l.rExtrai(10, u"x"), u"");
}

TEST(LeitorExtrai, LevelZeroFollowsArquivo) {
    TLeitor l;
    l.SetArquivo(u"<a>1</a>");
    EXPECT_EQ(l.rExtrai(1, u"a"), u"<a>1</a>");
    l.SetArquivo(u"<a>2</a>");
    EXPECT_EQ(l.rExtrai(1, u"a"), u"<a>2</a>");
}

// GroupRestore(false) keeps the saved group for another restore, GroupRestore(true) uses it up,
// and with nothing saved the group returns to the whole text.
TEST(LeitorGroups, StoreAndRestore) {
    TLeitor l;
    l.SetArquivo(u"whole");
    l.SetGrupo(u"first");
    l.GroupStore();
    l.SetGrupo(u"second");
    l.GroupRestore(false);
    EXPECT_EQ(l.Grupo(), u"first");
    l.SetGrupo(u"third");
    l.GroupRestore(true);
    EXPECT_EQ(l.Grupo(), u"first");
    l.SetGrupo(u"fourth");
    l.GroupRestore(true);  // nothing saved any more
    EXPECT_EQ(l.Grupo(), u"whole");
}

// Positions are 1-based and a match may overlap an earlier one, so "aa" in "aaa" last starts at 2;
// 0 means not found, also for an empty needle.
TEST(LeitorPosLast, LastOccurrenceOverlapsIncluded) {
    EXPECT_EQ(TLeitor::PosLast(u">", u"<a x>y</a>"), 10);
    EXPECT_EQ(TLeitor::PosLast(u"aa", u"aaa"), 2);
    EXPECT_EQ(TLeitor::PosLast(u"", u"abc"), 0);
    EXPECT_EQ(TLeitor::PosLast(u"z", u"abc"), 0);
}

// The bytes are decoded by their byte-order mark, otherwise by the ANSI code page, split into
// lines at LF, CR LF or a lone CR, and rejoined with CR LF after every line, so a last line
// without an ending gains one; an empty file stays empty.
TEST(LeitorArquivo, LoadsAFileAsLinesJoinedWithCrLf) {
    struct Case {
        std::string bytes;
        std::u16string text;
    };
    const Case cases[] = {
        {"a\nb\r\n\xE7"
         "c",
         u"a\r\nb\r\nçc\r\n"},                             // no mark: the ANSI code page
        {"\xEF\xBB\xBFx\xC3\xA7\r", u"xç\r\n"},            // UTF-8 mark
        {std::string("\xFF\xFEy\0\xE7\0", 6), u"yç\r\n"},  // UTF-16 mark
        {"a\n\nb", u"a\r\n\r\nb\r\n"},
        {"", u""},
    };
    // One scratch file, rewritten for each case and removed at the end.
    const std::string path = ::testing::TempDir() + "leitor_arquivo.xml";
    for (const auto& c : cases) {
        std::ofstream(path, std::ios::binary) << c.bytes;
        TLeitor l;
        EXPECT_TRUE(l.CarregarArquivo(rtl::Utf8ToUtf16(path)));
        EXPECT_EQ(l.Arquivo(), c.text) << c.bytes;
    }
    std::remove(path.c_str());
}

// A missing path raises EFOpenError whose message begins with the quoted path, a directory raises
// too, and text read from a stream gains no trailing CR LF.
TEST(LeitorArquivo, MissingFileAndStream) {
    TLeitor l;
    try {
        l.CarregarArquivo(u"/nonexistent/nota.xml");
        ADD_FAILURE();
    } catch (const rtl::EFOpenError& e) {
        EXPECT_EQ(std::string(e.what()).rfind("Cannot open file \"/nonexistent/nota.xml\". ", 0),
                  0u)
            << e.what();
    }
    EXPECT_THROW(l.CarregarArquivo(rtl::Utf8ToUtf16(::testing::TempDir())), rtl::EFOpenError);
    std::istringstream stream("<a>\xE7</a>");
    EXPECT_TRUE(l.CarregarArquivo(stream));
    EXPECT_EQ(l.Arquivo(), u"<a>ç</a>");
}

}  // namespace
