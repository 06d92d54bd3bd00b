// Reading the totals, the transport, the billing and the payments.
#include "DocTestSupport.h"
#include "rtl/Exceptions.h"

namespace nfe::test {
namespace {

// vNF 255.75 equals vProd 250 minus vDesc 5 plus vIPI 10.75.
TEST(ReaderTotals, Layout400) {
    const TNFe doc = Ler(Fixture("nfe-4.00-proc.xml"));
    const TICMSTot& tot = doc.Total.ICMSTot;
    EXPECT_EQ(tot.vBC, Cur(245));
    EXPECT_EQ(tot.vICMS, Cur(29.4));
    EXPECT_EQ(tot.vProd, Cur(250));
    EXPECT_EQ(tot.vDesc, Cur(5));
    EXPECT_EQ(tot.vIPI, Cur(10.75));
    EXPECT_EQ(tot.vPIS, Cur(4.05));
    EXPECT_EQ(tot.vCOFINS, Cur(18.62));
    EXPECT_EQ(tot.vNF, Cur(255.75));
    EXPECT_EQ(tot.vTotTrib, Cur(20));

    const TTransp& transp = doc.Transp;
    EXPECT_EQ(transp.modFrete, mfContaEmitente);
    EXPECT_EQ(transp.Transporta.CNPJCPF, u"55666777000122");
    EXPECT_EQ(transp.Transporta.xNome, u"Transportes Rápidos Ltda");
    EXPECT_EQ(transp.veicTransp.placa, u"ABC1D23");
    ASSERT_EQ(transp.Vol.Count(), 1);
    EXPECT_EQ(transp.Vol.Items(0).qVol, 2);
    EXPECT_EQ(transp.Vol.Items(0).pesoB, Cur(21.75));
    // Both seals belong to the single volume.
    ASSERT_EQ(transp.Vol.Items(0).Lacres.Count(), 2);
    EXPECT_EQ(transp.Vol.Items(0).Lacres.Items(0).nLacre, u"L-001");

    EXPECT_EQ(doc.Cobr.Fat.nFat, u"1234");
    EXPECT_EQ(doc.Cobr.Fat.vLiq, Cur(255.75));
    ASSERT_EQ(doc.Cobr.Dup.Count(), 2);
    EXPECT_EQ(doc.Cobr.Dup.Items(0).nDup, u"001");
    EXPECT_EQ(doc.Cobr.Dup.Items(0).dVenc, DataHora(2023, 6, 9));
    EXPECT_EQ(doc.Cobr.Dup.Items(0).vDup, Cur(127.88));
    EXPECT_EQ(doc.Cobr.Dup.Items(1).dVenc, DataHora(2023, 7, 9));

    // vTroco 10 comes from the pag group.
    EXPECT_EQ(doc.pag.vTroco, Cur(10));
    ASSERT_EQ(doc.pag.Count(), 2);
    const TpagCollectionItem& boleto = doc.pag.Items(0);
    EXPECT_EQ(boleto.indPag, ipPrazo);
    EXPECT_EQ(boleto.tPag, fpBoletoBancario);
    EXPECT_EQ(boleto.vPag, Cur(255.75));
    EXPECT_EQ(static_cast<int>(boleto.tBand), 255);  // no card
    EXPECT_EQ(boleto.tpIntegra, tiNaoInformado);
    EXPECT_EQ(boleto.CNPJ, u"");
    const TpagCollectionItem& cartao = doc.pag.Items(1);
    // The card payment has no indPag tag and gets ipNenhum. Its card group fills tpIntegra, CNPJ,
    // tBand and cAut.
    EXPECT_EQ(cartao.indPag, ipNenhum);
    EXPECT_EQ(cartao.tPag, fpCartaoCredito);
    EXPECT_EQ(cartao.tpIntegra, tiPagNaoIntegrado);
    EXPECT_EQ(cartao.CNPJ, u"01027058000191");
    EXPECT_EQ(cartao.tBand, bcMasterCard);
    EXPECT_EQ(cartao.cAut, u"AUT123");
}

// Layout 3.10 reads the layout-3 service total fields and takes its payments from repeated pag
// groups.
TEST(ReaderTotals, Layout310ReadsServiceTotalsAndRepeatedPag) {
    const TNFe doc = Ler(Fixture("nfe-3.10.xml"));
    const TISSQNtot& iss = doc.Total.ISSQNtot;
    EXPECT_EQ(iss.vServ, Cur(300));
    EXPECT_EQ(iss.vISS, Cur(15));
    EXPECT_EQ(iss.dCompet, DataHora(2015, 6, 20));
    EXPECT_EQ(iss.vDeducao, Cur(1));
    EXPECT_EQ(iss.vOutro, Cur(2));
    EXPECT_EQ(iss.vDescIncond, Cur(3));
    EXPECT_EQ(iss.vDescCond, Cur(4));
    EXPECT_EQ(iss.vISSRet, Cur(5));
    EXPECT_EQ(iss.cRegTrib, RTISSSociedadeProfissionais);
    EXPECT_EQ(doc.Transp.modFrete, mfSemFrete);

    ASSERT_EQ(doc.pag.Count(), 2);  // the detPag group is not read below 4
    // Below 4 vTroco is not read and stays the default Currency.
    EXPECT_EQ(doc.pag.vTroco, rtl::Currency());
    EXPECT_EQ(doc.pag.Items(0).tPag, fpDinheiro);
    EXPECT_EQ(doc.pag.Items(1).tPag, fpCartaoDebito);
    // The second pag's card gives tBand and cAut, while tpIntegra keeps tiNaoInformado.
    EXPECT_EQ(doc.pag.Items(1).tBand, bcVisa);
    EXPECT_EQ(doc.pag.Items(1).cAut, u"X9");
    EXPECT_EQ(doc.pag.Items(1).tpIntegra, tiNaoInformado);
    // No cobr: the billing is left as it was.
    EXPECT_EQ(doc.Cobr.Dup.Count(), 0);
}

TEST(ReaderTotals, Layout200ReadsNoLayout3FieldsAndNoPayment) {
    TNFe doc;
    // A payment is added before reading to show that below 3 the pag collection is neither read
    // nor cleared.
    doc.pag.New().xPag = u"kept";
    LerEm(doc, Fixture("nfe-2.00.xml"));
    const TISSQNtot& iss = doc.Total.ISSQNtot;
    EXPECT_EQ(iss.vServ, Cur(10));
    // In 2.00, ISSQNtot still carries vCOFINS 0.30, while the layout-3 fields dCompet and vDeducao
    // stay zero.
    EXPECT_EQ(iss.vCOFINS, Cur(0.3));
    EXPECT_EQ(iss.dCompet, 0);
    EXPECT_EQ(iss.vDeducao, rtl::Currency());
    EXPECT_EQ(iss.cRegTrib, RTISSMicroempresaMunicipal);
    ASSERT_EQ(doc.pag.Count(), 1);  // untouched although the text has a pag group
    EXPECT_EQ(doc.pag.Items(0).xPag, u"kept");

    EXPECT_EQ(doc.Total.retTrib.vRetPIS, Cur(1.1));
    EXPECT_EQ(doc.Total.retTrib.vRetPrev, Cur(7.7));
    EXPECT_EQ(doc.Total.retTrib.vIRRF, rtl::Currency());

    const TTransp& transp = doc.Transp;
    EXPECT_EQ(transp.retTransp.pICMSRet, Cur(12));
    EXPECT_EQ(transp.retTransp.CFOP, u"5352");
    EXPECT_EQ(transp.retTransp.cMunFG, 3550308);
    // Two trailers are read in order; the second one's plate and RNTC are checked.
    ASSERT_EQ(transp.Reboque.Count(), 2);
    EXPECT_EQ(transp.Reboque.Items(1).placa, u"BBB2222");
    EXPECT_EQ(transp.Reboque.Items(1).RNTC, u"12345");
    ASSERT_EQ(transp.Vol.Count(), 2);
    EXPECT_EQ(transp.Vol.Items(0).Lacres.Count(), 2);
    EXPECT_EQ(transp.Vol.Items(1).Lacres.Count(), 0);  // seals are those of its own vol
    EXPECT_EQ(transp.Vol.Items(1).esp, u"SACOS");
}

// A missing, empty or unknown code (7) gives RTISSNenhum, while 3 and 1 map to their regimes.
TEST(ReaderTotals, ServiceRegimeCode) {
    const struct {
        std::u16string_view tag;
        TRegTribISSQN regime;
    } casos[] = {
        {u"", RTISSNenhum},
        {u"<cRegTrib></cRegTrib>", RTISSNenhum},
        {u"<cRegTrib>3</cRegTrib>", RTISSSociedadeProfissionais},
        {u"<cRegTrib>7</cRegTrib>", RTISSNenhum},
        {u"<cRegTrib>1</cRegTrib>", RTISSMicroempresaMunicipal},
    };
    for (const auto& caso : casos) {
        const TNFe doc =
            Ler(Documento(u"4.00", u"<total><ISSQNtot><vServ>1</vServ>" + std::u16string(caso.tag) +
                                       u"</ISSQNtot></total>"));
        EXPECT_EQ(doc.Total.ISSQNtot.cRegTrib, caso.regime) << rtl::Utf16ToUtf8(caso.tag);
    }
}

// The same fat and dup text sits outside cobr in both documents. Without cobr, nothing is read and
// the preset duplicate survives. With cobr, fat is found outside it and the outside dups join the
// one inside.
TEST(ReaderTotals, FatAndDupAreSearchedInTheWholeTextOnlyWithCobr) {
    const std::u16string fora =
        u"<fat><nFat>9</nFat><vLiq>1.00</vLiq></fat><dup><nDup>1</nDup></dup>"
        u"<dup><nDup>2</nDup><vDup>123.456789</vDup></dup>";
    TNFe semCobr;
    semCobr.Cobr.Dup.New().nDup = u"kept";
    LerEm(semCobr, Documento(u"4.00", fora));
    EXPECT_EQ(semCobr.Cobr.Fat.nFat, u"");
    ASSERT_EQ(semCobr.Cobr.Dup.Count(), 1);
    EXPECT_EQ(semCobr.Cobr.Dup.Items(0).nDup, u"kept");

    // cobr holds one dup (nDup 0) and the two outside follow it, so item 2 is the outside "2".
    const TNFe comCobr = Ler(Documento(u"4.00", u"<cobr><dup><nDup>0</nDup></dup></cobr>" + fora));
    EXPECT_EQ(comCobr.Cobr.Fat.nFat, u"9");
    ASSERT_EQ(comCobr.Cobr.Dup.Count(), 3);
    EXPECT_EQ(comCobr.Cobr.Dup.Items(2).nDup, u"2");
    // 123.456789 is expected as raw 1234568, so the amount is kept to four decimals and rounded.
    EXPECT_EQ(comCobr.Cobr.Dup.Items(2).vDup, rtl::Currency::FromRaw(1234568));
    // The second dup has no dVenc tag, and its date is 0.
    EXPECT_EQ(comCobr.Cobr.Dup.Items(1).dVenc, 0);
}

// Each form gives 1234.56. With two separators, the last one is the decimal point; a lone
// separator is taken as decimal.
TEST(ReaderTotals, AmountsTakeEitherDecimalSeparator) {
    for (std::u16string_view valor : {u"1.234,56", u"1,234.56", u"1234.56", u"1234,56"}) {
        const TNFe doc = Ler(Documento(
            u"4.00", u"<cobr><dup><vDup>" + std::u16string(valor) + u"</vDup></dup></cobr>"));
        ASSERT_EQ(doc.Cobr.Dup.Count(), 1);
        EXPECT_EQ(doc.Cobr.Dup.Items(0).vDup, Cur(1234.56)) << rtl::Utf16ToUtf8(valor);
    }
}

// retTransp's cMunFG is converted strictly: missing, empty or non-numeric text raises
// EConvertError quoting the text, unlike cNF, which turns bad values into -2.
TEST(ReaderTotals, WithheldTransportMunicipalityIsStrict) {
    const auto comMunicipio = [](std::u16string_view cMunFG) {
        return Documento(u"4.00", u"<transp><retTransp><vServ>1</vServ>" + std::u16string(cMunFG) +
                                      u"</retTransp></transp>");
    };
    EXPECT_EQ(Ler(comMunicipio(u"<cMunFG>3550308</cMunFG>")).Transp.retTransp.cMunFG, 3550308);
    const struct {
        std::u16string_view tag;
        const char* mensagem;
    } erros[] = {
        {u"", "'' is not a valid integer value"},
        {u"<cMunFG></cMunFG>", "'' is not a valid integer value"},
        {u"<cMunFG>35a</cMunFG>", "'35a' is not a valid integer value"},
    };
    for (const auto& erro : erros) {
        // A fresh document is declared outside the try, so vServ can be checked after the throw.
        TNFe doc;
        try {
            LerEm(doc, comMunicipio(erro.tag));
            ADD_FAILURE() << "no error for " << rtl::Utf16ToUtf8(erro.tag);
        } catch (const rtl::EConvertError& e) {
            EXPECT_STREQ(e.what(), erro.mensagem);
        }
        EXPECT_EQ(doc.Transp.retTransp.vServ, Cur(1));  // read before the error
    }
}

TEST(ReaderTotals, Layout400Payments) {
    // Without the pag group the detPag groups are still read and vTroco stays as it was.
    TNFe doc;
    // The preset vTroco 3 shows that a missing pag group leaves the change untouched.
    doc.pag.vTroco = Cur(3);
    LerEm(doc, Documento(u"4.00",
                         u"<detPag><tPag>01</tPag></detPag>"
                         u"<detPag><tPag>99</tPag><xPag>Outro</xPag></detPag>"));
    ASSERT_EQ(doc.pag.Count(), 2);
    EXPECT_EQ(doc.pag.vTroco, Cur(3));
    // Code 99 maps to fpOutro, and its xPag text is read.
    EXPECT_EQ(doc.pag.Items(1).tPag, fpOutro);
    EXPECT_EQ(doc.pag.Items(1).xPag, u"Outro");

    // Three detPag inside pag with the change; a repeated pag of layout 3 is not a payment.
    const TNFe tres =
        Ler(Documento(u"4.00",
                      u"<pag><detPag><vPag>1</vPag></detPag><detPag><vPag>2</vPag></detPag>"
                      u"<detPag><vPag>3</vPag><card><tBand>99</tBand></card></detPag>"
                      u"<vTroco>10.00</vTroco></pag>"));
    ASSERT_EQ(tres.pag.Count(), 3);
    EXPECT_EQ(tres.pag.vTroco, Cur(10));
    EXPECT_EQ(tres.pag.Items(2).vPag, Cur(3));
    // tBand 99 maps to bcOutros. The first payment has no card and keeps 255.
    EXPECT_EQ(tres.pag.Items(2).tBand, bcOutros);
    EXPECT_EQ(static_cast<int>(tres.pag.Items(0).tBand), 255);
}

// Without transp, the vol outside is ignored and the preset volume and trailer stay. With transp,
// both collections are emptied even though it has neither group.
TEST(ReaderTotals, AbsentTranspLeavesVolumesAndTrailers) {
    TNFe doc;
    doc.Transp.Vol.New().esp = u"kept";
    doc.Transp.Reboque.New().placa = u"kept";
    LerEm(doc, Documento(u"4.00", u"<vol><esp>outside</esp></vol>"));
    ASSERT_EQ(doc.Transp.Vol.Count(), 1);
    EXPECT_EQ(doc.Transp.Vol.Items(0).esp, u"kept");
    EXPECT_EQ(doc.Transp.Reboque.Count(), 1);

    LerEm(doc, Documento(u"4.00",
                         u"<transp><transporta><CPF>12345678909</CPF></transporta>"
                         u"</transp>"));
    // The second read reuses the same document, so the presets the first read kept are now
    // cleared.
    EXPECT_EQ(doc.Transp.Vol.Count(), 0);
    EXPECT_EQ(doc.Transp.Reboque.Count(), 0);
    EXPECT_EQ(doc.Transp.Transporta.CNPJCPF, u"12345678909");
}

}  // namespace
}  // namespace nfe::test
