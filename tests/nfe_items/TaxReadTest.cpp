// Reading the taxes of an item and its devolution group.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemsTestSupport.h"

using namespace items_test;

namespace {

// Puts the fragment inside imposto, after a product that has only cProd, and reads it as one item
// of layout 4.0. The direction defaults to output; the IPI cases pass it explicitly because the
// IPI code depends on it.
nfe::TDetCollectionItem LerImposto(const std::string& imposto, nfe::TTipoNFe tpNF = nfe::tnSaida) {
    return LerUmItem("<prod><cProd>P</cProd></prod><imposto>" + imposto + "</imposto>", 4.0, tpNF);
}

// Reads the fragment as the content of ICMS, always in an output document, and keeps only the ICMS
// group of the item.
nfe::TICMS LerICMS(const std::string& icms) {
    return LerImposto("<ICMS>" + icms + "</ICMS>").Imposto.ICMS;
}

// The group tag, not only the code, picks the enumerator. ICMSPart gives cstPart10 and cstPart90
// but plain cst41. ICMSST gives cstRep41 and cstRep60 but plain cst10. The SN groups fill CSOSN
// and leave CST at cstVazio, and the four-digit 0900 still reads as csosn900.
TEST(TaxRead, IcmsCodesOfEachGroupKind) {
    struct Caso {
        const char* icms;
        nfe::TCSTIcms CST;
        nfe::TCSOSNIcms CSOSN;
    } casos[] = {
        {"<ICMS00><orig>0</orig><CST>00</CST></ICMS00>", nfe::cst00, nfe::csosnVazio},
        {"<ICMS60><CST>60</CST></ICMS60>", nfe::cst60, nfe::csosnVazio},
        {"<ICMSSN102><orig>0</orig><CSOSN>102</CSOSN></ICMSSN102>", nfe::cstVazio, nfe::csosn102},
        {"<ICMSSN900><CSOSN>0900</CSOSN></ICMSSN900>", nfe::cstVazio, nfe::csosn900},
        {"<ICMSPart><CST>10</CST></ICMSPart>", nfe::cstPart10, nfe::csosnVazio},
        {"<ICMSPart><CST>90</CST></ICMSPart>", nfe::cstPart90, nfe::csosnVazio},
        {"<ICMSPart><CST>41</CST></ICMSPart>", nfe::cst41, nfe::csosnVazio},
        {"<ICMSST><CST>41</CST></ICMSST>", nfe::cstRep41, nfe::csosnVazio},
        {"<ICMSST><CST>60</CST></ICMSST>", nfe::cstRep60, nfe::csosnVazio},
        {"<ICMSST><CST>10</CST></ICMSST>", nfe::cst10, nfe::csosnVazio},
        {"<ICMS90><CST>90</CST></ICMS90>", nfe::cst90, nfe::csosnVazio},
    };
    // Streaming the case's text into each expectation names the failing group in the report.
    for (const Caso& c : casos) {
        const nfe::TICMS icms = LerICMS(c.icms);
        EXPECT_EQ(icms.CST, c.CST) << c.icms;
        EXPECT_EQ(icms.CSOSN, c.CSOSN) << c.icms;
    }
}

// Every fixed-point ICMS field from its own tag: each tag carries a value of its own.
TEST(TaxRead, IcmsFixedPointFieldsComeFromTheirOwnTags) {
    using F = rtl::Currency nfe::TICMS::*;
    // Member pointers let one loop check every Currency field of TICMS against the tag that should
    // fill it.
    const std::vector<std::pair<const char*, F>> campos = {
        {"pRedBC", &nfe::TICMS::pRedBC},
        {"vBC", &nfe::TICMS::vBC},
        {"pICMS", &nfe::TICMS::pICMS},
        {"vICMS", &nfe::TICMS::vICMS},
        {"pMVAST", &nfe::TICMS::pMVAST},
        {"pRedBCST", &nfe::TICMS::pRedBCST},
        {"vBCST", &nfe::TICMS::vBCST},
        {"pICMSST", &nfe::TICMS::pICMSST},
        {"vICMSST", &nfe::TICMS::vICMSST},
        {"pBCOp", &nfe::TICMS::pBCOp},
        {"vBCSTRet", &nfe::TICMS::vBCSTRet},
        {"vICMSSTRet", &nfe::TICMS::vICMSSTRet},
        {"pCredSN", &nfe::TICMS::pCredSN},
        {"vCredICMSSN", &nfe::TICMS::vCredICMSSN},
        {"vBCSTDest", &nfe::TICMS::vBCSTDest},
        {"vICMSSTDest", &nfe::TICMS::vICMSSTDest},
        {"vICMSDeson", &nfe::TICMS::vICMSDeson},
        {"vICMSOp", &nfe::TICMS::vICMSOp},
        {"pDif", &nfe::TICMS::pDif},
        {"vICMSDif", &nfe::TICMS::vICMSDif},
        {"vBCFCP", &nfe::TICMS::vBCFCP},
        {"pFCP", &nfe::TICMS::pFCP},
        {"vFCP", &nfe::TICMS::vFCP},
        {"vBCFCPST", &nfe::TICMS::vBCFCPST},
        {"pFCPST", &nfe::TICMS::pFCPST},
        {"vFCPST", &nfe::TICMS::vFCPST},
        {"vBCFCPSTRet", &nfe::TICMS::vBCFCPSTRet},
        {"pFCPSTRet", &nfe::TICMS::pFCPSTRet},
        {"vFCPSTRet", &nfe::TICMS::vFCPSTRet},
        {"pST", &nfe::TICMS::pST},
        {"pRedBCEfet", &nfe::TICMS::pRedBCEfet},
        {"vBCEfet", &nfe::TICMS::vBCEfet},
        {"pICMSEfet", &nfe::TICMS::pICMSEfet},
        {"vICMSEfet", &nfe::TICMS::vICMSEfet},
        {"vICMSSubstituto", &nfe::TICMS::vICMSSubstituto},
        {"vICMSSTDeson", &nfe::TICMS::vICMSSTDeson},
        {"vFCPDif", &nfe::TICMS::vFCPDif},
        {"vFCPEfet", &nfe::TICMS::vFCPEfet},
        {"pFCPDif", &nfe::TICMS::pFCPDif},
        {"adRemICMS", &nfe::TICMS::adRemICMS},
        {"vICMSMono", &nfe::TICMS::vICMSMono},
        {"adRemICMSReten", &nfe::TICMS::adRemICMSReten},
        {"vICMSMonoReten", &nfe::TICMS::vICMSMonoReten},
        {"vICMSMonoDif", &nfe::TICMS::vICMSMonoDif},
        {"adRemICMSRet", &nfe::TICMS::adRemICMSRet},
        {"vICMSMonoRet", &nfe::TICMS::vICMSMonoRet},
        {"qBCMono", &nfe::TICMS::qBCMono},
        {"qBCMonoReten", &nfe::TICMS::qBCMonoReten},
        {"pRedAdRem", &nfe::TICMS::pRedAdRem},
        {"vICMSMonoOp", &nfe::TICMS::vICMSMonoOp},
        {"qBCMonoRet", &nfe::TICMS::qBCMonoRet},
    };
    // Values with four decimals show that no field is cut to two.
    std::string grupo = "<ICMS51>";
    // Tag i gets the value i+1 plus .0123. For example, pRedBC gets 1.0123 and vBC gets 2.0123, so
    // a field read from a neighbouring tag would show a wrong integer part.
    for (std::size_t i = 0; i < campos.size(); ++i)
        grupo += std::string("<") + campos[i].first + ">" + std::to_string(i + 1) + ".0123</" +
                 campos[i].first + ">";
    // The two text fields go after the numeric ones so the same group also checks UFST and
    // cBenefRBC.
    const nfe::TICMS icms = LerICMS(grupo + "<UFST>PR</UFST><cBenefRBC>RBC1</cBenefRBC></ICMS51>");
    // Currency keeps ten-thousandths, so the tag value 2.0123 is raw 2*10000+123 = 20123.
    // Comparing raw values catches both a wrong tag and a lost decimal.
    for (std::size_t i = 0; i < campos.size(); ++i)
        EXPECT_EQ(icms.*campos[i].second, rtl::Currency::FromRaw((i + 1) * 10000 + 123))
            << campos[i].first;
    EXPECT_EQ(icms.UFST, u"PR");
    EXPECT_EQ(icms.cBenefRBC, u"RBC1");
}

// When a coded tag is absent, the read leaves its empty value. modBCST and the two desoneration
// reasons are compared as int because their empty value is the plain ordinal kOrdinalVazio.
TEST(TaxRead, IcmsCodedFields) {
    const nfe::TICMS vazio = LerICMS("<ICMS00><CST>00</CST></ICMS00>");
    EXPECT_EQ(vazio.orig, nfe::oeVazio);
    EXPECT_EQ(vazio.modBC, nfe::dbiNenhum);
    EXPECT_EQ(static_cast<int>(vazio.modBCST), nfe::kOrdinalVazio);
    EXPECT_EQ(static_cast<int>(vazio.motDesICMS), nfe::kOrdinalVazio);
    EXPECT_EQ(static_cast<int>(vazio.motDesICMSST), nfe::kOrdinalVazio);
    EXPECT_EQ(vazio.motRedAdRem, nfe::motTranspColetivo);
    EXPECT_EQ(vazio.indDeduzDeson, nfe::tieNenhum);

    // pRedAdRem is non-zero here, which is what lets motRedAdRem 9 be read (see the next test).
    const nfe::TICMS cheio = LerICMS(
        "<ICMS70><orig>2</orig><CST>70</CST><modBC>3</modBC><modBCST>4</modBCST>"
        "<motDesICMS>9</motDesICMS><motDesICMSST>12</motDesICMSST><pRedAdRem>10.0000</pRedAdRem>"
        "<motRedAdRem>9</motRedAdRem><indDeduzDeson>1</indDeduzDeson></ICMS70>");
    EXPECT_EQ(cheio.orig, nfe::oeEstrangeiraAdquiridaBrasil);
    EXPECT_EQ(cheio.CST, nfe::cst70);
    EXPECT_EQ(cheio.modBC, nfe::dbiValorOperacao);
    EXPECT_EQ(cheio.modBCST, nfe::dbisMargemValorAgregado);
    EXPECT_EQ(cheio.motDesICMS, nfe::mdiOutros);
    EXPECT_EQ(cheio.motDesICMSST, nfe::mdiOrgaoFomento);
    EXPECT_EQ(cheio.motRedAdRem, nfe::motOutros);
    EXPECT_EQ(cheio.indDeduzDeson, nfe::tieSim);
}

// motRedAdRem 9 is ignored both when pRedAdRem is 0.0000 and when it is absent, so the reason
// keeps its default motTranspColetivo.
TEST(TaxRead, ReductionReasonIsReadOnlyWithAReduction) {
    EXPECT_EQ(LerICMS("<ICMS02><pRedAdRem>0.0000</pRedAdRem><motRedAdRem>9</motRedAdRem></ICMS02>")
                  .motRedAdRem,
              nfe::motTranspColetivo);
    EXPECT_EQ(LerICMS("<ICMS02><motRedAdRem>9</motRedAdRem></ICMS02>").motRedAdRem,
              nfe::motTranspColetivo);
}

// Only the text 1 gives tieSim. 0 gives tieNao even with spaces around it, while any other letter,
// or no tag at all, gives tieNenhum.
TEST(TaxRead, DeductionIndicatorComparesTheText) {
    struct Caso {
        const char* tag;
        nfe::TIndicadorEx esperado;
    } casos[] = {{"<indDeduzDeson>1</indDeduzDeson>", nfe::tieSim},
                 {"<indDeduzDeson>0</indDeduzDeson>", nfe::tieNao},
                 {"<indDeduzDeson> 0 </indDeduzDeson>", nfe::tieNao},
                 {"<indDeduzDeson>S</indDeduzDeson>", nfe::tieNenhum},
                 {"", nfe::tieNenhum}};
    for (const Caso& c : casos)
        EXPECT_EQ(LerICMS(std::string("<ICMS20>") + c.tag + "</ICMS20>").indDeduzDeson, c.esperado)
            << c.tag;
}

// The ICMS group after ICMSUFDest holds vBC 99, which must not reach any destination field. Values
// 1 to 9 in tag order make a swapped pair visible.
TEST(TaxRead, DestinationStateShare) {
    const nfe::TICMSUFDest d =
        LerImposto(
            "<ICMSUFDest><vBCUFDest>1</vBCUFDest><vBCFCPUFDest>2</vBCFCPUFDest>"
            "<pFCPUFDest>3</pFCPUFDest><pICMSUFDest>4</pICMSUFDest><pICMSInter>5"
            "</pICMSInter><pICMSInterPart>6</pICMSInterPart><vFCPUFDest>7</vFCPUFDest>"
            "<vICMSUFDest>8</vICMSUFDest><vICMSUFRemet>9</vICMSUFRemet></ICMSUFDest>"
            "<ICMS><ICMS00><vBC>99</vBC></ICMS00></ICMS>")
            .Imposto.ICMSUFDest;
    const rtl::Currency esperados[] = {Moeda(1), Moeda(2), Moeda(3), Moeda(4), Moeda(5),
                                       Moeda(6), Moeda(7), Moeda(8), Moeda(9)};
    const rtl::Currency lidos[] = {d.vBCUFDest,   d.vBCFCPUFDest, d.pFCPUFDest,
                                   d.pICMSUFDest, d.pICMSInter,   d.pICMSInterPart,
                                   d.vFCPUFDest,  d.vICMSUFDest,  d.vICMSUFRemet};
    // The index in the message tells which of the nine fields differs.
    for (int i = 0; i < 9; ++i) EXPECT_EQ(lidos[i], esperados[i]) << i;
}

// An IPI group with neither IPINT nor IPITrib gets its code from the direction: ipi53 on entry,
// ipi03 on output. An inner group's CST is taken as written in either direction, and no IPI group
// at all leaves ipi00.
TEST(TaxRead, IpiCodeByDirectionAndInnerGroup) {
    struct Caso {
        const char* ipi;
        nfe::TTipoNFe tpNF;
        nfe::TCstIpi esperado;
    } casos[] = {
        {"<IPI><cEnq>999</cEnq></IPI>", nfe::tnEntrada, nfe::ipi53},
        {"<IPI><cEnq>999</cEnq></IPI>", nfe::tnSaida, nfe::ipi03},
        {"<IPI><IPINT><CST>52</CST></IPINT></IPI>", nfe::tnEntrada, nfe::ipi52},
        {"<IPI><IPINT><CST>52</CST></IPINT></IPI>", nfe::tnSaida, nfe::ipi52},
        {"<IPI><IPITrib><CST>50</CST></IPITrib></IPI>", nfe::tnEntrada, nfe::ipi50},
        {"", nfe::tnEntrada, nfe::ipi00},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(LerImposto(c.ipi, c.tpNF).Imposto.IPI.CST, c.esperado)
            << c.ipi << static_cast<int>(c.tpNF);
}

// qSelo is read as an integer, while qUnid and vUnid keep all four decimals.
TEST(TaxRead, IpiFields) {
    const nfe::TIPI ipi =
        LerImposto(
            "<IPI><clEnq>C</clEnq><CNPJProd>1</CNPJProd><cSelo>S</cSelo><qSelo>12"
            "</qSelo><cEnq>999</cEnq><IPITrib><CST>99</CST><vBC>100.00</vBC><qUnid>"
            "1.2345</qUnid><vUnid>0.5678</vUnid><pIPI>10.00</pIPI><vIPI>10.00</vIPI>"
            "</IPITrib></IPI>")
            .Imposto.IPI;
    EXPECT_EQ(ipi.clEnq, u"C");
    EXPECT_EQ(ipi.CNPJProd, u"1");
    EXPECT_EQ(ipi.cSelo, u"S");
    EXPECT_EQ(ipi.qSelo, 12);
    EXPECT_EQ(ipi.cEnq, u"999");
    EXPECT_EQ(ipi.CST, nfe::ipi99);
    EXPECT_EQ(ipi.vBC, Moeda(100));
    EXPECT_EQ(ipi.qUnid, Moeda(1.2345));
    EXPECT_EQ(ipi.vUnid, Moeda(0.5678));
    EXPECT_EQ(ipi.pIPI, Moeda(10));
    EXPECT_EQ(ipi.vIPI, Moeda(10));
}

// The TII base field is spelled vBc, unlike the vBC of the other groups.
TEST(TaxRead, ImportTax) {
    const nfe::TII ii = LerImposto(
                            "<II><vBC>1.00</vBC><vDespAdu>2.00</vDespAdu><vII>3.00</vII>"
                            "<vIOF>4.00</vIOF></II>")
                            .Imposto.II;
    EXPECT_EQ(ii.vBc, Moeda(1));
    EXPECT_EQ(ii.vDespAdu, Moeda(2));
    EXPECT_EQ(ii.vII, Moeda(3));
    EXPECT_EQ(ii.vIOF, Moeda(4));
}

// PISST spells its fields pPis and vBc. The values differ from those of PIS so that a field filled
// from the wrong group would show.
TEST(TaxRead, PisAndPisStStayApart) {
    const nfe::TImposto imp =
        LerImposto(
            "<PIS><PISAliq><CST>99</CST><vBC>100.00</vBC><pPIS>1.65</pPIS><vPIS>1.65"
            "</vPIS><qBCProd>2.0000</qBCProd><vAliqProd>0.1234</vAliqProd></PISAliq></PIS>"
            "<PISST><vBC>50.00</vBC><pPIS>0.65</pPIS><qBCProd>3.0000</qBCProd><vAliqProd>"
            "0.5000</vAliqProd><vPIS>0.33</vPIS><indSomaPISST>1</indSomaPISST></PISST>")
            .Imposto;
    EXPECT_EQ(imp.PIS.CST, nfe::pis99);
    EXPECT_EQ(imp.PIS.vBC, Moeda(100));
    EXPECT_EQ(imp.PIS.pPIS, Moeda(1.65));
    EXPECT_EQ(imp.PIS.vPIS, Moeda(1.65));
    EXPECT_EQ(imp.PIS.qBCProd, Moeda(2));
    EXPECT_EQ(imp.PIS.vAliqProd, Moeda(0.1234));
    EXPECT_EQ(imp.PISST.vBc, Moeda(50));
    EXPECT_EQ(imp.PISST.pPis, Moeda(0.65));
    EXPECT_EQ(imp.PISST.qBCProd, Moeda(3));
    EXPECT_EQ(imp.PISST.vAliqProd, Moeda(0.5));
    EXPECT_EQ(imp.PISST.vPIS, Moeda(0.33));
    EXPECT_EQ(imp.PISST.indSomaPISST, nfe::ispPISSTCompoe);

    // A PISST group alone leaves PIS with a zero base and CST pis01.
    const nfe::TImposto soST = LerImposto("<PISST><vBC>50.00</vBC></PISST>").Imposto;
    EXPECT_EQ(soST.PIS.vBC, rtl::Currency());
    EXPECT_EQ(soST.PIS.CST, nfe::pis01);
    // PISNT without a CST tag also gives pis01, and without a PISST group its indicator stays
    // ispNenhum.
    const nfe::TImposto semCST = LerImposto("<PIS><PISNT><vBC>5</vBC></PISNT></PIS>").Imposto;
    EXPECT_EQ(semCST.PIS.CST, nfe::pis01);
    EXPECT_EQ(semCST.PISST.vBc, rtl::Currency());
    EXPECT_EQ(semCST.PISST.indSomaPISST, nfe::ispNenhum);
}

// COFINSQtde is read like the other COFINS groups. indSomaCOFINSST 0 gives iscCOFINSSTNaoCompoe.
TEST(TaxRead, CofinsAndCofinsSt) {
    const nfe::TImposto imp =
        LerImposto(
            "<COFINS><COFINSQtde><CST>03</CST><vBC>10.00</vBC><pCOFINS>7.60</pCOFINS>"
            "<vCOFINS>0.76</vCOFINS><vBCProd>8.00</vBCProd><qBCProd>4.0000</qBCProd>"
            "<vAliqProd>0.2500</vAliqProd></COFINSQtde></COFINS>"
            "<COFINSST><vBC>20.00</vBC><pCOFINS>3.00</pCOFINS><qBCProd>5.0000</qBCProd>"
            "<vAliqProd>0.1000</vAliqProd><vCOFINS>0.60</vCOFINS>"
            "<indSomaCOFINSST>0</indSomaCOFINSST></COFINSST>")
            .Imposto;
    EXPECT_EQ(imp.COFINS.CST, nfe::cof03);
    EXPECT_EQ(imp.COFINS.vBC, Moeda(10));
    EXPECT_EQ(imp.COFINS.pCOFINS, Moeda(7.6));
    EXPECT_EQ(imp.COFINS.vCOFINS, Moeda(0.76));
    EXPECT_EQ(imp.COFINS.vBCProd, rtl::Currency());  // never read
    EXPECT_EQ(imp.COFINS.qBCProd, Moeda(4));
    EXPECT_EQ(imp.COFINS.vAliqProd, Moeda(0.25));
    EXPECT_EQ(imp.COFINSST.vBC, Moeda(20));
    EXPECT_EQ(imp.COFINSST.pCOFINS, Moeda(3));
    EXPECT_EQ(imp.COFINSST.qBCProd, Moeda(5));
    EXPECT_EQ(imp.COFINSST.vAliqProd, Moeda(0.1));
    EXPECT_EQ(imp.COFINSST.vCOFINS, Moeda(0.6));
    EXPECT_EQ(imp.COFINSST.indSomaCOFINSST, nfe::iscCOFINSSTNaoCompoe);
    // As with PIS, COFINSST alone leaves the COFINS code at cof01.
    EXPECT_EQ(LerImposto("<COFINSST><vBC>20.00</vBC></COFINSST>").Imposto.COFINS.CST, nfe::cof01);
}

// The coded tags map as follows: cSitTrib R gives ISSQNcSitTribRETIDA, indISS 3 gives iiIsencao,
// and indIncentivo 2 gives iiNao. cMunFG, cMun and cPais are read as integers.
TEST(TaxRead, ServiceTax) {
    const nfe::TISSQN iss =
        LerImposto(
            "<ISSQN><vBC>100.00</vBC><vAliq>5.00</vAliq><vISSQN>5.00</vISSQN>"
            "<cMunFG>4106902</cMunFG><cListServ>14.01</cListServ><cSitTrib>R</cSitTrib>"
            "<vDeducao>1.00</vDeducao><vOutro>2.00</vOutro><vDescIncond>3.00</vDescIncond>"
            "<vDescCond>4.00</vDescCond><indISSRet>2</indISSRet><vISSRet>6.00</vISSRet>"
            "<indISS>3</indISS><cServico>S1</cServico><cMun>3550308</cMun><cPais>1058"
            "</cPais><nProcesso>P9</nProcesso><indIncentivo>2</indIncentivo></ISSQN>")
            .Imposto.ISSQN;
    EXPECT_EQ(iss.vBC, Moeda(100));
    EXPECT_EQ(iss.vAliq, Moeda(5));
    EXPECT_EQ(iss.vISSQN, Moeda(5));
    EXPECT_EQ(iss.cMunFG, 4106902);
    EXPECT_EQ(iss.cListServ, u"14.01");
    EXPECT_EQ(iss.cSitTrib, nfe::ISSQNcSitTribRETIDA);
    EXPECT_EQ(iss.vDeducao, Moeda(1));
    EXPECT_EQ(iss.vOutro, Moeda(2));
    EXPECT_EQ(iss.vDescIncond, Moeda(3));
    EXPECT_EQ(iss.vDescCond, Moeda(4));
    EXPECT_EQ(iss.indISSRet, nfe::iirSim);  // never read
    EXPECT_EQ(iss.vISSRet, Moeda(6));
    EXPECT_EQ(iss.indISS, nfe::iiIsencao);
    EXPECT_EQ(iss.cServico, u"S1");
    EXPECT_EQ(iss.cMun, 3550308);
    EXPECT_EQ(iss.cPais, 1058);
    EXPECT_EQ(iss.nProcesso, u"P9");
    EXPECT_EQ(iss.indIncentivo, nfe::iiNao);
}

// pDevol and vIPIDevol go into the item itself. Even on entry, the IPI of the item keeps ipi00
// because there is no IPI group under imposto.
TEST(TaxRead, DevolutionGroupFillsTheItemAndNotItsIpi) {
    const nfe::TDetCollectionItem item = LerUmItem(
        "<prod/><imposto><vTotTrib>3.50</vTotTrib></imposto><impostoDevol><pDevol>100.00</pDevol>"
        "<IPI><vIPIDevol>12.50</vIPIDevol></IPI></impostoDevol>",
        4.0, nfe::tnEntrada);
    EXPECT_EQ(item.Imposto.vTotTrib, Moeda(3.5));
    EXPECT_EQ(item.pDevol, Moeda(100));
    EXPECT_EQ(item.vIPIDevol, Moeda(12.5));
    EXPECT_EQ(item.Imposto.IPI.CST, nfe::ipi00);

    // Without an IPI group inside impostoDevol, vIPIDevol stays zero while pDevol is still read.
    const nfe::TDetCollectionItem semIPI =
        LerUmItem("<impostoDevol><pDevol>50.00</pDevol></impostoDevol>");
    EXPECT_EQ(semIPI.pDevol, Moeda(50));
    EXPECT_EQ(semIPI.vIPIDevol, rtl::Currency());
}

// Tax tags placed under prod are not read as taxes. The item keeps its constructed values, which
// differ from those of a read group: CST is cst00 rather than cstVazio, and modBCST is 0 rather
// than kOrdinalVazio.
TEST(TaxRead, ItemWithoutTaxesKeepsThemAsConstructed) {
    const nfe::TDetCollectionItem item =
        LerUmItem("<prod><CST>60</CST><vBC>1.00</vBC><vTotTrib>2.00</vTotTrib></prod>");
    EXPECT_EQ(item.Imposto.vTotTrib, rtl::Currency());
    EXPECT_EQ(item.Imposto.ICMS.CST, nfe::cst00);
    EXPECT_EQ(item.Imposto.ICMS.CSOSN, nfe::csosnVazio);
    EXPECT_EQ(item.Imposto.ICMS.vBC, rtl::Currency());
    EXPECT_EQ(static_cast<int>(item.Imposto.ICMS.modBCST), 0);
}

}  // namespace
