// The reader frame: the infNFe attributes, the layout version, the quote character of the
// items and what a document keeps of the groups its text lacks.
#include "DocTestSupport.h"
#include "rtl/Exceptions.h"

namespace nfe::test {
namespace {

// ComAtributos puts the given attribute text into the opening infNFe tag of a minimal document
// whose only field is cUF 35, so cUF shows whether reading got past the attributes.
std::u16string ComAtributos(std::u16string_view Atributos) {
    return u"<NFe><infNFe " + std::u16string(Atributos) +
           u"><ide><cUF>35</cUF></ide></infNFe></NFe>";
}

// Each row pairs bad attributes with the expected message. The empty row has both Id and versao
// missing and still expects the Id message, so Id is checked before versao. Rows such as Id="NFe"
// and versao="-1" show that a value which is present but unusable gives the same message as a
// missing one.
TEST(ReaderFrame, BadAttributesRaiseTheirMessageIdFirst) {
    const struct {
        std::u16string_view atributos;
        const char* mensagem;
    } casos[] = {
        {u"versao=\"4.00\"", "Não encontrei o atributo: Id"},
        {u"versao=\"4.00\" Id=\"\"", "Não encontrei o atributo: Id"},
        {u"versao=\"4.00\" Id=\"NFe\"", "Não encontrei o atributo: Id"},
        {u"", "Não encontrei o atributo: Id"},  // the Id test comes first
        {u"Id=\"NFe35\"", "Não encontrei o atributo: versao"},
        {u"versao=\"\" Id=\"NFe35\"", "Não encontrei o atributo: versao"},
        {u"versao=\"abc\" Id=\"NFe35\"", "Não encontrei o atributo: versao"},
        {u"versao=\"-1\" Id=\"NFe35\"", "Não encontrei o atributo: versao"},
    };
    for (const auto& caso : casos) {
        // Each case gets a fresh document, so a cUF left over from an earlier case cannot hide a
        // read that went too far.
        TNFe doc;
        try {
            LerEm(doc, ComAtributos(caso.atributos));
            ADD_FAILURE() << "no error for " << rtl::Utf16ToUtf8(caso.atributos);
        } catch (const rtl::Exception& e) {
            EXPECT_STREQ(e.what(), caso.mensagem) << rtl::Utf16ToUtf8(caso.atributos);
        }
        // This check runs whether or not an exception was caught, so cUF 0 proves the exception
        // left before the ide group was read.
        EXPECT_EQ(doc.Ide.cUF, 0) << "nothing is read after a bad attribute";
    }
}

// The Id keeps its prefix and full length. versao accepts apostrophes and a decimal comma: '3,10'
// becomes 3.1.
TEST(ReaderFrame, IdIsStoredWholeAndVersaoAsANumber) {
    const struct {
        std::u16string_view atributos;
        std::u16string_view id;
        double versao;
    } casos[] = {
        {u"versao=\"4.00\" Id=\"NFe35230512345678000195550010000012341123456780\"",
         u"NFe35230512345678000195550010000012341123456780", 4.0},
        {u"Id='NFe7' versao='3,10'", u"NFe7", 3.1},
        {u"versao=\"2.00\" Id=\"x1\"", u"x1", 2.0},
    };
    for (const auto& caso : casos) {
        TNFe doc;
        // LerEm returns true when reading succeeds, and cUF 35 shows that the body after the
        // attributes was read.
        EXPECT_TRUE(LerEm(doc, ComAtributos(caso.atributos)));
        EXPECT_EQ(doc.infNFe.ID, caso.id);
        EXPECT_DOUBLE_EQ(doc.infNFe.Versao, caso.versao);
        EXPECT_EQ(doc.Ide.cUF, 35);
    }
}

// The x element before infNFe carries Id "ID999", yet "NFe123" must be kept, so the Id comes from
// the infNFe tag and not from the first Id in the text.
TEST(ReaderFrame, IdOfInfNFeWinsOverAnEarlierId) {
    const TNFe doc =
        Ler(u"<nfeProc versao=\"4.00\"><x Id=\"ID999\"/><NFe><infNFe versao=\"4.00\" "
            u"Id=\"NFe123\"></infNFe></NFe></nfeProc>");
    EXPECT_EQ(doc.infNFe.ID, u"NFe123");
}

// The same body is read under each version. From 3 on, dEmi comes from dhEmi, hSaiEnt stays 0,
// idDest is read and pag gives one payment. From 4 on, indIntermed is read and the payment's tPag
// comes from detPag (03, fpCartaoCredito) instead of pag (04, fpCartaoDebito). "2.99" counting as
// below 3 and "3" as from 3 on show a numeric comparison, not a text match.
TEST(ReaderFrame, VersionGatesCompareTheLayoutAsANumber) {
    const std::u16string ide =
        u"<ide><dEmi>2010-01-05</dEmi><dhEmi>2023-05-10T14:30:00</dhEmi><hSaiEnt>08:15:00"
        u"</hSaiEnt><idDest>3</idDest><indIntermed>1</indIntermed></ide>"
        u"<pag><tPag>04</tPag></pag><detPag><tPag>03</tPag></detPag>";
    const struct {
        std::u16string_view versao;
        bool desde3, desde4;
    } casos[] = {
        {u"2.00", false, false}, {u"2.99", false, false}, {u"3", true, false},
        {u"3.10", true, false},  {u"3.99", true, false},  {u"4.00", true, true},
        {u"4.01", true, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(rtl::Utf16ToUtf8(caso.versao));
        const TNFe doc = Ler(Documento(caso.versao, ide));
        // Below 3, dEmi is the date-only dEmi tag. From 3 on, it carries the time from dhEmi.
        EXPECT_EQ(doc.Ide.dEmi, caso.desde3 ? DataHora(2023, 5, 10, 14, 30) : DataHora(2010, 1, 5));
        EXPECT_DOUBLE_EQ(doc.Ide.hSaiEnt, caso.desde3 ? 0 : rtl::EncodeTime(8, 15, 0, 0));
        EXPECT_EQ(doc.Ide.idDest, caso.desde3 ? doExterior : doInterna);
        EXPECT_EQ(doc.Ide.indIntermed, caso.desde4 ? iiOperacaoComIntermediador : iiSemOperacao);
        // Below 3 no payment is read at all, so pag stays empty.
        ASSERT_EQ(doc.pag.Count(), caso.desde3 ? 1 : 0);
        if (caso.desde3) {
            EXPECT_EQ(doc.pag.Items(0).tPag, caso.desde4 ? fpCartaoCredito : fpCartaoDebito);
        }
    }
}

TEST(ReaderFrame, DocumentWithOnlyInfNFeKeepsItsConstructionValues) {
    TNFe doc;
    doc.Ide.verProc = u"FiscalNFe";  // a preset of the document collection
    doc.Ide.tpNF = tnSaida;
    EXPECT_TRUE(LerEm(doc, Documento(u"4.00", u"")));
    EXPECT_EQ(doc.Dest.indIEDest, inNaoContribuinte);  // the one field set for an absent group
    EXPECT_EQ(doc.Ide.verProc, u"FiscalNFe");
    EXPECT_EQ(doc.Ide.tpNF, tnSaida);
    EXPECT_EQ(doc.Ide.cNF, 0);  // -2 only when ide is read
    // emit and dest are absent, so CRT, cPais 1058 and xPais "BRASIL" are the values the document
    // was built with.
    EXPECT_EQ(doc.Emit.CRT, crtRegimeNormal);
    EXPECT_EQ(doc.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(doc.Dest.EnderDest.xPais, u"BRASIL");
    // The sum is zero only if none of the four collections gained an item from the empty body.
    EXPECT_EQ(doc.autXML.Count() + doc.Det.Count() + doc.pag.Count() + doc.Cobr.Dup.Count(), 0);
    EXPECT_EQ(doc.procNFe.cStat, 0);
    EXPECT_EQ(doc.signature.URI, u"");
}

TEST(ReaderFrame, QuoteCharacterFollowsTheVersaoAttribute) {
    // Double quotes: the three items of the 4.00 fixture.
    EXPECT_EQ(Ler(Fixture("nfe-4.00-proc.xml")).Det.Count(), 3);
    // Apostrophes throughout: the item is found with its number between apostrophes.
    const TNFe doc200 = Ler(Fixture("nfe-2.00.xml"));
    // The 2.00 fixture uses apostrophes throughout, including around versao, so the item search
    // uses apostrophes and finds nItem 1.
    ASSERT_EQ(doc200.Det.Count(), 1);
    EXPECT_EQ(doc200.Det.Items(0).Prod.nItem, 1);
    // A version between double quotes decides for items written with apostrophes too: their
    // number is then no number at all.
    try {
        // versao="4.00" makes the reader look for the double-quoted form, so nItem='1' yields an
        // empty number and the message quotes the empty text ''.
        Ler(Documento(u"4.00", u"<det nItem='1'><prod><cProd>A</cProd></prod></det><total/>"));
        ADD_FAILURE() << "no error for an item number between the other quotes";
    } catch (const rtl::EConvertError& e) {
        EXPECT_STREQ(e.what(), "'' is not a valid integer value");
    }
}

// The proc fixture has its three items before the total and protocol groups, and vNF 255.75 and
// cStat 100 must still be found.
TEST(ReaderFrame, GroupsAfterTheItemsAreSearchedInTheWholeDocument) {
    const TNFe doc = Ler(Fixture("nfe-4.00-proc.xml"));
    EXPECT_EQ(doc.Total.ICMSTot.vNF, Cur(255.75));
    EXPECT_EQ(doc.procNFe.cStat, 100);
}

// The impossible dhEmi date (February 30) fails conversion inside ide. cUF 41, read before it, and
// Versao from the attributes stay set. emit comes after the failure and is never reached, so xNome
// stays empty.
TEST(ReaderFrame, AnErrorKeepsWhatWasReadBeforeIt) {
    TNFe doc;
    EXPECT_THROW(LerEm(doc, Documento(u"4.00",
                                      u"<ide><cUF>41</cUF><dhEmi>2023-02-30T10:00:00</dhEmi>"
                                      u"</ide><emit><xNome>Later</xNome></emit>")),
                 rtl::EConvertError);
    EXPECT_EQ(doc.Ide.cUF, 41);
    EXPECT_EQ(doc.infNFe.Versao, 4.0);
    EXPECT_EQ(doc.Emit.xNome, u"");
}

// SetXMLString takes an 8-bit string. The single bytes \xE3 and \xE7 must come out as ã and ç, so
// they are not decoded as UTF-8.
TEST(ReaderFrame, SetXMLStringWidensAnsiText) {
    TNFe doc;
    doc.SetXMLString(
        "<NFe><infNFe versao=\"4.00\" Id=\"NFe1\"><emit><xNome>Jo\xE3o A\xE7o</xNome></emit>"
        "</infNFe></NFe>");
    EXPECT_EQ(doc.Emit.xNome, u"João Aço");
    // The second call has no Id, and the reader's rtl::Exception reaches the caller of
    // SetXMLString.
    EXPECT_THROW(doc.SetXMLString("<NFe><infNFe versao=\"4.00\"></infNFe></NFe>"), rtl::Exception);
}

}  // namespace
}  // namespace nfe::test
