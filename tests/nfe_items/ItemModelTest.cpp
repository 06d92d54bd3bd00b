// The item classes as values: their starting values and their deep copies.
#include <gtest/gtest.h>

#include <memory>

#include "ItemsTestSupport.h"
#include "nfeNFeDet.h"

using namespace items_test;

namespace {

TEST(ItemModel, NewItemStartsWithTheStatedValues) {
    nfe::TDetCollection det;
    const nfe::TDetCollectionItem& item = det.New();
    EXPECT_EQ(item.Prod.indEscala, nfe::ieNenhum);
    EXPECT_EQ(item.Prod.IndTot, nfe::itSomaTotalNFe);
    EXPECT_EQ(item.Prod.nItem, 0);
    EXPECT_EQ(item.Prod.veicProd.tpOP, nfe::toVendaConcessionaria);
    EXPECT_EQ(item.Imposto.ICMS.CST, nfe::cst00);
    EXPECT_EQ(item.Imposto.ICMS.CSOSN, nfe::csosnVazio);
    EXPECT_EQ(item.Imposto.ICMS.indDeduzDeson, nfe::tieNenhum);
    EXPECT_EQ(item.Imposto.IPI.CST, nfe::ipi00);
    EXPECT_EQ(item.Imposto.PIS.CST, nfe::pis01);
    EXPECT_EQ(item.Imposto.COFINS.CST, nfe::cof01);
    EXPECT_EQ(item.Imposto.ISSQN.indISSRet, nfe::iirSim);
    EXPECT_EQ(item.pDevol, rtl::Currency());
    EXPECT_EQ(item.Prod.DI.Count(), 0);
}

void Preencher(nfe::TDetCollectionItem& item, int n) {
    item.Prod.nItem = n;
    item.Prod.cProd = u"P" + std::u16string(1, char16_t(u'0' + n));
    item.infAdProd = u"obs";
    item.Imposto.ICMS.vICMS = Moeda(n);
    item.obsFisco.xTexto = u"fisco";
    nfe::TDICollectionItem& di = item.Prod.DI.New();
    di.nDi = u"DI";
    di.adi.New().nAdicao = n;
    item.Prod.comb.origComb.New().cUFOrig = 35;
    item.Prod.CredPresumido.New().vCredPresumido = 1.25;
}

// Holding the source in a unique_ptr lets the test destroy it after Assign, so reading copia
// afterwards shows that the copy does not point into the source's items or nested collections.
TEST(ItemModel, CollectionCopyMakesDistinctEqualItems) {
    auto origem = std::make_unique<nfe::TDetCollection>();
    for (int n = 1; n <= 3; ++n) Preencher(origem->New(), n);
    nfe::TDetCollection copia;
    // These five stale items check that Assign replaces the target's contents rather than
    // appending or merging: three items must remain, none of them with cProd "velho".
    for (int n = 0; n < 5; ++n) copia.New().Prod.cProd = u"velho";

    copia.Assign(*origem);
    // These addresses are taken only to compare against after the source is freed; they are never
    // dereferenced.
    const nfe::TDetCollectionItem* primeiroDaOrigem = &origem->Items(0);
    const nfe::TDICollectionItem* diDaOrigem = &origem->Items(0).Prod.DI.Items(0);
    origem.reset();

    ASSERT_EQ(copia.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        const nfe::TDetCollectionItem& item = copia.Items(i);
        EXPECT_NE(&item, primeiroDaOrigem);
        EXPECT_EQ(item.Prod.nItem, i + 1);
        EXPECT_EQ(item.Imposto.ICMS.vICMS, Moeda(i + 1));
        EXPECT_EQ(item.obsFisco.xTexto, u"fisco");
        ASSERT_EQ(item.Prod.DI.Count(), 1);
        EXPECT_NE(&item.Prod.DI.Items(0), diDaOrigem);
        EXPECT_EQ(item.Prod.DI.Items(0).adi.Items(0).nAdicao, i + 1);
        EXPECT_EQ(item.Prod.comb.origComb.Items(0).cUFOrig, 35);
        EXPECT_DOUBLE_EQ(item.Prod.CredPresumido.Items(0).vCredPresumido, 1.25);
    }
}

// destino starts with an NVE entry that origem lacks, so an NVE count of 0 after Assign shows that
// Assign empties collections the source holds empty instead of keeping old entries.
TEST(ItemModel, ItemAssignAndCollectionWritesKeepTheirOwnCollections) {
    nfe::TDetCollectionItem origem, destino;
    Preencher(origem, 7);
    destino.Prod.NVE.New().NVE = u"velho";
    destino.Assign(origem);
    EXPECT_EQ(destino.Prod.cProd, u"P7");
    EXPECT_EQ(destino.Prod.NVE.Count(), 0);
    ASSERT_EQ(destino.Prod.DI.Count(), 1);
    EXPECT_NE(&destino.Prod.DI.Items(0), &origem.Prod.DI.Items(0));

    // Writing a collection copies into the collection the product already holds.
    nfe::TDICollection outras;
    outras.New().nDi = u"X";
    // Assigning a whole collection must not swap in another object: the address stays the same,
    // the entries are copied in as new objects, and outras keeps its own entry.
    const nfe::TDICollection* propria = &destino.Prod.DI;
    destino.Prod.DI = outras;
    EXPECT_EQ(&destino.Prod.DI, propria);
    ASSERT_EQ(destino.Prod.DI.Count(), 1);
    EXPECT_EQ(destino.Prod.DI.Items(0).nDi, u"X");
    EXPECT_NE(&destino.Prod.DI.Items(0), &outras.Items(0));
    EXPECT_EQ(outras.Count(), 1);
}

}  // namespace
