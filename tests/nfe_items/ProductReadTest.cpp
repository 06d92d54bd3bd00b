// Reading the product of an item and the groups it carries.
#include <gtest/gtest.h>

#include <string>

#include "ItemsTestSupport.h"

using namespace items_test;

namespace {

// Wraps the content in prod, reads it as item 1 at the given layout version and returns a copy of
// the product.
nfe::TProd LerProd(const std::string& prod, double versao = 4.0) {
    return LerUmItem("<prod>" + prod + "</prod>", versao).Prod;
}

// Currency keeps four decimals in Raw: 2.50000 gives 25000 and 25.30 gives 253000. "3,0001" with a
// comma reads like a point, giving 30001. Doubles such as vUnCom keep all ten decimals. xProd
// decodes &amp;, while CFOP is trimmed but not decoded.
TEST(ProductRead, NumbersKeepTheirPrecisionAndTextsAreTrimmed) {
    const nfe::TProd p = LerProd(
        "<cProd>X-1</cProd><xProd>Parafuso &amp; porca</xProd><CFOP> 5102 </CFOP>"
        "<qCom>2.50000</qCom><vUnCom>10.1234567890</vUnCom><vProd>25.30</vProd>"
        "<qTrib>3,0001</qTrib><vUnTrib>0.0000000001</vUnTrib><vDesc>1.99</vDesc>");
    EXPECT_EQ(p.xProd, u"Parafuso & porca");
    EXPECT_EQ(p.CFOP, u"5102");
    EXPECT_EQ(p.qCom, rtl::Currency::FromRaw(25000));
    EXPECT_DOUBLE_EQ(p.vUnCom, 10.123456789);
    EXPECT_EQ(p.vProd, rtl::Currency::FromRaw(253000));
    EXPECT_EQ(p.qTrib, rtl::Currency::FromRaw(30001));
    EXPECT_DOUBLE_EQ(p.vUnTrib, 1e-10);
    EXPECT_EQ(p.vDesc, rtl::Currency::FromRaw(19900));
    // CFOP is kept as written, without entity decoding.
    EXPECT_EQ(LerProd("<CFOP>51&amp;02</CFOP>").CFOP, u"51&amp;02");
}

// The tag is read as a number first, so "1.00" and "01" both equal 1. Every other value, including
// 1.5 and a missing tag, gives itNaoSomaTotalNFe.
TEST(ProductRead, IndTotIsReadAsANumberBeforeItsCode) {
    struct Caso {
        const char* tag;
        nfe::TIndicadorTotal esperado;
    } casos[] = {
        {"", nfe::itNaoSomaTotalNFe},
        {"<indTot>1</indTot>", nfe::itSomaTotalNFe},
        {"<indTot>1.00</indTot>", nfe::itSomaTotalNFe},
        {"<indTot>01</indTot>", nfe::itSomaTotalNFe},
        {"<indTot>0</indTot>", nfe::itNaoSomaTotalNFe},
        {"<indTot>2</indTot>", nfe::itNaoSomaTotalNFe},
        {"<indTot>1.5</indTot>", nfe::itNaoSomaTotalNFe},
    };
    for (const Caso& c : casos) EXPECT_EQ(LerProd(c.tag).IndTot, c.esperado) << c.tag;
}

// Leading zeros do not matter. A missing tag gives tvMaritima and tiContaPropria, and tpIntermedio
// 4 also ends at tiContaPropria.
TEST(ProductRead, ImportDeclarationCodesAreReadAsIntegers) {
    struct Caso {
        const char* tags;
        nfe::TTipoViaTransp via;
        nfe::TTipoIntermedio intermedio;
    } casos[] = {
        {"", nfe::tvMaritima, nfe::tiContaPropria},
        {"<tpViaTransp>7</tpViaTransp><tpIntermedio>2</tpIntermedio>", nfe::tvRodoviaria,
         nfe::tiContaOrdem},
        {"<tpViaTransp>07</tpViaTransp><tpIntermedio>03</tpIntermedio>", nfe::tvRodoviaria,
         nfe::tiEncomenda},
        {"<tpViaTransp>10</tpViaTransp><tpIntermedio>4</tpIntermedio>", nfe::tvEntradaSaidaFicta,
         nfe::tiContaPropria},
    };
    for (const Caso& c : casos) {
        const nfe::TProd p = LerProd(std::string("<DI><nDI>1</nDI>") + c.tags + "</DI>");
        ASSERT_EQ(p.DI.Count(), 1);
        EXPECT_EQ(p.DI.Items(0).tpViaTransp, c.via) << c.tags;
        EXPECT_EQ(p.DI.Items(0).tpIntermedio, c.intermedio) << c.tags;
    }
}

// Additions inside declaration B must not be counted under A. A's blank CNPJ is replaced by its
// CPF, while B keeps its own CNPJ.
TEST(ProductRead, AdditionsAreCountedPerDeclaration) {
    const nfe::TProd p = LerProd(
        "<DI><nDI>A</nDI><CNPJ> </CNPJ><CPF>123</CPF><adi><nAdicao>1</nAdicao><nSeqAdic>1"
        "</nSeqAdic></adi><adi><nAdicao>1</nAdicao><nSeqAdic>2</nSeqAdic></adi></DI>"
        "<DI><nDI>B</nDI><CNPJ>456</CNPJ><CPF>789</CPF><adi><nAdicao>7</nAdicao>"
        "<cFabricante>F</cFabricante><vDescDI>1.10</vDescDI><nDraw>D</nDraw></adi></DI>");
    ASSERT_EQ(p.DI.Count(), 2);
    const nfe::TDICollectionItem& a = p.DI.Items(0);
    const nfe::TDICollectionItem& b = p.DI.Items(1);
    EXPECT_EQ(a.nDi, u"A");
    EXPECT_EQ(a.CNPJ, u"123");  // a blank CNPJ gives the CPF
    ASSERT_EQ(a.adi.Count(), 2);
    EXPECT_EQ(a.adi.Items(1).nSeqAdi, 2);
    EXPECT_EQ(b.nDi, u"B");
    EXPECT_EQ(b.CNPJ, u"456");
    ASSERT_EQ(b.adi.Count(), 1);
    EXPECT_EQ(b.adi.Items(0).nAdicao, 7);
    EXPECT_EQ(b.adi.Items(0).cFabricante, u"F");
    EXPECT_EQ(b.adi.Items(0).vDescDI, Moeda(1.1));
    EXPECT_EQ(b.adi.Items(0).nDraw, u"D");
}

// The second entry has no exportInd, so its nRE, chNFe and qExport stay empty or zero rather than
// repeating the first entry's.
TEST(ProductRead, ExportDetailWithoutExportIndHoldsOnlyItsDrawback) {
    const nfe::TProd p = LerProd(
        "<detExport><nDraw>1</nDraw><exportInd><nRE>R</nRE><chNFe>K</chNFe>"
        "<qExport>2.5000</qExport></exportInd></detExport><detExport><nDraw>2</nDraw></detExport>");
    ASSERT_EQ(p.detExport.Count(), 2);
    EXPECT_EQ(p.detExport.Items(0).nRE, u"R");
    EXPECT_EQ(p.detExport.Items(0).chNFe, u"K");
    EXPECT_EQ(p.detExport.Items(0).qExport, Moeda(2.5));
    const nfe::TdetExportCollectionItem& semInd = p.detExport.Items(1);
    EXPECT_EQ(semInd.nDraw, u"2");
    EXPECT_EQ(semInd.nRE, u"");
    EXPECT_EQ(semInd.chNFe, u"");
    EXPECT_EQ(semInd.qExport, rtl::Currency());
}

// The text closes prod early and reopens it, so after LerProd wraps it the gCred groups sit inside
// the item but outside prod.
const std::string kLayout4 =
    "<cProd>P</cProd><indEscala>N</indEscala><CNPJFab>111</CNPJFab><cBenef>B1</cBenef>"
    "<CFOP>5102</CFOP></prod>"
    "<gCred><cCredPresumido>C1</cCredPresumido><pCredPresumido>1.5</pCredPresumido>"
    "<vCredPresumido>12.345678</vCredPresumido></gCred>"
    "<gCred><cCredPresumido>C2</cCredPresumido><pCredPresumido>2.25</pCredPresumido>"
    "<vCredPresumido>5.67</vCredPresumido></gCred><prod>";

// Under 3.1, cProd and CFOP are still read; only the fields tied to layout 4 keep their starting
// values.
TEST(ProductRead, Layout310LeavesTheLayout4FieldsAlone) {
    const nfe::TProd p = LerProd(kLayout4, 3.1);
    EXPECT_EQ(p.cProd, u"P");
    EXPECT_EQ(p.CFOP, u"5102");
    EXPECT_EQ(p.indEscala, nfe::ieNenhum);
    EXPECT_EQ(p.CNPJFab, u"");
    EXPECT_EQ(p.cBenef, u"");
    EXPECT_EQ(p.CredPresumido.Count(), 0);
}

// indEscala "N" maps to ieNaoRelevante, and with no tag it stays ieNenhum.
TEST(ProductRead, Layout400ReadsTheLayout4FieldsAndPresumedCredits) {
    const nfe::TProd p = LerProd(kLayout4, 4.0);
    EXPECT_EQ(p.indEscala, nfe::ieNaoRelevante);
    EXPECT_EQ(p.CNPJFab, u"111");
    EXPECT_EQ(p.cBenef, u"B1");
    ASSERT_EQ(p.CredPresumido.Count(), 2);
    EXPECT_EQ(p.CredPresumido.Items(0).cCredPresumido, u"C1");
    EXPECT_DOUBLE_EQ(p.CredPresumido.Items(0).pCredPresumido, 1.5);
    // Kept unrounded, beyond four decimals.
    EXPECT_DOUBLE_EQ(p.CredPresumido.Items(0).vCredPresumido, 12.345678);
    EXPECT_EQ(p.CredPresumido.Items(1).cCredPresumido, u"C2");
    EXPECT_DOUBLE_EQ(p.CredPresumido.Items(1).vCredPresumido, 5.67);
    EXPECT_EQ(LerProd("<cProd>P</cProd>", 4.0).indEscala, nfe::ieNenhum);
}

// Rates are matched by order within the item, not by group. The first credit has no rate of its
// own but takes the item's first pCredPresumido, 9; the second finds no second rate and reads 0.
TEST(ProductRead, PresumedCreditTakesTheKthRateAndValueOfTheItem) {
    const nfe::TProd p = LerProd(
        "</prod><gCred><cCredPresumido>C1</cCredPresumido></gCred><gCred>"
        "<cCredPresumido>C2</cCredPresumido><pCredPresumido>9</pCredPresumido></gCred>"
        "<prod>");
    ASSERT_EQ(p.CredPresumido.Count(), 2);
    EXPECT_DOUBLE_EQ(p.CredPresumido.Items(0).pCredPresumido, 9);
    EXPECT_DOUBLE_EQ(p.CredPresumido.Items(1).pCredPresumido, 0);
}

// The top-level UFcons comes from whichever UFCons-like tag appears first in the comb text. In
// case 3 the ICMSCons tag spelled UFcons comes first, so both fields get MG. In case 2 ICMSCons
// reads RJ from inside its own group.
TEST(ProductRead, FuelStateIsReadTwiceFromTheFirstUFCons) {
    struct Caso {
        const char* comb;
        const char16_t* UFcons;
        const char16_t* ICMSConsUFcons;
    } casos[] = {
        {"<comb><UFCons>SP</UFCons></comb>", u"SP", u"SP"},
        {"<comb><UFCons>SP</UFCons><ICMSCons><vBCICMSSTCons>1.00</vBCICMSSTCons>"
         "<UFCons>RJ</UFCons></ICMSCons></comb>",
         u"SP", u"RJ"},
        {"<comb><ICMSCons><UFcons>MG</UFcons></ICMSCons><UFCons>SP</UFCons></comb>", u"MG", u"MG"},
    };
    for (const Caso& c : casos) {
        const nfe::TComb comb = LerProd(c.comb).comb;
        EXPECT_EQ(comb.UFcons, c.UFcons) << c.comb;
        EXPECT_EQ(comb.ICMSCons.UFcons, c.ICMSConsUFcons) << c.comb;
    }
}

// tpComb and cProdANP placed directly in prod, outside veicProd and comb, are not read into those
// groups.
TEST(ProductRead, ProductWithoutVehicleOrFuelKeepsThemAsConstructed) {
    const nfe::TProd p = LerProd("<cProd>P</cProd><tpComb>02</tpComb><cProdANP>5</cProdANP>");
    EXPECT_EQ(p.veicProd.tpComb, u"");
    EXPECT_EQ(p.comb.cProdANP, 0);
    EXPECT_EQ(p.comb.ICMSCons.UFcons, u"");
}

// A one-digit code is padded, so "2" names the same fuel as "02". Codes without a name, such as
// 19, 0, text or empty, come back exactly as given.
TEST(ProductRead, CombDescricaoNamesKnownFuelTypes) {
    struct Caso {
        const char16_t* tpComb;
        const char16_t* descricao;
    } casos[] = {
        {u"02", u"02 - GASOLINA"},
        {u"2", u"02 - GASOLINA"},
        {u"1", u"01 - ALCOOL"},
        {u"18", u"18 - GASOLINA/ELETRICO"},
        {u"19", u"19"},
        {u"0", u"0"},
        {u"GNV", u"GNV"},
        {u"", u""},
    };
    for (const Caso& c : casos) {
        nfe::TveicProd v;
        v.tpComb = c.tpComb;
        EXPECT_EQ(v.CombDescricao(), c.descricao) << rtl::Utf16ToUtf8(c.tpComb);
    }
}

}  // namespace
