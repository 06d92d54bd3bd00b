// Reading the closing groups, the signature and the authorisation protocol.
#include "DocTestSupport.h"
#include "rtl/Exceptions.h"

namespace nfe::test {
namespace {

// The 4.00 fixture, wrapped with its protocol, fills the signature from its Reference,
// DigestValue, SignatureValue and certificate, and fills procNFe from the protocol's fields.
TEST(ReaderClosing, Layout400WrappedWithItsProtocol) {
    const TNFe doc = Ler(Fixture("nfe-4.00-proc.xml"));
    EXPECT_EQ(doc.signature.URI, u"#NFe35230512345678000195550010000012341123456780");
    EXPECT_EQ(doc.signature.DigestValue, u"q1w2e3r4t5y6u7i8o9p0a1s2d3f=");
    EXPECT_EQ(doc.signature.SignatureValue, u"ZmFrZS1zaWduYXR1cmUtZm9yLXRlc3RzLW9ubHk=");
    EXPECT_EQ(doc.signature.X509Certificate, u"TUlJQ2Zha2VDZXJ0aWZpY2F0ZQ==");

    const TProcNFe& prot = doc.procNFe;
    EXPECT_EQ(prot.tpAmb, taProducao);
    EXPECT_EQ(prot.verAplic, u"SP_NFE_PL009_V4");
    EXPECT_EQ(prot.chNFe, u"35230512345678000195550010000012341123456780");
    EXPECT_EQ(prot.dhRecbto, DataHora(2023, 5, 10, 14, 31, 5));
    EXPECT_EQ(prot.nProt, u"135230000012345");
    EXPECT_EQ(prot.cStat, 100);
    EXPECT_EQ(prot.xMotivo, u"Autorizado o uso da NF-e");
    EXPECT_EQ(prot.cMsg, 0);

    EXPECT_EQ(doc.InfAdic.infCpl, u"Pedido 4471; entrega em horário comercial.");
    ASSERT_EQ(doc.InfAdic.obsCont.Count(), 1);
    EXPECT_EQ(doc.InfAdic.obsCont.Items(0).xCampo, u"Pedido");
    EXPECT_EQ(doc.InfAdic.obsCont.Items(0).xTexto, u"4471");
    EXPECT_EQ(doc.infRespTec.xContato, u"Suporte Emissor");
    EXPECT_EQ(doc.infRespTec.email, u"suporte@emissor.example");
    EXPECT_EQ(doc.infRespTec.idCSRT, 0);
}

// The 2.00 fixture, with no protocol or signature, exercises the additional, export, purchase and
// cane groups.
TEST(ReaderClosing, Layout200AdditionalExportPurchaseAndCane) {
    const TNFe doc = Ler(Fixture("nfe-2.00.xml"));
    const TInfAdic& adic = doc.InfAdic;
    EXPECT_EQ(adic.infAdFisco, u"Diferimento conforme regulamento");
    ASSERT_EQ(adic.obsCont.Count(), 2);
    EXPECT_EQ(adic.obsCont.Items(0).xCampo, u"Safra");  // attribute between apostrophes
    EXPECT_EQ(adic.obsCont.Items(0).xTexto, u"2009/2010");
    EXPECT_EQ(adic.obsCont.Items(1).xCampo, u"");  // no attribute
    EXPECT_EQ(adic.obsCont.Items(1).xTexto, u"sem campo");
    ASSERT_EQ(adic.obsFisco.Count(), 1);
    EXPECT_EQ(adic.obsFisco.Items(0).xCampo, u"Regime");
    ASSERT_EQ(adic.procRef.Count(), 1);
    EXPECT_EQ(adic.procRef.Items(0).nProc, u"0001/2009");
    EXPECT_EQ(adic.procRef.Items(0).indProc, ipJusticaFederal);
    EXPECT_EQ(adic.procRef.Items(0).tpAto, taNenhum);

    EXPECT_EQ(doc.exporta.UFembarq, u"SP");
    EXPECT_EQ(doc.exporta.xLocEmbarq, u"Porto de Santos");
    EXPECT_EQ(doc.compra.xPed, u"P-77");

    const TCana& cana = doc.cana;
    EXPECT_EQ(cana.safra, u"2009/2010");
    EXPECT_EQ(cana.ref, u"01/2010");
    ASSERT_EQ(cana.fordia.Count(), 2);
    EXPECT_EQ(cana.fordia.Items(0).dia, 5);
    EXPECT_EQ(cana.fordia.Items(0).qtde, rtl::Currency::FromRaw(12346));  // four decimals
    EXPECT_EQ(cana.fordia.Items(1).dia, 6);
    // qTotMes and qTotGer are doubles, so they keep more decimals than the Currency fields read
    // beside them.
    EXPECT_DOUBLE_EQ(cana.qTotMes, 1.23456789);  // every decimal kept
    EXPECT_DOUBLE_EQ(cana.qTotGer, 11.23456789);
    ASSERT_EQ(cana.deduc.Count(), 1);
    EXPECT_EQ(cana.deduc.Items(0).vDed, Cur(100));
    EXPECT_EQ(cana.vLiqFor, Cur(7900));

    // A bare document: no protocol, no signature.
    EXPECT_EQ(doc.procNFe.nProt, u"");
    EXPECT_EQ(doc.procNFe.cStat, 0);
    EXPECT_EQ(doc.procNFe.dhRecbto, 0);
    EXPECT_EQ(doc.procNFe.tpAmb, taProducao);
    EXPECT_EQ(doc.signature.URI + doc.signature.DigestValue, u"");
}

// The document starts with stale signature texts. Only the first Signature, the one inside NFe, is
// used, and a text missing from it is overwritten with "" rather than kept. The URI is also read
// between apostrophes.
TEST(ReaderClosing, SignatureIsTheFirstOfTheWholeTextAndAlwaysWritten) {
    TNFe doc;
    doc.signature.URI = u"stale";
    doc.signature.X509Certificate = u"stale";
    LerEm(doc,
          u"<nfeProc versao=\"4.00\"><NFe><infNFe versao=\"4.00\" Id=\"NFe1\"></infNFe>"
          u"<Signature><Reference URI='#NFe1'><DigestValue>first</DigestValue>"
          u"</Reference></Signature></NFe><protNFe><Signature><Reference URI=\"#ID2\">"
          u"<DigestValue>second</DigestValue></Reference></Signature></protNFe></nfeProc>");
    EXPECT_EQ(doc.signature.URI, u"#NFe1");
    EXPECT_EQ(doc.signature.DigestValue, u"first");
    EXPECT_EQ(doc.signature.X509Certificate, u"");
}

// "2" reads as homologation, while "1" and the empty text both read as production. cMsg is read as
// 7 in every case.
TEST(ReaderClosing, ProtocolEnvironment) {
    const struct {
        std::u16string_view tpAmb;
        TTipoAmbiente valor;
    } casos[] = {{u"2", taHomologacao}, {u"1", taProducao}, {u"", taProducao}};
    for (const auto& caso : casos) {
        const TNFe doc = Ler(Documento(u"4.00", u"") + u"<protNFe><infProt><tpAmb>" +
                             std::u16string(caso.tpAmb) +
                             u"</tpAmb><cMsg>7</cMsg></infProt>"
                             u"</protNFe>");
        EXPECT_EQ(doc.procNFe.tpAmb, caso.valor);
        EXPECT_EQ(doc.procNFe.cMsg, 7);
    }
}

// The forDia dia attribute must be a whole integer. Missing, empty or non-numeric text raises
// EConvertError with a message that quotes the text.
TEST(ReaderClosing, SupplyDayIsStrict) {
    const auto comDia = [](std::u16string_view atributo) {
        return Documento(u"2.00", u"<cana><safra>S</safra><forDia" + std::u16string(atributo) +
                                      u"><qtde>1</qtde></forDia></cana>");
    };
    ASSERT_EQ(Ler(comDia(u" dia=\"5\"")).cana.fordia.Items(0).dia, 5);
    const struct {
        std::u16string_view atributo;
        const char* mensagem;
    } erros[] = {
        {u"", "'' is not a valid integer value"},
        {u" dia=\"\"", "'' is not a valid integer value"},
        {u" dia=\"x5\"", "'x5' is not a valid integer value"},
    };
    for (const auto& erro : erros) {
        TNFe doc;
        try {
            LerEm(doc, comDia(erro.atributo));
            ADD_FAILURE() << "no error for " << rtl::Utf16ToUtf8(erro.atributo);
        } catch (const rtl::EConvertError& e) {
            EXPECT_STREQ(e.what(), erro.mensagem);
        }
        // safra, read before forDia, stays in the document after the error, because LerEm writes
        // straight into the given document.
        EXPECT_EQ(doc.cana.safra, u"S");
    }
}

// The CDATA wrapper is removed and its content is kept whole, including "?", "=" and "|".
TEST(ReaderClosing, SupplementaryDataLosesItsCharacterDataWrapper) {
    const TNFe doc =
        Ler(Documento(u"4.00",
                      u"<infNFeSupl><qrCode><![CDATA[https://qr.example/?p=1|2]]></qrCode>"
                      u"<urlChave>https://consulta.example</urlChave></infNFeSupl>"));
    EXPECT_EQ(doc.infNFeSupl.qrCode, u"https://qr.example/?p=1|2");
    EXPECT_EQ(doc.infNFeSupl.urlChave, u"https://consulta.example");
}

// Both groups must be found and filled from this text; the test's name gives letter case as not
// mattering for tag names.
TEST(ReaderClosing, TagNamesMatchWithoutRegardToCase) {
    const TNFe doc = Ler(Documento(u"4.00",
                                   u"<exporta><UFembarq>RJ</UFembarq></exporta>"
                                   u"<infIntermed><CNPJ>1</CNPJ>"
                                   u"<idCadIntTran>loja</idCadIntTran></infIntermed>"));
    EXPECT_EQ(doc.exporta.UFembarq, u"RJ");
    EXPECT_EQ(doc.infIntermed.idCadIntTran, u"loja");
}

// An obsCont outside infAdic is not read. With infAdic and cana absent, their existing items stay
// as they were.
TEST(ReaderClosing, AbsentInfAdicAndCanaLeaveTheirCollections) {
    TNFe doc;
    doc.InfAdic.obsCont.New().xTexto = u"kept";
    doc.cana.deduc.New().xDed = u"kept";
    LerEm(doc, Documento(u"4.00", u"<obsCont><xTexto>outside</xTexto></obsCont>"));
    ASSERT_EQ(doc.InfAdic.obsCont.Count(), 1);
    EXPECT_EQ(doc.InfAdic.obsCont.Items(0).xTexto, u"kept");
    EXPECT_EQ(doc.cana.deduc.Count(), 1);

    // An infAdic that is present but has no obsCont empties the collection, so reading the group
    // resets its collections.
    LerEm(doc, Documento(u"4.00", u"<infAdic><infCpl>x</infCpl></infAdic>"));
    EXPECT_EQ(doc.InfAdic.obsCont.Count(), 0);
}

}  // namespace
}  // namespace nfe::test
