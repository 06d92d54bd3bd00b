// The component's document collection and its items, without loading.
#include <gtest/gtest.h>

#include "FiscalNFe.h"
#include "FiscalNFeExceptions.h"

using namespace nfe;

namespace {

// Passes only when action throws E with exactly this message. A return without a throw records a
// failure, and an exception of another type leaves the helper uncaught.
template <class E, class F>
void ExpectError(F&& action, const std::string& message) {
    try {
        action();
        ADD_FAILURE() << "no error, expected: " << message;
    } catch (const E& e) {
        EXPECT_EQ(e.what(), message);
    }
}

}  // namespace

// A collection needs a TFiscalNFe owner; a null owner throws before any item exists.
TEST(NotasFiscaisTest, RefusesACollectionWithoutItsComponent) {
    ExpectError<EFiscalNFeException>([] { TNotasFiscais colecao(nullptr); },
                                     "AOwner deve ser do tipo TFiscalNFe");
}

// The emitter's number defaults to SEM NUMERO, while the recipient's stays empty; both addresses
// default to BRASIL, 1058.
TEST(NotasFiscaisTest, NewDocumentCarriesTheLoadingPresets) {
    TFiscalNFe componente;
    EXPECT_EQ(&componente.NotasFiscais().FiscalNFe(), &componente);
    const TNFe& nfe = componente.NotasFiscais().Add().NFe();
    EXPECT_EQ(nfe.Ide.tpNF, tnSaida);
    EXPECT_EQ(nfe.Ide.indPag, ipVista);
    EXPECT_EQ(nfe.Ide.verProc, u"FiscalNFe");
    EXPECT_EQ(nfe.Emit.EnderEmit.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Emit.EnderEmit.cPais, 1058);
    EXPECT_EQ(nfe.Emit.EnderEmit.nro, u"SEM NUMERO");
    EXPECT_EQ(nfe.Dest.EnderDest.xPais, u"BRASIL");
    EXPECT_EQ(nfe.Dest.EnderDest.cPais, 1058);
    EXPECT_EQ(nfe.Dest.EnderDest.nro, u"");
    EXPECT_EQ(nfe.infNFe.Versao, 0);
}

// Insert(i) puts the new item before the current item i. Traced: a c, then b at 1 gives a b c,
// then 0 at 0 gives 0 a b c, and Count 4 appends d.
TEST(NotasFiscaisTest, AddAppendsAndInsertPlacesItsItem) {
    TFiscalNFe componente;
    TNotasFiscais& notas = componente.NotasFiscais();
    EXPECT_EQ(notas.Count(), 0);
    notas.Add().NomeArq = u"a";
    notas.Add().NomeArq = u"c";
    notas.Insert(1).NomeArq = u"b";
    notas.Insert(0).NomeArq = u"0";
    notas.Insert(notas.Count()).NomeArq = u"d";
    std::u16string ordem;
    for (int i = 0; i < notas.Count(); ++i) ordem += notas[i].NomeArq;
    EXPECT_EQ(ordem, u"0abcd");

    // With five items, -1 and 6 are both outside 0..Count, and the failed inserts leave the count
    // at 5.
    for (int indice : {-1, 6}) {
        ExpectError<rtl::EListError>([&] { notas.Insert(indice); },
                                     "List index out of bounds (" + std::to_string(indice) + ")");
    }
    EXPECT_EQ(notas.Count(), 5);
    EXPECT_EQ(notas.GetNamePath(), u"NotaFiscal");
    notas.Clear();
    EXPECT_EQ(notas.Count(), 0);
}

// Items accepts only 0..Count-1, so an empty collection refuses even index 0.
TEST(NotasFiscaisTest, ItemsOutsideTheCollectionAreRefused) {
    TFiscalNFe componente;
    TNotasFiscais& notas = componente.NotasFiscais();
    const auto foraDoIntervalo = [&](int indice) {
        ExpectError<rtl::EArgumentOutOfRangeException>([&] { notas.Items(indice); },
                                                       "Argument out of range");
    };
    foraDoIntervalo(0);
    foraDoIntervalo(-1);
    notas.Add();
    EXPECT_NO_THROW(notas.Items(0));
    foraDoIntervalo(1);
    foraDoIntervalo(-1);
}

// SetItems checks the index first. Past that check it always throws EConvertError, for another
// item or for null, and the stored item and its name stay.
TEST(NotasFiscaisTest, WritingItemsAlwaysFailsAfterTheIndexTest) {
    TFiscalNFe componente;
    TNotasFiscais& notas = componente.NotasFiscais();
    NotaFiscal outra;
    ExpectError<rtl::EArgumentOutOfRangeException>([&] { notas.SetItems(0, &outra); },
                                                   "Argument out of range");
    NotaFiscal& primeira = notas.Add();
    primeira.NomeArq = u"primeira";
    ExpectError<rtl::EConvertError>([&] { notas.SetItems(0, &outra); },
                                    "Cannot assign a NotaFiscal to a NotaFiscal");
    ExpectError<rtl::EConvertError>([&] { notas.SetItems(0, nullptr); },
                                    "Cannot assign a nil to a NotaFiscal");
    ASSERT_EQ(notas.Count(), 1);
    EXPECT_EQ(&notas.Items(0), &primeira);
    EXPECT_EQ(primeira.NomeArq, u"primeira");
}
