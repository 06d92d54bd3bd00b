#include "nfeNFeRDet.h"

#include <string>
#include <string_view>
#include <utility>

#include "nfeLeitor.h"
#include "nfeNFeRDetCampos.h"
#include "nfeNFeRDetPassos.h"
#include "rtl/Convert.h"

namespace nfe {

namespace {

constexpr std::u16string_view kInicioItem = u"<det nItem=";
constexpr std::u16string_view kFimItem = u"</det>";
constexpr auto npos = std::u16string_view::npos;

// The text from the first "<det nItem=" up to the first "<total", without its CR LF pairs (a
// lone CR or LF stays); empty when either is missing or they stand the wrong way round.
std::u16string TextoDosItens(std::u16string_view W) {
    const auto inicio = W.find(kInicioItem);
    const auto fim = W.find(u"<total");
    if (inicio == npos || fim == npos || fim <= inicio) return {};
    const std::u16string_view itens = W.substr(inicio, fim - inicio);
    std::u16string T;
    T.reserve(itens.size());
    for (std::size_t i = 0; i < itens.size(); ++i) {
        if (itens[i] == u'\r' && i + 1 < itens.size() && itens[i + 1] == u'\n') {
            ++i;
            continue;
        }
        T += itens[i];
    }
    return T;
}

// Walks the items text T one item text at a time: the current item text runs from the first
// "<det nItem=" of T through its first "</det>", and moving on removes it from T.
//
// T is held as the text left before the items taken so far followed by the rest of the original
// text. While an item remains, the text left before holds no whole start or end tag, so only its
// last characters, which may join with the rest into one, are kept. Each step then searches only
// the next item, and reading n items costs time linear in the text.
class TItensTexto {
  public:
    explicit TItensTexto(std::u16string Texto) : texto_(std::move(Texto)) { Localizar(); }

    // The current item text; empty when T holds no further item.
    const std::u16string& Atual() const { return atual_; }

    void Avancar() {
        const std::u16string_view resto = Resto();
        std::u16string antes =
            inicio_ < cauda_.size()
                ? cauda_.substr(0, inicio_)
                : cauda_ + std::u16string(resto.substr(0, inicio_ - cauda_.size()));
        const std::size_t fim = inicio_ + atual_.size();
        resto_ += fim - cauda_.size();
        const std::size_t manter = kInicioItem.size() - 1;
        cauda_ = antes.size() > manter ? antes.substr(antes.size() - manter) : std::move(antes);
        Localizar();
    }

  private:
    std::u16string_view Resto() const { return std::u16string_view(texto_).substr(resto_); }

    // Position of the first occurrence in the left-over tail followed by the rest.
    std::size_t Buscar(std::u16string_view agulha) const {
        const std::u16string_view resto = Resto();
        const std::u16string juncao = cauda_ + std::u16string(resto.substr(0, agulha.size() - 1));
        if (const auto p = juncao.find(agulha); p != npos) return p;
        const auto p = resto.find(agulha);
        return p == npos ? npos : cauda_.size() + p;
    }

    void Localizar() {
        atual_.clear();
        const std::size_t inicio = Buscar(kInicioItem);
        const std::size_t fim = Buscar(kFimItem);
        // Without an end tag after the start tag, the item text holds no start tag.
        if (inicio == npos || fim == npos || fim < inicio) return;
        const std::size_t tamanho = fim + kFimItem.size() - inicio;
        const std::u16string_view resto = Resto();
        if (inicio < cauda_.size()) {
            atual_ = cauda_.substr(inicio);
            atual_ += resto.substr(0, tamanho - atual_.size());
        } else {
            atual_ = resto.substr(inicio - cauda_.size(), tamanho);
        }
        inicio_ = inicio;
    }

    std::u16string texto_;
    std::size_t resto_ = 0;
    std::u16string cauda_;
    std::size_t inicio_ = 0;
    std::u16string atual_;
};

// The item number of an item text: the characters after "nItem=" and its opening quote, as many
// as the position of the first quote character of the text, cut before the first quote
// character. The strict conversion raises for anything but a whole number.
int NumeroDoItem(std::u16string_view C, char16_t Aspas) {
    const std::size_t atributo = C.find(u"nItem=");
    const std::size_t aspas = C.find(Aspas);
    const std::size_t quantos = aspas == npos ? 0 : aspas + 1;
    const std::size_t inicio = atributo + std::u16string_view(u"nItem=").size() + 1;
    std::u16string_view texto = inicio <= C.size() ? C.substr(inicio, quantos) : u"";
    texto = texto.substr(0, texto.find(Aspas));
    return rtl::StrToInt(texto);
}

void LerObservacao(TLeitor& Leitor, std::u16string_view Grupo, TobsItem& Obs) {
    if (Leitor.rExtrai(3, Grupo).empty()) return;
    Obs.xCampo = Leitor.rAtributo(u"xCampo").AsString();
    Obs.xTexto = det::LerStr(Leitor, u"xTexto");
}

// Puts the whole document text back into the tag reader, however the step ends.
class TRestauraArquivo {
  public:
    TRestauraArquivo(TLeitor& Leitor, std::u16string Arquivo)
        : leitor_(Leitor), arquivo_(std::move(Arquivo)) {}
    TRestauraArquivo(const TRestauraArquivo&) = delete;
    TRestauraArquivo& operator=(const TRestauraArquivo&) = delete;
    ~TRestauraArquivo() { leitor_.SetArquivo(std::move(arquivo_)); }
    const std::u16string& Arquivo() const { return arquivo_; }

  private:
    TLeitor& leitor_;
    std::u16string arquivo_;
};

}  // namespace

void LerDet(TLeitor& Leitor, TDetCollection& Det, double Versao, TTipoNFe tpNF, char16_t Aspas) {
    const TRestauraArquivo restaura(Leitor, Leitor.Arquivo());
    TItensTexto itens(TextoDosItens(restaura.Arquivo()));
    Det.Clear();
    while (!itens.Atual().empty()) {
        Leitor.SetArquivo(u"Item " + itens.Atual());
        const int numero = NumeroDoItem(itens.Atual(), Aspas);
        itens.Avancar();
        const std::u16string inicioTag =
            u"det nItem=" + std::u16string(1, Aspas) + rtl::IntToStr(numero) + Aspas;
        const bool achou = !Leitor.rExtrai(1, inicioTag, u"det").empty();
        TDetCollectionItem& item = Det.New();
        item.Prod.nItem = numero;
        // An item number not written as its plain decimal text (leading zeros) finds no det
        // group; reading on would search text selected for the item before.
        if (!achou) continue;
        item.infAdProd = det::LerStr(Leitor, u"infAdProd");
        det::LerProd(Leitor, item.Prod, Versao);
        det::LerImposto(Leitor, item, tpNF);
        if (!Leitor.rExtrai(2, u"obsItem").empty()) {
            LerObservacao(Leitor, u"obsCont", item.obsCont);
            LerObservacao(Leitor, u"obsFisco", item.obsFisco);
        }
    }
}

}  // namespace nfe
