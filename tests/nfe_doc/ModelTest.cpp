// The document model: construction values, and copies that own everything they hold.
#include <memory>

#include "DocTestSupport.h"

namespace nfe::test {
namespace {

// A fresh TNFe presets both addresses to BRASIL with country 1058, sets the listed enumerations,
// and leaves every collection empty.
TEST(DocumentModel, NewDocumentHoldsItsPresets) {
    const TNFe doc;
    EXPECT_EQ(doc.infNFe.Versao, 0);
    EXPECT_EQ(doc.infNFe.ID, u"");
    for (const TEndereco* ender : {&doc.Emit.EnderEmit, &doc.Dest.EnderDest}) {
        EXPECT_EQ(ender->xPais, u"BRASIL");
        EXPECT_EQ(ender->cPais, 1058);
    }
    EXPECT_EQ(doc.Emit.CRT, crtRegimeNormal);
    EXPECT_EQ(doc.Dest.indIEDest, inContribuinte);
    EXPECT_EQ(doc.Ide.cNF, 0);
    EXPECT_EQ(doc.Ide.indIntermed, iiSemOperacao);
    EXPECT_EQ(doc.Total.ISSQNtot.cRegTrib, RTISSMicroempresaMunicipal);
    EXPECT_EQ(doc.procNFe.tpAmb, taProducao);
    EXPECT_EQ(doc.pag.vTroco, rtl::Currency());
    // Summing the eight counts checks in one assertion that all eight collections start empty.
    EXPECT_EQ(doc.autXML.Count() + doc.Det.Count() + doc.pag.Count() + doc.Cobr.Dup.Count() +
                  doc.Ide.NFref.Count() + doc.Transp.Vol.Count() + doc.InfAdic.obsCont.Count() +
                  doc.cana.fordia.Count(),
              0);
    // The places other than the two addresses start empty.
    EXPECT_EQ(doc.Retirada.cPais, 0);
    // Retirada and Entrega do not receive the country preset that the two addresses get.
    EXPECT_EQ(doc.Entrega.xPais, u"");
}

TEST(DocumentModel, NewPaymentHasNoCardBrandAndNoIndicator) {
    TpagCollection pag;
    const TpagCollectionItem& item = pag.New();
    // A new payment's tBand holds ordinal 255, a value that has no code of its own, rather than
    // the first card brand.
    EXPECT_EQ(static_cast<int>(item.tBand), 255);
    EXPECT_EQ(item.indPag, ipNenhum);
    EXPECT_EQ(item.tPag, fpDinheiro);
    EXPECT_EQ(item.tpIntegra, tiNaoInformado);
}

TEST(DocumentModel, AssignLeavesADeepCopyThatOutlivesTheSource) {
    // Both fixtures are read into the same source, so it holds groups from each layout. Groups
    // absent from the second text keep what the first one gave.
    auto source = std::make_unique<TNFe>(Ler(Fixture("nfe-2.00.xml")));
    LerEm(*source, Fixture("nfe-4.00-proc.xml"));  // adds the 4.00 groups and collections
    ASSERT_EQ(source->autXML.Count(), 2);
    ASSERT_EQ(source->pag.Count(), 2);
    ASSERT_EQ(source->Cobr.Dup.Count(), 2);

    TNFe copy;
    // The copy is given extra items beforehand. Assign must therefore replace collections rather
    // than append: five autXML items become two, and the old Vol with its Lacre is dropped.
    for (int i = 0; i < 5; ++i) copy.autXML.New().CNPJCPF = u"old";
    copy.Transp.Vol.New().Lacres.New().nLacre = u"old";
    copy.Assign(*source);

    // The source item's address is kept and then the source is destroyed, so every read of the
    // copy that follows shows it holds no pointers into freed items.
    const TautXMLCollectionItem* sourceItem = &source->autXML.Items(0);
    source.reset();

    EXPECT_NE(&copy.autXML.Items(0), sourceItem);
    ASSERT_EQ(copy.autXML.Count(), 2);
    EXPECT_EQ(copy.autXML.Items(0).CNPJCPF, u"11222333000181");
    EXPECT_EQ(copy.autXML.Items(1).CNPJCPF, u"12345678909");
    EXPECT_EQ(copy.Det.Count(), 3);
    ASSERT_EQ(copy.pag.Count(), 2);
    EXPECT_EQ(copy.pag.vTroco, Cur(10));
    EXPECT_EQ(copy.pag.Items(1).cAut, u"AUT123");
    ASSERT_EQ(copy.Cobr.Dup.Count(), 2);
    EXPECT_EQ(copy.Cobr.Dup.Items(1).vDup, Cur(127.87));
    EXPECT_EQ(copy.Ide.NFref.Items(0).refNFe, u"35230412345678000195550010000011111123456781");
    ASSERT_EQ(copy.Transp.Vol.Count(), 1);
    ASSERT_EQ(copy.Transp.Vol.Items(0).Lacres.Count(), 2);
    EXPECT_EQ(copy.Transp.Vol.Items(0).Lacres.Items(1).nLacre, u"L-002");
    // cana came from the 2.00 text, which the 4.00 one (without cana) left in place.
    ASSERT_EQ(copy.cana.fordia.Count(), 2);
    EXPECT_EQ(copy.cana.fordia.Items(1).dia, 6);
    EXPECT_EQ(copy.InfAdic.obsCont.Items(0).xCampo, u"Pedido");
    EXPECT_EQ(copy.procNFe.nProt, u"135230000012345");
    EXPECT_EQ(copy.signature.DigestValue, u"q1w2e3r4t5y6u7i8o9p0a1s2d3f=");
    EXPECT_EQ(copy.infNFe.Versao, 4.0);
}

// Assigning a collection copies it into the document's own object. The address stays the same,
// items and vTroco are copied, and later changes to the given collection do not reach the
// document.
TEST(DocumentModel, WritingACollectionCopiesItIntoTheDocumentsOwn) {
    TNFe doc;
    const TpagCollection* own = &doc.pag;
    {
        TpagCollection given;
        given.vTroco = Cur(2.5);
        given.New().xPag = u"first";
        given.New().xPag = u"second";
        doc.pag = given;
        given.Items(0).xPag = u"changed by the caller";
    }
    EXPECT_EQ(&doc.pag, own);
    ASSERT_EQ(doc.pag.Count(), 2);
    EXPECT_EQ(doc.pag.Items(0).xPag, u"first");
    EXPECT_EQ(doc.pag.vTroco, Cur(2.5));
}

// Clear must empty all four texts; their concatenation is "" only if each one is empty.
TEST(DocumentModel, SignatureClearEmptiesItsFourTexts) {
    TSignature signature{u"#NFe1", u"digest", u"value", u"cert"};
    signature.Clear();
    EXPECT_EQ(signature.URI + signature.DigestValue + signature.SignatureValue +
                  signature.X509Certificate,
              u"");
}

}  // namespace
}  // namespace nfe::test
