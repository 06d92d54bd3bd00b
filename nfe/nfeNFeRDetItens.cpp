#include "nfeNFeRDetItens.h"

#include <algorithm>
#include <utility>

namespace nfe::det {

namespace {

constexpr std::u16string_view kInicioItem = u"<det nItem=";
constexpr std::u16string_view kFimItem = u"</det>";
constexpr auto npos = std::u16string_view::npos;

}  // namespace

std::u16string TextoDosItens(std::u16string_view Documento) {
    const auto inicio = Documento.find(kInicioItem);
    const auto fim = Documento.find(u"<total");
    if (inicio == npos || fim == npos || fim <= inicio) return {};
    const std::u16string_view itens = Documento.substr(inicio, fim - inicio);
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

TItensTexto::TItensTexto(std::u16string Texto) : texto_(std::move(Texto)) {
    Localizar();
}

std::u16string_view TItensTexto::Resto() const {
    return std::u16string_view(texto_).substr(resto_);
}

// Position of the first occurrence in antes_ followed by the rest. antes_ holds no whole
// occurrence, so one that starts in it is found in its last characters and the rest's first.
std::size_t TItensTexto::Buscar(std::u16string_view Agulha) const {
    const std::u16string_view resto = Resto();
    const std::size_t cauda = std::min(antes_.size(), Agulha.size() - 1);
    const std::size_t base = antes_.size() - cauda;
    const std::u16string juncao =
        antes_.substr(base) + std::u16string(resto.substr(0, Agulha.size() - 1));
    if (const auto p = juncao.find(Agulha); p != npos) return base + p;
    const auto p = resto.find(Agulha);
    return p == npos ? npos : antes_.size() + p;
}

void TItensTexto::Localizar() {
    atual_.clear();
    const std::size_t inicio = Buscar(kInicioItem);
    const std::size_t fim = Buscar(kFimItem);
    // Without an end tag after the start tag the item text would hold no whole start tag.
    if (inicio == npos || fim == npos || fim < inicio) return;
    const std::size_t tamanho = fim + kFimItem.size() - inicio;
    const std::u16string_view resto = Resto();
    if (inicio < antes_.size()) {
        atual_ = antes_.substr(inicio);
        atual_ += resto.substr(0, tamanho - atual_.size());
    } else {
        atual_ = resto.substr(inicio - antes_.size(), tamanho);
    }
    inicio_ = inicio;
}

void TItensTexto::Avancar() {
    if (atual_.empty()) return;
    // The text left before now ends where the current item text started: it loses the start
    // of a tag it completed, or gains the text between it and the current item.
    const std::size_t tamanhoAntes = antes_.size();
    const std::size_t fim = inicio_ + atual_.size();
    if (inicio_ < tamanhoAntes)
        antes_.resize(inicio_);
    else
        antes_.append(Resto().substr(0, inicio_ - tamanhoAntes));
    resto_ += fim - tamanhoAntes;
    Localizar();
}

}  // namespace nfe::det
