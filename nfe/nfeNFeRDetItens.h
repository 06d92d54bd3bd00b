#pragma once
// Cutting the document's items text into one text per item.
#include <cstddef>
#include <string>
#include <string_view>

namespace nfe::det {

// The part of the document from the first "<det nItem=" up to the first "<total"; empty when
// either is missing or "<total" comes first.
std::u16string_view TrechoDosItens(std::u16string_view Documento);
// The text without its CR LF pairs (a lone CR or LF stays).
std::u16string SemCRLF(std::u16string_view Texto);
// The items text: TrechoDosItens without its CR LF pairs.
std::u16string TextoDosItens(std::u16string_view Documento);

// Walks the items text T one item text at a time: the current item text runs from the first
// "<det nItem=" of T through the first "</det>" of T, and moving on removes it from T. The walk
// ends when that text holds no "<det nItem=".
//
// T is held as the text left before the items taken so far followed by the untouched rest.
// While an item remains, the text left before holds no whole start or end tag (both searches
// found their first match after it), so only its last characters, which may join with the
// rest into a tag, are searched. Each step then searches only up to the next item, and walking
// n items costs time linear in the text instead of copying and searching T once per item.
class TItensTexto {
  public:
    // Texto is viewed, not copied: it must outlive the walk.
    explicit TItensTexto(std::u16string_view Texto);

    // The current item text; empty when T holds no further item.
    std::u16string_view TextoAtual() const;
    // The same as a string, made when asked.
    const std::u16string& Atual() const;
    // Where the current item text stands in Texto, when it is a part of it as it stands; npos
    // when removing the items before joined it from text around them.
    std::size_t PosicaoAtual() const;
    // Removes the current item text from T and takes the next one.
    void Avancar();

  private:
    std::u16string_view Resto() const;
    std::size_t Buscar(std::u16string_view Agulha) const;
    void Localizar();

    std::u16string_view texto_;
    std::size_t resto_ = 0;    // the rest is texto_ from here
    std::u16string antes_;     // the text left before the items taken so far
    std::size_t inicio_ = 0;   // where the current item text starts in antes_ + rest
    std::size_t tamanho_ = 0;  // the current item text's length; 0 when there is none
    std::u16string juntado_;   // the current item text when it starts in antes_
    mutable std::u16string atual_;
    mutable bool atualValido_ = false;
};

}  // namespace nfe::det
