#include "nfeNFeRDet.h"

#include <string>
#include <string_view>
#include <utility>

#include "TextSearch.h"
#include "nfeLeitor.h"
#include "nfeNFeRDetCampos.h"
#include "nfeNFeRDetItens.h"
#include "nfeNFeRDetPassos.h"
#include "rtl/Convert.h"

namespace nfe {

namespace {

constexpr auto npos = std::u16string_view::npos;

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
    if (!Leitor.SelecionaGrupo(3, Grupo)) return;
    Obs.xCampo = Leitor.rAtributo(u"xCampo").AsString();
    Obs.xTexto = det::LerStr(Leitor, u"xTexto");
}

// Puts the whole document text back into the tag reader, however the step ends.
class TRestauraArquivo {
  public:
    explicit TRestauraArquivo(TLeitor& Leitor)
        : leitor_(Leitor), arquivo_(Leitor.ParteDoArquivo()) {}
    TRestauraArquivo(const TRestauraArquivo&) = delete;
    TRestauraArquivo& operator=(const TRestauraArquivo&) = delete;
    ~TRestauraArquivo() { leitor_.SetArquivo(arquivo_); }
    const TLeitor::TParte& Arquivo() const { return arquivo_; }

  private:
    TLeitor& leitor_;
    TLeitor::TParte arquivo_;
};

// The items text as a part of a text with a tag index: where the items are written without CR
// LF pairs it is a part of the document as it stands, sharing the document's index; otherwise
// it is the items text without them, in a text of its own with one index for all items.
TLeitor::TParte ParteDosItens(const TLeitor::TParte& Documento) {
    const std::u16string_view documento = Documento.Vista();
    const std::u16string_view trecho = det::TrechoDosItens(documento);
    if (trecho.empty()) return {Documento.Texto, Documento.Inicio, Documento.Inicio};
    if (FindChar(trecho, u'\r') == npos || FindText(trecho, u"\r\n") == npos) {
        const std::size_t inicio = Documento.Inicio + (trecho.data() - documento.data());
        return {Documento.Texto, inicio, inicio + trecho.size()};
    }
    auto texto = std::make_shared<const TaggedText>(det::SemCRLF(trecho));
    const std::size_t tamanho = texto->Text().size();
    return {std::move(texto), 0, tamanho};
}

// The item texts of the document, each given to the tag reader as its whole text: as a part of
// the items text, sharing its text and tag index, unless removing the items before joined it
// from text around them (then as a copy of its own).
class TItensDoDocumento {
  public:
    explicit TItensDoDocumento(const TLeitor::TParte& Documento)
        : itens_(ParteDosItens(Documento)), percurso_(itens_.Vista()) {}

    std::u16string_view Atual() const { return percurso_.TextoAtual(); }
    void Avancar() { percurso_.Avancar(); }

    // Makes the current item text the reader's whole text.
    void Entregar(TLeitor& Leitor) const {
        const std::size_t posicao = percurso_.PosicaoAtual();
        if (posicao == npos) {
            Leitor.SetArquivo(std::u16string(Atual()));
            return;
        }
        const std::size_t inicio = itens_.Inicio + posicao;
        Leitor.SetArquivo({itens_.Texto, inicio, inicio + Atual().size()});
    }

  private:
    const TLeitor::TParte itens_;
    det::TItensTexto percurso_;
};

}  // namespace

void LerDet(TLeitor& Leitor, TDetCollection& Det, double Versao, TTipoNFe tpNF, char16_t Aspas) {
    const TRestauraArquivo restaura(Leitor);
    TItensDoDocumento itens(restaura.Arquivo());
    Det.Clear();
    while (!itens.Atual().empty()) {
        itens.Entregar(Leitor);
        const int numero = NumeroDoItem(itens.Atual(), Aspas);
        itens.Avancar();
        const std::u16string inicioTag =
            u"det nItem=" + std::u16string(1, Aspas) + rtl::IntToStr(numero) + Aspas;
        const bool achou = Leitor.SelecionaGrupo(1, inicioTag, u"det");
        TDetCollectionItem& item = Det.New();
        item.Prod.nItem = numero;
        // An item number not written as its plain decimal text (leading zeros) finds no det
        // group; reading on would search text selected for the item before.
        if (!achou) continue;
        item.infAdProd = det::LerStr(Leitor, u"infAdProd");
        det::LerProd(Leitor, item.Prod, Versao);
        det::LerImposto(Leitor, item, tpNF);
        if (Leitor.SelecionaGrupo(2, u"obsItem")) {
            LerObservacao(Leitor, u"obsCont", item.obsCont);
            LerObservacao(Leitor, u"obsFisco", item.obsFisco);
        }
    }
}

}  // namespace nfe
