// Reading every field of a 1,000-group text the way the NF-e reader does: extract each group,
// then read its fields; and the same fields read from one large group, where the upper-cased
// group must be made once, not once per field.
#include <benchmark/benchmark.h>

#include <string>

#include "TextParsing.h"
#include "nfeLeitor.h"

namespace {

std::u16string Number(int n) {
    const std::string s = std::to_string(n);
    return std::u16string(s.begin(), s.end());
}

std::u16string Group(int n) {
    const std::u16string i = Number(n);
    return u"<det nItem=\"" + i + u"\"><prod><cProd>P" + i + u"</cProd><cEAN>789" + i +
           u"</cEAN><xProd>Produto &amp; pe&#xE7;a " + i +
           u"</xProd><NCM>84713012</NCM>"
           u"<CFOP>5102</CFOP><uCom>UN</uCom><qCom>" +
           i +
           u".0000</qCom><vUnCom>12.3456789012"
           u"</vUnCom><vProd>" +
           i +
           u"2.50</vProd><dVenc>2024-06-30</dVenc>"
           u"<dhSaiEnt>2024-06-30T10:15:20-03:00</dhSaiEnt></prod></det>";
}

std::u16string Document(int groups) {
    std::u16string text = u"<NFe><infNFe versao=\"4.00\" Id=\"NFe35\">";
    for (int n = 1; n <= groups; ++n) text += Group(n);
    return text + u"</infNFe></NFe>";
}

double ReadFields(nfe::TLeitor& l) {
    double sum = 0;
    sum += l.rCampo(nfe::tcStr, u"cProd").AsString().size();
    sum += l.rCampo(nfe::tcStr, u"cEAN").AsString().size();
    sum += l.rCampo(nfe::tcStr, u"xProd").AsString().size();
    sum += l.rCampo(nfe::tcStr, u"NCM").AsString().size();
    sum += l.rCampo(nfe::tcInt, u"CFOP").AsInteger();
    sum += l.rCampo(nfe::tcStr, u"uCom").AsString().size();
    sum += l.rCampo(nfe::tcDe4, u"qCom").AsCurrency().ToDouble();
    sum += l.rCampo(nfe::tcDe10, u"vUnCom").AsDouble();
    sum += l.rCampo(nfe::tcDe2, u"vProd").AsCurrency().ToDouble();
    sum += l.rCampo(nfe::tcDat, u"dVenc").AsDateTime();
    sum += l.rCampo(nfe::tcDatHor, u"dhSaiEnt").AsDateTime();
    return sum;
}

void BM_ReadEveryGroup(benchmark::State& state) {
    const int groups = static_cast<int>(state.range(0));
    nfe::TLeitor l;
    l.SetArquivo(Document(groups));
    for (auto _ : state) {
        double sum = 0;
        l.rExtrai(1, u"infNFe");
        for (int n = 1; n <= groups; ++n) {
            l.rExtrai(2, u"det nItem=\"" + Number(n) + u"\"", u"det", n);
            l.rExtrai(3, u"prod");
            sum += ReadFields(l);
        }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * groups * 11);
}
BENCHMARK(BM_ReadEveryGroup)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// Fields of the first group read from the whole document as the current group.
void BM_ReadFromOneLargeGroup(benchmark::State& state) {
    nfe::TLeitor l;
    l.SetArquivo(Document(static_cast<int>(state.range(0))));
    l.SetGrupo(l.Arquivo());
    for (auto _ : state) benchmark::DoNotOptimize(ReadFields(l));
    state.SetItemsProcessed(state.iterations() * 11);
}
BENCHMARK(BM_ReadFromOneLargeGroup)->Arg(1000)->Unit(benchmark::kMicrosecond);

// Level-1 groups the document lacks, sought in its whole text as the group steps do: each is
// answered from the tag index, not by a scan of the text.
void BM_AbsentGroups(benchmark::State& state) {
    nfe::TLeitor l;
    l.SetArquivo(Document(static_cast<int>(state.range(0))));
    const std::u16string_view absent[] = {u"avulsa",  u"retirada", u"entrega", u"autXML",
                                          u"exporta", u"compra",   u"cana",    u"infRespTec"};
    for (auto _ : state) {
        size_t found = 0;
        for (const auto tag : absent) found += l.rExtrai(1, tag).size();
        benchmark::DoNotOptimize(found);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(std::size(absent)));
}
BENCHMARK(BM_AbsentGroups)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_ParseText(benchmark::State& state) {
    std::string bytes;
    for (const char16_t c : Document(static_cast<int>(state.range(0))))
        bytes.push_back(static_cast<char>(c));
    for (auto _ : state) benchmark::DoNotOptimize(nfe::ParseText(bytes, true, true));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}
BENCHMARK(BM_ParseText)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
