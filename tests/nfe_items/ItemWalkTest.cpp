// Finding the items: their text, their order and numbers, and what one item may never take
// from another.
#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "ItemsTestSupport.h"
#include "nfeNFeRDetItens.h"
#include "rtl/Exceptions.h"

using namespace items_test;

namespace {

// nItem comes from each start tag's attribute, and items are added in the order they appear in the
// text.
TEST(ItemWalk, ThreeItemsInDocumentOrderWithTheirNumbers) {
    Leitura l;
    const std::string doc = Documento(Item("1", "<prod><cProd>A</cProd></prod>") + "\n" +
                                      Item("2", "<prod><cProd>B</cProd></prod>") + "\n" +
                                      Item("3", "<prod><cProd>C</cProd></prod>") + "\n");
    Ler(l, doc);
    ASSERT_EQ(l.Det.Count(), 3);
    const char16_t* codigos[] = {u"A", u"B", u"C"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(l.Det.Items(i).Prod.nItem, i + 1);
        EXPECT_EQ(l.Det.Items(i).Prod.cProd, codigos[i]);
    }
    // Later groups are searched in the whole document again.
    EXPECT_EQ(l.Leitor.Arquivo(), U(doc));
}

// Each case must give no items, and the entry seeded before reading shows that LerDet empties Det
// first. The last case has two spaces before nItem, so the exact start text "<det nItem=" is never
// found.
TEST(ItemWalk, NoItemsWithoutTotalOrItemStart) {
    const std::string item = Item("1", "<prod><cProd>A</cProd></prod>");
    const std::string casos[] = {
        "<NFe><infNFe>" + item + "</infNFe></NFe>",                             // no <total
        Documento("<det><prod><cProd>A</cProd></prod></det>"),                  // no <det nItem=
        "<NFe><infNFe><total><vNF>1</vNF></total>" + item + "</infNFe></NFe>",  // total first
        Documento("<det  nItem=\"1\"><prod><cProd>A</cProd></prod></det>"),
    };
    for (const std::string& doc : casos) {
        Leitura l;
        l.Det.New().Prod.cProd = u"left from an earlier reading";
        Ler(l, doc);
        EXPECT_EQ(l.Det.Count(), 0) << doc;
    }
}

// Only a CR directly followed by LF is dropped, in a single pass. In "a\r\r\n\nb" the middle pair
// goes, and the lone CR and LF left behind form a new pair that is kept, giving "a\r\nb".
TEST(ItemWalk, CrLfPairsAreRemovedWhileLoneBreaksStay) {
    struct Caso {
        const char* infAdProd;
        const char16_t* esperado;
    } casos[] = {
        {"linha 1\r\nlinha 2", u"linha 1linha 2"},
        {"linha 1\nlinha 2", u"linha 1\nlinha 2"},
        {"linha 1\rlinha 2", u"linha 1\rlinha 2"},
        {"a\r\r\n\nb", u"a\r\nb"},
    };
    for (const Caso& c : casos) {
        const auto item = LerUmItem(std::string("<infAdProd>") + c.infAdProd + "</infAdProd>");
        EXPECT_EQ(item.infAdProd, c.esperado) << c.infAdProd;
    }
}

TEST(ItemWalk, ItemsWrittenOverCrLfLinesAreFound) {
    Leitura l;
    Ler(l, Documento("<det nItem=\"1\">\r\n<prod>\r\n<cProd>A</cProd>\r\n</prod>\r\n</det>\r\n"
                     "<det nItem=\"2\">\r\n<prod>\r\n<cProd>B</cProd>\r\n</prod>\r\n</det>\r\n"));
    ASSERT_EQ(l.Det.Count(), 2);
    EXPECT_EQ(l.Det.Items(1).Prod.cProd, u"B");
}

// The third item quotes its number with single quotes while the reader is given a double quote, so
// the number text comes out empty and conversion raises. The two items already added stay, and the
// reader's text is left unchanged.
TEST(ItemWalk, ItemNumberInTheOtherQuoteRaisesAndKeepsTheItemsBefore) {
    Leitura l;
    const std::string doc = Documento(Item("1", "<prod><cProd>A</cProd></prod>") +
                                      Item("2", "<prod><cProd>B</cProd></prod>") +
                                      Item("3", "<prod><cProd>C</cProd></prod>", '\''));
    try {
        Ler(l, doc);
        FAIL() << "the item number should not convert";
    } catch (const rtl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
    ASSERT_EQ(l.Det.Count(), 2);
    EXPECT_EQ(l.Det.Items(1).Prod.cProd, u"B");
    EXPECT_EQ(l.Leitor.Arquivo(), U(doc));
}

// Both an empty number and "x1" raise before any item is added, so Det stays empty.
TEST(ItemWalk, ItemNumberThatIsNoNumberRaises) {
    Leitura l;
    EXPECT_THROW(Ler(l, Documento(Item("", "<prod/>"))), rtl::EConvertError);
    EXPECT_THROW(Ler(l, Documento(Item("x1", "<prod/>"))), rtl::EConvertError);
    EXPECT_EQ(l.Det.Count(), 0);
}

// An item whose own groups are missing must not read what an earlier item left selected.
TEST(ItemWalk, AnItemNeverTakesValuesFromAnotherItem) {
    // Items 2 and 4 lack prod or imposto. Item "05" converts to 5, but no start tag written as
    // nItem="5" exists. All three must show the values of a fresh item and nothing left over from
    // items 1 and 3.
    const std::string completo =
        "<prod><cProd>A</cProd><NVE>AA0001</NVE><DI><nDI>1</nDI><adi><nAdicao>1</nAdicao></adi>"
        "</DI><comb><cProdANP>1</cProdANP></comb><indTot>1</indTot></prod>";
    const std::string imposto =
        "<imposto><vTotTrib>9.00</vTotTrib><ICMS><ICMS60><CST>60</CST><vICMS>5.00</vICMS>"
        "</ICMS60></ICMS><PIS><PISOutr><CST>99</CST></PISOutr></PIS><IPI><IPINT><CST>52</CST>"
        "</IPINT></IPI></imposto>";
    Leitura l;
    Ler(l, Documento(Item("1", completo) + Item("2", "<infAdProd>sem prod</infAdProd>") +
                     Item("3", "<prod><cProd>C</cProd></prod>" + imposto) +
                     Item("4", "<infAdProd>sem imposto</infAdProd>") +
                     Item("05", completo + imposto + "<infAdProd>zeros</infAdProd>")));
    ASSERT_EQ(l.Det.Count(), 5);
    EXPECT_EQ(l.Det.Items(0).Prod.NVE.Count(), 1);
    EXPECT_EQ(l.Det.Items(2).Imposto.ICMS.CST, nfe::cst60);

    for (int i : {1, 3, 4}) {
        const nfe::TDetCollectionItem& item = l.Det.Items(i);
        EXPECT_EQ(item.Prod.nItem, i + 1);
        EXPECT_EQ(item.Prod.NVE.Count(), 0) << i;
        EXPECT_EQ(item.Prod.DI.Count(), 0) << i;
        EXPECT_EQ(item.Prod.comb.cProdANP, 0) << i;
        EXPECT_EQ(item.Imposto.vTotTrib, rtl::Currency()) << i;
        EXPECT_EQ(item.Imposto.ICMS.CST, nfe::cst00) << i;
        EXPECT_EQ(item.Imposto.ICMS.vICMS, rtl::Currency()) << i;
        EXPECT_EQ(item.Imposto.PIS.CST, nfe::pis01) << i;
        EXPECT_EQ(item.Imposto.IPI.CST, nfe::ipi00) << i;
    }
    EXPECT_EQ(l.Det.Items(1).infAdProd, u"sem prod");
    // A missing prod reads its fields as empty values: no indTot reads as "0".
    EXPECT_EQ(l.Det.Items(1).Prod.IndTot, nfe::itNaoSomaTotalNFe);
    // "05" converts to 5 but finds no det group of that number: nothing of it is read either.
    EXPECT_EQ(l.Det.Items(4).Prod.cProd, u"");
    EXPECT_EQ(l.Det.Items(4).infAdProd, u"");
}

// An item's text ends at the first "</det>" after its start. The comment between items 1 and 2 is
// passed over, but the extra "</det>" after item 2 leaves no item start before the next end tag.
TEST(ItemWalk, ItemTextRunsToTheFirstEndTagAndJunkBetweenItemsIsSkipped) {
    Leitura l;
    Ler(l, Documento("<det nItem=\"1\"><prod><cProd>A</cProd></prod></det>"
                     "<!-- entre --><det nItem=\"2\"><prod><cProd>B</cProd></prod></det>"
                     "</det><det nItem=\"3\"><prod><cProd>C</cProd></prod></det>"));
    // A stray end tag before the next item ends the walk.
    ASSERT_EQ(l.Det.Count(), 2);
    EXPECT_EQ(l.Det.Items(1).Prod.cProd, u"B");
}

// The walk as the rule states it: copy and search the remaining text once per item.
std::vector<std::u16string> PassosDaRegra(std::u16string T) {
    // pos gives a 1-based index, or 0 when the needle is absent. tamanho runs from the start tag
    // through the first "</det>" anywhere in T, plus its 6 characters; for <det nItem="1">a</det>
    // that is 1 and 17, giving 22, the whole text. An end tag lying before the start gives tamanho
    // <= 0 and an empty cut, which stops the loop.
    const std::u16string inicioTag = u"<det nItem=", fimTag = u"</det>";
    auto pos = [&](const std::u16string& agulha) {
        const auto p = T.find(agulha);
        return p == std::u16string::npos ? 0L : static_cast<long>(p) + 1;
    };
    auto tomar = [&]() -> std::u16string {
        const long p = pos(inicioTag), tamanho = pos(fimTag) + 6 - p;
        if (p == 0 || tamanho <= 0) return u"";
        return T.substr(p - 1, tamanho);
    };
    std::vector<std::u16string> passos;
    for (std::u16string C = tomar(); C.find(inicioTag) != std::u16string::npos; C = tomar()) {
        passos.push_back(C);
        // Erasing the cut text can join what was on either side into a new start or end tag, which
        // the next pass then finds.
        T.erase(T.find(C), C.size());
    }
    return passos;
}

// TItensTexto must produce, one item at a time, the same sequence as the copy-and-erase rule;
// Atual() turning empty ends the walk.
std::vector<std::u16string> PassosDoPercurso(const std::u16string& T) {
    std::vector<std::u16string> passos;
    for (nfe::det::TItensTexto itens(T); !itens.Atual().empty(); itens.Avancar())
        passos.push_back(itens.Atual());
    return passos;
}

TEST(ItemWalk, LinearWalkGivesTheSameItemTextsAsTheRule) {
    const char16_t* casos[] = {
        u"",
        u"<det nItem=\"1\">a</det><det nItem=\"2\">b</det>",
        u"<det nItem=\"1\">a</det>\n  <det nItem=\"2\">b</det>\n",
        // Removing an item joins the text around it into a new start tag.
        u"<det nItem=\"1\">a</det>x<det nI<det nItem=\"2\">b</det>tem=\"3\">c</det>",
        // ... or into a new end tag.
        u"<det nItem=\"1\">a</det><det nItem=\"2\">b</de<det nItem=\"3\">c</det>t>",
        u"<det nItem=\"1\">a<det nItem=\"2\">b</det>c</det>",
        u"<det nItem=\"1\">a</det></det><det nItem=\"2\">b</det>",
        u"<det nItem=\"1\">a",
        u"</det><det nItem=\"1\">a</det>",
    };
    for (const char16_t* caso : casos)
        EXPECT_EQ(PassosDoPercurso(caso), PassosDaRegra(caso)) << rtl::Utf16ToUtf8(caso);

    // The pieces include halves of start and end tags, so random concatenations exercise the joins
    // that erasing items creates.
    const std::u16string pecas[] = {u"<det nItem=\"1\">",
                                    u"</det>",
                                    u"<det nI",
                                    u"tem=\"2\">",
                                    u"</de",
                                    u"t>",
                                    u"x",
                                    u"\n",
                                    u"<det>",
                                    u"<det nItem="};
    // A fixed seed makes any failing text repeat on every run.
    std::mt19937 gerador(20240603);
    std::uniform_int_distribution<int> qual(0, std::size(pecas) - 1), quantas(0, 40);
    for (int n = 0; n < 3000; ++n) {
        std::u16string T;
        for (int k = quantas(gerador); k > 0; --k) T += pecas[qual(gerador)];
        ASSERT_EQ(PassosDoPercurso(T), PassosDaRegra(T)) << rtl::Utf16ToUtf8(T);
    }
}

// The walk tells where each item text stands in the items text, unless removing the items
// before joined it from text around them.
TEST(ItemWalk, PositionOfEachItemTextInTheItemsText) {
    const std::u16string pecas[] = {
        u"<det nItem=\"1\">", u"</det>", u"<det nI", u"tem=\"2\">", u"</de", u"t>", u"x",
        u"<det nItem="};
    std::mt19937 gerador(20261212);
    for (int n = 0; n < 3000; ++n) {
        std::u16string T;
        for (int k = gerador() % 40; k > 0; --k) T += pecas[gerador() % std::size(pecas)];
        // PosicaoAtual is npos when the current item text was joined across removed items.
        // Otherwise it must point at an exact copy of the text in T, and TextoAtual must always
        // match Atual.
        for (nfe::det::TItensTexto itens(T); !itens.Atual().empty(); itens.Avancar()) {
            ASSERT_EQ(itens.TextoAtual(), itens.Atual());
            const size_t posicao = itens.PosicaoAtual();
            if (posicao != std::u16string::npos) {
                ASSERT_EQ(T.substr(posicao, itens.Atual().size()), itens.Atual())
                    << rtl::Utf16ToUtf8(T);
            }
        }
    }
}

TEST(ItemWalk, CrLfPairsGoInOneBlockCopyAsCharacterByCharacter) {
    // The reference drops each CR LF pair by skipping both characters, so a CR before a CR LF pair
    // stays, as in the CR LF test above.
    const auto porCaractere = [](std::u16string_view t) {
        std::u16string r;
        for (size_t i = 0; i < t.size(); ++i) {
            if (t[i] == u'\r' && i + 1 < t.size() && t[i + 1] == u'\n') {
                ++i;
                continue;
            }
            r += t[i];
        }
        return r;
    };
    std::mt19937 gerador(7);
    for (int n = 0; n < 2000; ++n) {
        std::u16string t;
        for (int k = gerador() % 30; k > 0; --k) t += u"\r\nab"[gerador() % 4];
        ASSERT_EQ(nfe::det::SemCRLF(t), porCaractere(t)) << rtl::Utf16ToUtf8(t);
    }
}

std::u16string Fixture(const std::string& nome) {
    // The file is opened in binary so that any CR LF in the fixture reaches the reader unchanged
    // before the UTF-8 to UTF-16 conversion.
    std::ifstream arquivo(std::string(NFE_ITEMS_FIXTURES) + "/" + nome, std::ios::binary);
    std::ostringstream bytes;
    bytes << arquivo.rdbuf();
    return rtl::Utf8ToUtf16(bytes.str());
}

// Fields of every part of an item, as one text to compare.
std::string Resumo(const nfe::TDetCollectionItem& item) {
    const nfe::TProd& p = item.Prod;
    const nfe::TImposto& i = item.Imposto;
    std::ostringstream s;
    const auto t = [&s](const std::u16string& texto) { s << rtl::Utf16ToUtf8(texto) << '|'; };
    // Currency values are written through Raw() so that summaries compare stored values exactly,
    // not rounded text.
    const auto m = [&s](rtl::Currency valor) { s << valor.Raw() << '|'; };
    s << p.nItem << '|' << p.vUnCom << '|' << p.IndTot << '|' << p.DI.Count() << '|'
      << p.detExport.Count() << '|' << p.rastro.Count() << '|' << p.med.Count() << '|'
      << p.NVE.Count() << '|' << p.CredPresumido.Count() << '|' << p.comb.cProdANP << '|';
    for (const auto* texto :
         {&p.cProd, &p.cEAN, &p.xProd, &p.NCM, &p.CFOP, &p.uCom, &p.xPed, &p.CEST, &p.cBenef,
          &item.infAdProd, &item.obsCont.xTexto, &item.obsFisco.xCampo, &i.IPI.cEnq})
        t(*texto);
    for (const rtl::Currency valor :
         {p.qCom, p.vProd, p.qTrib, p.vFrete, p.vDesc, i.vTotTrib, i.ICMS.vBC, i.ICMS.vICMS,
          i.ICMS.vICMSST, i.ICMS.vFCP, i.IPI.vIPI, i.PIS.vPIS, i.COFINS.vCOFINS, i.II.vII,
          i.ICMSUFDest.vICMSUFDest, item.pDevol, item.vIPIDevol})
        m(valor);
    s << i.ICMS.CST << '|' << i.ICMS.CSOSN << '|' << i.ICMS.orig << '|' << i.IPI.CST << '|'
      << i.PIS.CST << '|' << i.COFINS.CST;
    return s.str();
}

std::vector<std::string> ItensLidos(const std::u16string& documento) {
    Leitura l;
    l.Leitor.SetArquivo(documento);
    nfe::LerDet(l.Leitor, l.Det, 4.0, nfe::tnSaida, u'"');
    std::vector<std::string> resumos;
    for (int k = 0; k < l.Det.Count(); ++k) resumos.push_back(Resumo(l.Det.Items(k)));
    return resumos;
}

// Items written without CR LF pairs are read as parts of the document; with CR LF pairs put
// between any of their characters (removed again before the items are cut) as parts of the
// items text without them, a text of its own. Both must read the same, as must items joined
// from text around an item taken before them, which are read from copies of their own.
TEST(ItemWalk, ItemsReadInPlaceEqualItemsReadFromCopies) {
    const std::u16string grupos = Fixture("items-4.00-grupos.xml");
    // The items text must hold no CR, so the pairs inserted below are the only ones and reading
    // the broken copy must match reading in place.
    const std::u16string itens(nfe::det::TrechoDosItens(grupos));
    ASSERT_FALSE(itens.empty());
    ASSERT_EQ(itens.find(u'\r'), std::u16string::npos);
    const std::u16string antes = grupos.substr(0, grupos.find(itens));
    const std::u16string depois = grupos.substr(antes.size() + itens.size());
    // Reading item 8 joins "<det nI" and "tem=\"9\">" into a start tag for item 9, whose text then
    // exists only as a copy, not in the document.
    const std::u16string juntado =
        u"<det nI<det nItem=\"8\"><prod><cProd>J</cProd></prod></det>tem=\"9\"><prod>"
        u"<cProd>K</cProd><vProd>2.50</vProd></prod></det>";
    std::mt19937 gerador(99);
    for (const std::u16string& comJuntado : {itens, itens + juntado}) {
        const std::vector<std::string> noLugar = ItensLidos(antes + comJuntado + depois);
        ASSERT_FALSE(noLugar.empty());
        for (int n = 0; n < 30; ++n) {
            std::u16string quebrado = comJuntado;
            for (int k = 1 + gerador() % 8; k > 0; --k)
                quebrado.insert(11 + gerador() % (quebrado.size() - 10), u"\r\n");
            ASSERT_EQ(ItensLidos(antes + quebrado + depois), noLugar) << rtl::Utf16ToUtf8(quebrado);
        }
    }
}

}  // namespace
