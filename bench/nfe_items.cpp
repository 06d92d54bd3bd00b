// Reading the items of generated documents of 1, 50 and 990 items (990 is the layout's most).
// The item step should cost close to the same per item whatever the count; the walk as first
// written, which copies and searches the remaining items text once per item, is measured
// beside it for comparison.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "nfeLeitor.h"
#include "nfeNFe.h"
#include "nfeNFeR.h"
#include "nfeNFeRDet.h"
#include "nfeNFeRDetItens.h"

namespace {

std::u16string Item(int n) {
    std::string s =
        "<det nItem=\"" + std::to_string(n) + "\">\r\n<prod>\r\n<cProd>P-" + std::to_string(n) +
        "</cProd>\r\n<cEAN>7891234567895</cEAN>\r\n<xProd>Produto de teste numero " +
        std::to_string(n) +
        "</xProd>\r\n<NCM>84821010</NCM>\r\n<CFOP>5102</CFOP>\r\n<uCom>UN</uCom>\r\n"
        "<qCom>2.0000</qCom>\r\n<vUnCom>10.1234567890</vUnCom>\r\n<vProd>20.25</vProd>"
        "\r\n<cEANTrib>7891234567895</cEANTrib>\r\n<uTrib>UN</uTrib>\r\n<qTrib>2.0000"
        "</qTrib>\r\n<vUnTrib>10.1234567890</vUnTrib>\r\n<indTot>1</indTot>\r\n</prod>"
        "\r\n<imposto>\r\n<vTotTrib>3.10</vTotTrib>\r\n<ICMS>\r\n<ICMS00>\r\n<orig>0"
        "</orig>\r\n<CST>00</CST>\r\n<modBC>3</modBC>\r\n<vBC>20.25</vBC>\r\n<pICMS>"
        "18.00</pICMS>\r\n<vICMS>3.65</vICMS>\r\n</ICMS00>\r\n</ICMS>\r\n<IPI>\r\n<cEnq>"
        "999</cEnq>\r\n<IPINT>\r\n<CST>53</CST>\r\n</IPINT>\r\n</IPI>\r\n<PIS>\r\n"
        "<PISAliq>\r\n<CST>01</CST>\r\n<vBC>20.25</vBC>\r\n<pPIS>1.65</pPIS>\r\n<vPIS>"
        "0.33</vPIS>\r\n</PISAliq>\r\n</PIS>\r\n<COFINS>\r\n<COFINSAliq>\r\n<CST>01"
        "</CST>\r\n<vBC>20.25</vBC>\r\n<pCOFINS>7.60</pCOFINS>\r\n<vCOFINS>1.54"
        "</vCOFINS>\r\n</COFINSAliq>\r\n</COFINS>\r\n</imposto>\r\n<infAdProd>Item "
        "gerado</infAdProd>\r\n</det>\r\n";
    return std::u16string(s.begin(), s.end());
}

std::u16string Documento(int itens) {
    std::u16string doc =
        u"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NFe>\r\n<infNFe versao=\"4.00\" "
        u"Id=\"NFe41240698765432000110550010000004561000004567\">\r\n<ide>\r\n<nNF>456</nNF>\r\n"
        u"<tpNF>0</tpNF>\r\n</ide>\r\n<emit>\r\n<CNPJ>98765432000110</CNPJ>\r\n</emit>\r\n";
    for (int n = 1; n <= itens; ++n) doc += Item(n);
    doc +=
        u"<total>\r\n<ICMSTot>\r\n<vNF>1.00</vNF>\r\n</ICMSTot>\r\n</total>\r\n</infNFe>\r\n"
        u"</NFe>\r\n";
    return doc;
}

void PorItem(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The item step alone.
void BM_ItemStep(benchmark::State& state) {
    const std::u16string doc = Documento(static_cast<int>(state.range(0)));
    nfe::TLeitor leitor;
    nfe::TDetCollection det;
    for (auto _ : state) {
        leitor.SetArquivo(doc);
        nfe::LerDet(leitor, det, 4.0, nfe::tnEntrada, u'"');
        benchmark::DoNotOptimize(det.Count());
    }
    PorItem(state);
}
BENCHMARK(BM_ItemStep)->Arg(1)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

// The whole document reader, for scale.
void BM_WholeDocument(benchmark::State& state) {
    const std::u16string doc = Documento(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        nfe::TNFe nfe;
        nfe::TNFeR leitor(nfe);
        leitor.Leitor.SetArquivo(doc);
        leitor.LerXml();
        benchmark::DoNotOptimize(nfe.Det.Count());
    }
    PorItem(state);
}
BENCHMARK(BM_WholeDocument)->Arg(1)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

// Cutting the items text into item texts: the walk in use.
void BM_WalkLinear(benchmark::State& state) {
    const std::u16string T = nfe::det::TextoDosItens(Documento(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        int n = 0;
        for (nfe::det::TItensTexto itens(T); !itens.Atual().empty(); itens.Avancar()) ++n;
        benchmark::DoNotOptimize(n);
    }
    PorItem(state);
}
BENCHMARK(BM_WalkLinear)->Arg(1)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

// The same cut done by copying and searching the remaining text once per item.
void BM_WalkCopyPerItem(benchmark::State& state) {
    const std::u16string T0 = nfe::det::TextoDosItens(Documento(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        std::u16string T = T0;
        int n = 0;
        for (;;) {
            const auto p = T.find(u"<det nItem="), e = T.find(u"</det>");
            if (p == std::u16string::npos || e == std::u16string::npos || e < p) break;
            const std::u16string C = T.substr(p, e + 6 - p);
            T.erase(T.find(C), C.size());
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    PorItem(state);
}
BENCHMARK(BM_WalkCopyPerItem)->Arg(1)->Arg(50)->Arg(990)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
