// The items of whole documents, read through the document reader.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ItemsTestSupport.h"
#include "nfeNFe.h"
#include "nfeNFeR.h"

using namespace items_test;

namespace {

// Fixture reads the file from NFE_ITEMS_FIXTURES in binary mode, so bytes pass untranslated, and
// converts them from UTF-8 to UTF-16. A file that cannot be read yields empty text.
std::u16string Fixture(const std::string& nome) {
    std::ifstream arquivo(std::string(NFE_ITEMS_FIXTURES) + "/" + nome, std::ios::binary);
    std::ostringstream bytes;
    bytes << arquivo.rdbuf();
    return rtl::Utf8ToUtf16(bytes.str());
}

// LerDocumento drives TNFeR directly: the document is bound at construction, the text goes to its
// Leitor, and LerXml must return true. ASSERT_TRUE inside a void helper ends only the helper, so
// the callers' later count checks catch a failed read.
void LerDocumento(nfe::TNFe& nfe, const std::string& fixture) {
    nfe::TNFeR leitor(nfe);
    leitor.Leitor.SetArquivo(Fixture(fixture));
    ASSERT_TRUE(leitor.LerXml());
}

// The three items each carry their own product subgroups, and the counts show that repeated groups
// such as NVE, DI, adi and detExport stay with their own item.
TEST(DocumentItems, ProductGroupsOfALayout4Document) {
    nfe::TNFe nfe;
    LerDocumento(nfe, "items-4.00-grupos.xml");
    ASSERT_EQ(nfe.Det.Count(), 3);

    const nfe::TProd& importado = nfe.Det.Items(0).Prod;
    EXPECT_EQ(importado.cProd, u"IMP-100");
    EXPECT_EQ(importado.EXTIPI, u"01");
    EXPECT_EQ(importado.indEscala, nfe::ieNaoRelevante);
    ASSERT_EQ(importado.NVE.Count(), 2);
    EXPECT_EQ(importado.NVE.Items(1).NVE, u"BB0002");
    ASSERT_EQ(importado.CredPresumido.Count(), 2);
    EXPECT_DOUBLE_EQ(importado.CredPresumido.Items(1).pCredPresumido, 2.25);
    ASSERT_EQ(importado.DI.Count(), 2);
    const nfe::TDICollectionItem& di = importado.DI.Items(0);
    EXPECT_DOUBLE_EQ(di.dDi, rtl::EncodeDate(2024, 5, 20));
    EXPECT_DOUBLE_EQ(di.dDesemb, rtl::EncodeDate(2024, 5, 22));
    EXPECT_EQ(di.tpViaTransp, nfe::tvMaritima);
    EXPECT_EQ(di.vAFRMM, Moeda(30.5));
    EXPECT_EQ(di.tpIntermedio, nfe::tiContaOrdem);
    EXPECT_EQ(di.UFTerceiro, u"SC");
    // The first DI has two adi and the second has one, so additions are split per DI.
    EXPECT_EQ(di.adi.Count(), 2);
    EXPECT_EQ(importado.DI.Items(1).CNPJ, u"12345678909");
    EXPECT_EQ(importado.DI.Items(1).tpViaTransp, nfe::tvRodoviaria);
    EXPECT_EQ(importado.DI.Items(1).adi.Count(), 1);
    ASSERT_EQ(importado.detExport.Count(), 2);
    EXPECT_EQ(importado.detExport.Items(0).qExport, Moeda(3.5));
    ASSERT_EQ(importado.rastro.Count(), 1);
    EXPECT_EQ(importado.rastro.Items(0).qLote, Moeda(4.125));
    EXPECT_DOUBLE_EQ(importado.rastro.Items(0).dVal, rtl::EncodeDate(2026, 1, 15));
    EXPECT_EQ(importado.xPed, u"PED-42");
    EXPECT_EQ(nfe.Det.Items(0).Imposto.IPI.CST, nfe::ipi00);
    EXPECT_EQ(nfe.Det.Items(0).Imposto.II.vII, Moeda(14));
    EXPECT_EQ(nfe.Det.Items(0).infAdProd, u"Lote importado");

    const nfe::TProd& veiculo = nfe.Det.Items(1).Prod;
    EXPECT_EQ(veiculo.veicProd.tpOP, nfe::toVendaConcessionaria);
    EXPECT_EQ(veiculo.veicProd.Cilin, u"7200");
    EXPECT_EQ(veiculo.veicProd.anoMod, 2024);
    EXPECT_EQ(veiculo.veicProd.espVeic, 4);
    EXPECT_EQ(veiculo.veicProd.condVeic, nfe::cvAcabado);
    EXPECT_EQ(veiculo.veicProd.lota, 3);
    // CombDescricao gives the fuel code together with its text, here "03 - DIESEL".
    EXPECT_EQ(veiculo.veicProd.CombDescricao(), u"03 - DIESEL");
    ASSERT_EQ(veiculo.med.Count(), 1);
    EXPECT_EQ(veiculo.med.Items(0).vPMC, Moeda(19.9));
    EXPECT_DOUBLE_EQ(veiculo.med.Items(0).dFab, rtl::EncodeDate(2024, 2, 1));
    ASSERT_EQ(veiculo.arma.Count(), 1);
    EXPECT_EQ(veiculo.arma.Items(0).tpArma, nfe::taUsoRestrito);
    EXPECT_EQ(veiculo.arma.Items(0).descr, u"Carabina");
    EXPECT_EQ(nfe.Det.Items(1).Imposto.ICMS.CSOSN, nfe::csosn102);
    // The first item's groups stay with it.
    EXPECT_EQ(veiculo.DI.Count(), 0);
    // This item has no indEscala and gets ieNenhum, while the first item read ieNaoRelevante.
    EXPECT_EQ(veiculo.indEscala, nfe::ieNenhum);

    // In the third item's fuel group, ICMSCons.UFcons "SC" differs from comb.UFcons "PR", so the
    // nested tag is not taken for the outer one.
    const nfe::TComb& comb = nfe.Det.Items(2).Prod.comb;
    EXPECT_EQ(comb.cProdANP, 820101034);
    EXPECT_EQ(comb.CODIF, u"AB12");
    EXPECT_EQ(comb.UFcons, u"PR");
    EXPECT_EQ(comb.ICMSCons.UFcons, u"SC");
    EXPECT_EQ(comb.CIDE.vCIDE, Moeda(50));
    EXPECT_EQ(comb.encerrante.nTanque, 3);
    EXPECT_EQ(comb.encerrante.vEncFin, Moeda(2000.25));
    EXPECT_EQ(comb.pBio, Moeda(14));
    ASSERT_EQ(comb.origComb.Count(), 2);
    EXPECT_EQ(comb.origComb.Items(1).indImport, nfe::iiImportado);
    EXPECT_EQ(comb.origComb.Items(1).pOrig, Moeda(40));
    EXPECT_EQ(comb.ICMS.vICMS, Moeda(707.88));
    EXPECT_EQ(comb.ICMSInter.vICMSSTDest, Moeda(1.2));
    EXPECT_EQ(comb.ICMSCons.vICMSSTCons, Moeda(2.4));
    const nfe::TDetCollectionItem& diesel = nfe.Det.Items(2);
    EXPECT_EQ(diesel.Imposto.ICMS.CST, nfe::cst61);
    EXPECT_EQ(diesel.Imposto.ICMS.vICMSMonoRet, Moeda(1120));
    EXPECT_EQ(diesel.obsCont.xCampo, u"Lote");
    EXPECT_EQ(diesel.obsCont.xTexto, u"123");
    EXPECT_EQ(diesel.obsFisco.xCampo, u"Regime");
    EXPECT_EQ(diesel.obsFisco.xTexto, u"Monofasico");
    // obsCont is read only for the item that has it; the first item's stays empty.
    EXPECT_EQ(nfe.Det.Items(0).obsCont.xCampo, u"");
}

// The 3.10 document uses apostrophes, and both items are found by their numbers. The layout-4
// product fields stay empty or at ieNenhum.
TEST(DocumentItems, ApostropheDocumentOfLayout310) {
    nfe::TNFe nfe;
    LerDocumento(nfe, "items-3.10-apostrofos.xml");
    ASSERT_EQ(nfe.Det.Count(), 2);
    const nfe::TProd& p = nfe.Det.Items(0).Prod;
    EXPECT_EQ(p.nItem, 1);
    EXPECT_EQ(p.cProd, u"P1");
    EXPECT_EQ(p.indEscala, nfe::ieNenhum);
    EXPECT_EQ(p.CNPJFab, u"");
    EXPECT_EQ(p.cBenef, u"");
    EXPECT_EQ(p.CredPresumido.Count(), 0);
    // vUnCom is a double, so it is compared with EXPECT_DOUBLE_EQ.
    EXPECT_DOUBLE_EQ(p.vUnCom, 0.15);
    EXPECT_EQ(nfe.Det.Items(0).Imposto.ICMS.CST, nfe::cst41);
    EXPECT_EQ(nfe.Det.Items(1).Prod.nItem, 2);
    EXPECT_EQ(nfe.Det.Items(1).Prod.cProd, u"P2");
}

// The proc fixture's items are numbered 1 to 3, and the totals and duplicates after them are still
// read.
TEST(DocumentItems, LaterGroupsAreReadFromTheWholeDocumentAgain) {
    nfe::TNFe nfe;
    LerDocumento(nfe, "nfe-4.00-proc.xml");
    ASSERT_EQ(nfe.Det.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(nfe.Det.Items(i).Prod.nItem, i + 1);
    EXPECT_GT(nfe.Total.ICMSTot.vNF, rtl::Currency());
    EXPECT_GT(nfe.Cobr.Dup.Count(), 0);
}

}  // namespace
