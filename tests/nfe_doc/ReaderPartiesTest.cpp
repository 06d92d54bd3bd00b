// Reading the identification and the parties in the three layouts.
#include "DocTestSupport.h"

namespace nfe::test {
namespace {

TEST(ReaderParties, Layout400) {
    const TNFe doc = Ler(Fixture("nfe-4.00-proc.xml"));
    const TIde& ide = doc.Ide;
    EXPECT_EQ(ide.cUF, 35);
    EXPECT_EQ(ide.cNF, 12345678);
    EXPECT_EQ(ide.natOp, u"Venda de mercadoria adquirida");
    EXPECT_EQ(ide.indPag, ipNenhum);  // no indPag in layout 4
    EXPECT_EQ(ide.modelo, 55);
    EXPECT_EQ(ide.serie, 1);
    EXPECT_EQ(ide.nNF, 1234);
    // Both dates keep their time from the layout-4 date-time tags, which is why hSaiEnt stays 0.
    EXPECT_EQ(ide.dEmi, DataHora(2023, 5, 10, 14, 30, 0));
    EXPECT_EQ(ide.dSaiEnt, DataHora(2023, 5, 11, 8, 0, 0));
    EXPECT_EQ(ide.hSaiEnt, 0);
    EXPECT_EQ(ide.tpNF, tnSaida);
    EXPECT_EQ(ide.idDest, doInterestadual);
    EXPECT_EQ(ide.cMunFG, 3550308);
    EXPECT_EQ(ide.indPres, pcOutros);
    EXPECT_EQ(ide.indIntermed, iiOperacaoSemIntermediador);
    EXPECT_EQ(ide.verProc, u"Emissor 5.2");
    // The one reference sets only refNFe; RefNF.nNF 0 shows the other reference kinds stay empty.
    ASSERT_EQ(ide.NFref.Count(), 1);
    EXPECT_EQ(ide.NFref.Items(0).refNFe, u"35230412345678000195550010000011111123456781");
    EXPECT_EQ(ide.NFref.Items(0).RefNF.nNF, 0);

    const TEmit& emit = doc.Emit;
    EXPECT_EQ(emit.CNPJCPF, u"12345678000195");
    EXPECT_EQ(emit.xNome, u"Distribuidora São João Comércio Ltda");
    EXPECT_EQ(emit.IE, u"111222333444");
    EXPECT_EQ(emit.CRT, crtRegimeNormal);
    EXPECT_EQ(emit.EnderEmit.xCpl, u"Galpão 2");
    EXPECT_EQ(emit.EnderEmit.CEP, 1234000);  // leading zero dropped
    // xPais is taken as written, in mixed case, and is not replaced by the "BRASIL" default.
    EXPECT_EQ(emit.EnderEmit.xPais, u"Brasil");

    EXPECT_EQ(doc.Dest.xNome, u"Ardentia Indústria & Comércio S.A.");
    EXPECT_EQ(doc.Dest.indIEDest, inContribuinte);
    EXPECT_EQ(doc.Dest.Email, u"compras@ardentia.example");
    EXPECT_EQ(doc.Dest.EnderDest.cMun, 4106902);
    EXPECT_EQ(doc.Entrega.CNPJCPF, u"98765432000200");
    EXPECT_EQ(doc.Entrega.nro, u"KM 5");
    EXPECT_EQ(doc.Entrega.cPais, 0);  // places have no country preset
    // Retirada is absent from this fixture, so its name stays empty.
    EXPECT_EQ(doc.Retirada.xNome, u"");

    // One autXML carries a CNPJ and the other a CPF. Both land in CNPJCPF, in text order.
    ASSERT_EQ(doc.autXML.Count(), 2);
    EXPECT_EQ(doc.autXML.Items(0).CNPJCPF, u"11222333000181");
    EXPECT_EQ(doc.autXML.Items(1).CNPJCPF, u"12345678909");
}

// In layout 3.10, dEmi keeps the time from dhEmi and indPag is read. indIntermed keeps its
// default, as noted below.
TEST(ReaderParties, Layout310ReadsLayout3FieldsAndReferences) {
    const TNFe doc = Ler(Fixture("nfe-3.10.xml"));
    EXPECT_EQ(doc.Ide.dEmi, DataHora(2015, 6, 20, 9, 45, 10));
    EXPECT_EQ(doc.Ide.indPag, ipPrazo);
    EXPECT_EQ(doc.Ide.idDest, doInterna);
    EXPECT_EQ(doc.Ide.indFinal, cfConsumidorFinal);
    EXPECT_EQ(doc.Ide.indPres, pcPresencial);
    EXPECT_EQ(doc.Ide.indIntermed, iiSemOperacao);  // from layout 4 only
    EXPECT_EQ(doc.Ide.tpAmb, taHomologacao);

    const TNFrefCollection& refs = doc.Ide.NFref;
    // The three references are of three kinds in one collection. Each item fills only its own
    // kind, as the zero or empty checks on the other kinds show.
    ASSERT_EQ(refs.Count(), 3);
    const TNFrefCollectionItem& nf = refs.Items(0);
    EXPECT_EQ(nf.RefNF.modelo, 1);
    EXPECT_EQ(nf.RefNF.CNPJ, u"98765432000110");
    EXPECT_EQ(nf.RefNF.AAMM, u"1505");
    EXPECT_EQ(nf.RefNF.nNF, 777);
    EXPECT_EQ(nf.RefECF.modelo, ECFModRefVazio);  // "01" is no coupon model
    EXPECT_EQ(nf.RefNFP.cUF, 0);

    const TNFrefCollectionItem& nfp = refs.Items(1);
    EXPECT_EQ(nfp.RefNFP.modelo, u"4");
    EXPECT_EQ(nfp.RefNFP.CNPJCPF, u"12345678909");
    EXPECT_EQ(nfp.RefNFP.IE, u"ISENTO");
    EXPECT_EQ(nfp.RefNFP.nNF, 321);
    EXPECT_EQ(nfp.RefNF.modelo, 0);

    const TNFrefCollectionItem& ecf = refs.Items(2);
    EXPECT_EQ(ecf.RefECF.modelo, ECFModRef2D);
    EXPECT_EQ(ecf.RefECF.nCOO, u"456789");
    EXPECT_EQ(ecf.RefNF.cUF, 0);

    EXPECT_EQ(doc.Emit.CRT, crtSimplesNacional);
    EXPECT_EQ(doc.Emit.IM, u"55512");
    // An address without country takes Brazil.
    EXPECT_EQ(doc.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(doc.Emit.EnderEmit.xPais, u"BRASIL");
    EXPECT_EQ(doc.Dest.CNPJCPF, u"12345678909");
    // From layout 3 on, indIEDest and IM are read from dest.
    EXPECT_EQ(doc.Dest.indIEDest, inNaoContribuinte);
    EXPECT_EQ(doc.Dest.IM, u"777");
}

TEST(ReaderParties, Layout200ReadsDatesAndSkipsLayout3Fields) {
    TNFe doc;
    // nro is preset before reading to show that the reader overwrites it with the text's "S/N".
    doc.Emit.EnderEmit.nro = u"SEM NUMERO";
    LerEm(doc, Fixture("nfe-2.00.xml"));
    // The 2.00 ide has no usable cNF and gives -2, the same value the cNF test below expects for
    // zero, empty or missing codes.
    EXPECT_EQ(doc.Ide.cNF, -2);
    // Below 3, both dates are date-only, and hSaiEnt carries the separate exit time 08:15.
    EXPECT_EQ(doc.Ide.dEmi, DataHora(2010, 1, 5));
    EXPECT_EQ(doc.Ide.dSaiEnt, DataHora(2010, 1, 6));
    EXPECT_DOUBLE_EQ(doc.Ide.hSaiEnt, rtl::EncodeTime(8, 15, 0, 0));
    EXPECT_EQ(doc.Ide.tpNF, tnEntrada);
    EXPECT_EQ(doc.Ide.finNFe, fnDevolucao);
    EXPECT_EQ(doc.Ide.procEmi, peContribuinteAplicativoFisco);
    EXPECT_EQ(doc.Ide.idDest, doInterna);  // present in the text, not read below 3
    EXPECT_EQ(doc.Ide.indFinal, cfNao);
    EXPECT_EQ(doc.Ide.indPres, pcNao);
    // dest is present but indIEDest is not read below 3, so it is inContribuinte, unlike the
    // inNaoContribuinte given when dest is absent.
    EXPECT_EQ(doc.Dest.indIEDest, inContribuinte);
    EXPECT_EQ(doc.Dest.IM, u"");
    // The preset number is replaced; a zero country and an empty country name become Brazil.
    EXPECT_EQ(doc.Emit.EnderEmit.nro, u"S/N");
    EXPECT_EQ(doc.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(doc.Emit.EnderEmit.xPais, u"BRASIL");
    // dest without enderDest keeps the presets; the pick-up place has none.
    EXPECT_EQ(doc.Dest.EnderDest.cPais, 1058);
    // The pick-up place is read from the text, but its country fields stay 0 and empty.
    EXPECT_EQ(doc.Retirada.CNPJCPF, u"12345678000276");
    EXPECT_EQ(doc.Retirada.cPais, 0);
    EXPECT_EQ(doc.Retirada.xPais, u"");
    EXPECT_EQ(doc.autXML.Count(), 0);
}

// Under layout 4.00, all-zero, empty, non-numeric and missing cNF all become -2. "00000042" loses
// its leading zeros and becomes 42.
TEST(ReaderParties, cNFZeroEmptyOrMissingIsStoredAsMinusTwo) {
    const struct {
        std::u16string_view ide;
        int cNF;
    } casos[] = {
        {u"<cNF>00000000</cNF>", -2},
        {u"<cNF></cNF>", -2},
        {u"<cNF>abc</cNF>", -2},
        {u"", -2},
        {u"<cNF>12345678</cNF>", 12345678},
        {u"<cNF>00000042</cNF>", 42},
    };
    for (const auto& caso : casos) {
        // ide is always present here, so -2 comes from reading ide, unlike the 0 of a document
        // without ide.
        const TNFe doc = Ler(Documento(u"4.00", u"<ide>" + std::u16string(caso.ide) + u"</ide>"));
        EXPECT_EQ(doc.Ide.cNF, caso.cNF) << rtl::Utf16ToUtf8(caso.ide);
    }
}

// Presets show what a present group does. ide is present, so tpNF and indPag are overwritten with
// the values for a missing tag. emit has no enderEmit, so its address keeps nro and cPais.
TEST(ReaderParties, APresentGroupWritesEveryFieldAnAbsentOneNone) {
    TNFe doc;
    doc.Ide.tpNF = tnSaida;
    doc.Ide.indPag = ipVista;
    doc.Emit.EnderEmit.nro = u"SEM NUMERO";
    LerEm(doc, Documento(u"4.00", u"<ide><cUF>35</cUF></ide><emit><CNPJ>1</CNPJ></emit>"));
    EXPECT_EQ(doc.Ide.tpNF, tnEntrada);  // absent tag of a present group: the empty code
    EXPECT_EQ(doc.Ide.indPag, ipNenhum);
    // emit is present without CRT and gives crtRegimeNormal.
    EXPECT_EQ(doc.Emit.CRT, crtRegimeNormal);
    EXPECT_EQ(doc.Emit.EnderEmit.nro, u"SEM NUMERO");  // emit without enderEmit
    EXPECT_EQ(doc.Emit.EnderEmit.cPais, 1058);
}

TEST(ReaderParties, RecipientIndicatorWithoutDest) {
    // Without dest the indicator is set whatever the layout; with dest it is read from 3.
    EXPECT_EQ(Ler(Documento(u"2.00", u"")).Dest.indIEDest, inNaoContribuinte);
    // A dest without indIEDest under 4.00 gives inContribuinte; code 2 gives inIsento.
    EXPECT_EQ(Ler(Documento(u"4.00", u"<dest><xNome>A</xNome></dest>")).Dest.indIEDest,
              inContribuinte);
    EXPECT_EQ(Ler(Documento(u"4.00", u"<dest><indIEDest>2</indIEDest></dest>")).Dest.indIEDest,
              inIsento);
}

// A CNPJ of one space counts as missing, so dest takes the CPF. autXML with both tags takes the
// CNPJ "1" and still yields one item.
TEST(ReaderParties, CpfIsTakenWhenCnpjIsBlank) {
    const TNFe doc = Ler(Documento(u"4.00",
                                   u"<dest><CNPJ> </CNPJ><CPF>98765432100</CPF></dest>"
                                   u"<autXML><CNPJ>1</CNPJ><CPF>2</CPF></autXML>"));
    EXPECT_EQ(doc.Dest.CNPJCPF, u"98765432100");
    ASSERT_EQ(doc.autXML.Count(), 1);
    EXPECT_EQ(doc.autXML.Items(0).CNPJCPF, u"1");
}

// A reference added before reading survives, because NFref is not cleared when ide is missing.
// emit and the two autXML groups after the missing ide are still read.
TEST(ReaderParties, DocumentWithoutIdeReadsTheLaterGroups) {
    TNFe doc;
    doc.Ide.NFref.New().refNFe = u"kept";
    LerEm(doc, Documento(u"4.00",
                         u"<emit><xNome>Emitente</xNome></emit>"
                         u"<autXML><CPF>1</CPF></autXML><autXML><CPF>2</CPF></autXML>"));
    EXPECT_EQ(doc.Emit.xNome, u"Emitente");
    EXPECT_EQ(doc.autXML.Count(), 2);
    ASSERT_EQ(doc.Ide.NFref.Count(), 1);  // not emptied without ide
}

}  // namespace
}  // namespace nfe::test
