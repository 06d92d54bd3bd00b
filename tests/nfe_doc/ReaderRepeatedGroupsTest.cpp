// Repeated groups whose closing tags are missing or garbled: the same group is found for many
// occurrences in a row, and every occurrence must still give its payment.
#include <random>
#include <string>
#include <vector>

#include "DocTestSupport.h"
#include "nfeNFeRGrupos.h"

namespace nfe::test {
namespace {

// The payments as the reader's plain loop gives them: every occurrence extracted and read.
std::vector<TpagCollectionItem> PagamentosUmAUm(const std::u16string& Texto) {
    // PagamentosUmAUm reads payments with a direct loop over rExtrai occurrences. It is the
    // reference that LerPag's result is compared with.
    TLeitor leitor;
    leitor.SetArquivo(Texto);
    const auto texto = [&](std::u16string_view tag) {
        return leitor.rCampo(tcStr, tag).AsString();
    };
    std::vector<TpagCollectionItem> pagamentos;
    // rExtrai(1, "detPag", "", k) gives the k-th occurrence counting from 1. The loop ends at the
    // first k for which it returns empty text.
    for (int k = 1; !leitor.rExtrai(1, u"detPag", u"", k).empty(); ++k) {
        TpagCollectionItem& p = pagamentos.emplace_back();
        bool ok = false;
        p.indPag = StrToIndpag(ok, texto(u"indPag"));
        p.tPag = StrToFormaPagamento(ok, texto(u"tPag"));
        p.xPag = texto(u"xPag");
        // vPag and dPag go through the typed rCampo kinds tcDe2 and tcDat, so amounts with either
        // separator and dates are converted by the reader's own rules.
        p.vPag = leitor.rCampo(tcDe2, u"vPag").AsCurrency();
        p.dPag = leitor.rCampo(tcDat, u"dPag").AsDateTime();
        p.CNPJPag = texto(u"CNPJPag");
        p.UFPag = texto(u"UFPag");
        // The card fields are read only when a card group is found at level 2 inside the current
        // detPag. Otherwise they keep the values the item was built with.
        if (leitor.rExtrai(2, u"card").empty()) continue;
        p.tpIntegra = StrTotpIntegra(ok, texto(u"tpIntegra"));
        p.CNPJ = texto(u"CNPJ");
        p.tBand = StrToBandeiraCartao(ok, texto(u"tBand"));
        p.cAut = texto(u"cAut");
        p.CNPJReceb = texto(u"CNPJReceb");
        p.idTermPag = texto(u"idTermPag");
    }
    return pagamentos;
}

// EsperaIguais compares the thirteen fields the loop fills and tags each failure with the index k.
void EsperaIguais(const TpagCollectionItem& a, const TpagCollectionItem& b, int k) {
    EXPECT_EQ(a.indPag, b.indPag) << k;
    EXPECT_EQ(a.tPag, b.tPag) << k;
    EXPECT_EQ(a.xPag, b.xPag) << k;
    EXPECT_EQ(a.vPag, b.vPag) << k;
    EXPECT_EQ(a.dPag, b.dPag) << k;
    EXPECT_EQ(a.CNPJPag, b.CNPJPag) << k;
    EXPECT_EQ(a.UFPag, b.UFPag) << k;
    EXPECT_EQ(a.tpIntegra, b.tpIntegra) << k;
    EXPECT_EQ(a.CNPJ, b.CNPJ) << k;
    EXPECT_EQ(a.tBand, b.tBand) << k;
    EXPECT_EQ(a.cAut, b.cAut) << k;
    EXPECT_EQ(a.CNPJReceb, b.CNPJReceb) << k;
    EXPECT_EQ(a.idTermPag, b.idTermPag) << k;
}

// Payment groups with their closing tags dropped, garbled or doubled, between runs of text.
std::u16string TextoComPagamentos(std::mt19937& random) {
    // The opening detPag tag appears twice, so it is drawn twice as often. Together with the
    // garbled close, the tag with an attribute and the filler, this makes random texts often hold
    // unclosed or unbalanced groups, escaped entities and both decimal separators.
    static const std::vector<std::u16string> pedacos = {u"<detPag>",
                                                        u"<detPag>",
                                                        u"</detPag>",
                                                        u"</detPag:x>",
                                                        u"<detPag a=\"1\">",
                                                        u"<card>",
                                                        u"</card>",
                                                        u"<tBand>02</tBand>",
                                                        u"<cAut>A&amp;B</cAut>",
                                                        u"<vPag>12.50</vPag>",
                                                        u"<vPag>7,25</vPag>",
                                                        u"<tPag>03</tPag>",
                                                        u"<indPag>1</indPag>",
                                                        u"<xPag>x&lt;y</xPag>",
                                                        u"<dPag>2024-06-30</dPag>",
                                                        u"<UFPag>SP</UFPag>",
                                                        u"texto qualquer de enchimento ",
                                                        u"<obs>1</obs>"};
    std::uniform_int_distribution<size_t> escolha(0, pedacos.size() - 1);
    // Each text has 1 to 60 pieces.
    std::uniform_int_distribution<int> tamanho(1, 60);
    std::u16string texto;
    for (int n = tamanho(random); n > 0; --n) texto += pedacos[escolha(random)];
    return texto;
}

TEST(ReaderRepeatedGroups, PaymentsOfGroupsFoundAgainAreThoseOfThePlainLoop) {
    // The fixed seed gives the same 2000 texts on every run, so a failure repeats, and the ASSERT
    // prints the failing text.
    std::mt19937 random(20240630);
    int repetidos = 0;
    for (int caso = 0; caso < 2000; ++caso) {
        const std::u16string texto = TextoComPagamentos(random);
        const std::vector<TpagCollectionItem> esperados = PagamentosUmAUm(texto);
        TLeitor leitor;
        leitor.SetArquivo(texto);
        TpagCollection pag;
        // LerPag is called with version 4.0, so it reads detPag groups, the same path as the plain
        // loop.
        LerPag(leitor, pag, 4.0);
        ASSERT_EQ(pag.Count(), static_cast<int>(esperados.size())) << rtl::Utf16ToUtf8(texto);
        for (int k = 0; k < pag.Count(); ++k) EsperaIguais(pag.Items(k), esperados[k], k);
        // A text counts when its first two payments have equal vPag, a sign that one group was
        // found again. More than 100 such texts are required so that case is really exercised.
        repetidos += pag.Count() > 1 && pag.Items(0).vPag == pag.Items(1).vPag;
    }
    EXPECT_GT(repetidos, 100);  // the texts do give groups found again
}

TEST(ReaderRepeatedGroups, AnUnclosedGroupIsFoundOnceForEveryFewCharactersBeforeIt) {
    // Without "</detPag>" each occurrence skips only eight characters: the group is found again
    // for every eight characters of the text before it, each time with its own card.
    const std::u16string antes(800, u' ');
    // The 800 spaces at eight characters per step give about 100 occurrences. The 500 dashes and
    // the garbled close keep the group unclosed.
    const TNFe doc = Ler(
        Documento(u"4.00", antes + u"<pag><detPag><vPag>1.50</vPag><card><tBand>02</tBand></card>" +
                               std::u16string(500, u'-') + u"</detPag:x></pag>"));
    ASSERT_GT(doc.pag.Count(), 100);
    for (int k = 0; k < doc.pag.Count(); ++k) {
        // Every occurrence must carry the same vPag 1.50, and tBand 02 maps to bcMasterCard.
        EXPECT_EQ(doc.pag.Items(k).vPag, Cur(1.5)) << k;
        EXPECT_EQ(doc.pag.Items(k).tBand, bcMasterCard) << k;
    }
}

}  // namespace
}  // namespace nfe::test
