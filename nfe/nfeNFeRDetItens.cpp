#include "nfeNFeRDetItens.h"

#include <algorithm>
#include <utility>

#include "TextSearch.h"

namespace nfe::det {

namespace {

constexpr std::u16string_view kInicioItem = u"<det nItem=";
constexpr std::u16string_view kFimItem = u"</det>";
constexpr auto npos = std::u16string_view::npos;

}  // namespace

std::u16string_view TrechoDosItens(std::u16string_view Documento) {
    const auto inicio = FindText(Documento, kInicioItem);
    const auto fim = FindText(Documento, u"<total");
    if (inicio == npos || fim == npos || fim <= inicio) return {};
    return Documento.substr(inicio, fim - inicio);
}

std::u16string SemCRLF(std::u16string_view Texto) {
    std::u16string T;
    T.reserve(Texto.size());
    for (std::size_t i = 0; i < Texto.size();) {
        const auto crlf = FindText(Texto, u"\r\n", i);
        T.append(Texto.substr(i, crlf == npos ? npos : crlf - i));
        if (crlf == npos) break;
        i = crlf + 2;
    }
    return T;
}

std::u16string TextoDosItens(std::u16string_view Documento) {
    return SemCRLF(TrechoDosItens(Documento));
}

TItensTexto::TItensTexto(std::u16string_view Texto) : texto_(Texto) {
    Localizar();
}

std::u16string_view TItensTexto::Resto() const {
    return texto_.substr(resto_);
}

std::u16string_view TItensTexto::TextoAtual() const {
    if (tamanho_ == 0) return {};
    if (inicio_ < antes_.size()) return juntado_;
    return Resto().substr(inicio_ - antes_.size(), tamanho_);
}

const std::u16string& TItensTexto::Atual() const {
    if (!atualValido_) {
        atual_.assign(TextoAtual());
        atualValido_ = true;
    }
    return atual_;
}

std::size_t TItensTexto::PosicaoAtual() const {
    if (tamanho_ == 0 || inicio_ < antes_.size()) return npos;
    return resto_ + inicio_ - antes_.size();
}

// Position of the first occurrence in antes_ followed by the rest. antes_ holds no whole
// occurrence, so one that starts in it is found in its last characters and the rest's first.
std::size_t TItensTexto::Buscar(std::u16string_view Agulha) const {
    const std::u16string_view resto = Resto();
    const std::size_t cauda = std::min(antes_.size(), Agulha.size() - 1);
    const std::size_t base = antes_.size() - cauda;
    // Mostly the blanks between items: no occurrence can start in a tail without its first
    // character.
    if (antes_.find(Agulha.front(), base) != npos) {
        const std::u16string juncao =
            antes_.substr(base) + std::u16string(resto.substr(0, Agulha.size() - 1));
        if (const auto p = juncao.find(Agulha); p != npos) return base + p;
    }
    const auto p = FindText(resto, Agulha);
    return p == npos ? npos : antes_.size() + p;
}

void TItensTexto::Localizar() {
    tamanho_ = 0;
    juntado_.clear();
    atualValido_ = false;
    const std::size_t inicio = Buscar(kInicioItem);
    const std::size_t fim = Buscar(kFimItem);
    // Without an end tag after the start tag the item text would hold no whole start tag.
    if (inicio == npos || fim == npos || fim < inicio) return;
    inicio_ = inicio;
    tamanho_ = fim + kFimItem.size() - inicio;
    if (inicio < antes_.size()) {
        juntado_ = antes_.substr(inicio);
        juntado_ += Resto().substr(0, tamanho_ - juntado_.size());
    }
}

void TItensTexto::Avancar() {
    if (tamanho_ == 0) return;
    // The text left before now ends where the current item text started: it loses the start
    // of a tag it completed, or gains the text between it and the current item.
    const std::size_t tamanhoAntes = antes_.size();
    const std::size_t fim = inicio_ + tamanho_;
    if (inicio_ < tamanhoAntes)
        antes_.resize(inicio_);
    else
        antes_.append(Resto().substr(0, inicio_ - tamanhoAntes));
    resto_ += fim - tamanhoAntes;
    Localizar();
}

}  // namespace nfe::det
