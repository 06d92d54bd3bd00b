/*
 * Runs one input through the NF-e loading, both from a file and from a string, and checks what the
 * loading ends in. Each load builds its own component, and Verificar judges the outcome: the
 * boolean result must agree with the document count, and every document must keep its original
 * text. An rtl::Exception passes only when ErroDeLeitura knows it and at least one document was
 * loaded. CarregarComoArquivo writes the bytes to a scratch file and removes that file on leaving.
 */
#include "NfeLoadRoad.h"

#include <array>
#include <cstdio>
#include <fstream>

#include "FiscalNFe.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace fuzz {

namespace {

// The errors a document's reading may end in: its attribute checks, and the conversions of
// its numbers, dates and times (the offending text, quoted, may hold a NUL that cuts what()).
bool ErroDeLeitura(const rtl::Exception& e) {
    // The messages are matched by prefix, because a NUL inside the quoted text cuts what() short.
    const std::string_view mensagem = e.what();
    if (dynamic_cast<const rtl::EConvertError*>(&e)) {
        constexpr std::array<std::string_view, 3> conversoes = {
            "Invalid argument to date encode",
            "Invalid argument to time encode",
            "Variant overflow while converting variant of type (",
        };
        // A message that opens with a quote comes from converting the offending text, so any such
        // text passes.
        if (mensagem.starts_with("'")) return true;
        for (std::string_view c : conversoes)
            if (mensagem.starts_with(c)) return true;
        return false;
    }
    return mensagem == "Não encontrei o atributo: Id" ||
           mensagem == "Não encontrei o atributo: versao";
}

template <class Carga>
void Verificar(const char* via, Carga&& carga) {
    nfe::TFiscalNFe componente;
    nfe::TNotasFiscais& notas = componente.NotasFiscais();
    try {
        const bool resultado = carga(notas);
        // For example, true with zero documents, or false with one, is rejected.
        if (resultado != (notas.Count() > 0))
            throw UnexpectedOutcome(std::string(via) + ": result disagrees with the count");
        for (int i = 0; i < notas.Count(); ++i)
            if (notas.Items(i).XMLOriginal().empty())
                throw UnexpectedOutcome(std::string(via) + ": a document without its text");
    } catch (const rtl::Exception& e) {
        if (!ErroDeLeitura(e))
            throw UnexpectedOutcome(std::string(via) + ": unexpected error: " + e.what());
        // A reading error must still leave the failing document counted.
        if (notas.Count() == 0)
            throw UnexpectedOutcome(std::string(via) + ": a reading error without its document");
    }
}

}  // namespace

void CarregarComoArquivo(std::string_view bytes, const std::string& ArquivoTemporario) {
    {
        std::ofstream arquivo(ArquivoTemporario, std::ios::binary | std::ios::trunc);
        arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!arquivo) throw std::runtime_error("cannot write " + ArquivoTemporario);
    }
    struct Remocao {
        const std::string& caminho;
        // Runs on every exit from the function, including an exception from Verificar.
        ~Remocao() { std::remove(caminho.c_str()); }
    } remocao{ArquivoTemporario};
    const std::u16string caminho = rtl::Utf8ToUtf16(ArquivoTemporario);
    Verificar("LoadFromFile",
              [&](nfe::TNotasFiscais& notas) { return notas.LoadFromFile(caminho); });
}

void CarregarComoTexto(std::string_view bytes) {
    const std::u16string texto = rtl::Utf8ToUtf16(bytes);
    Verificar("LoadFromString",
              [&](nfe::TNotasFiscais& notas) { return notas.LoadFromString(texto); });
}

void CarregarEntrada(std::string_view bytes, const std::string& ArquivoTemporario) {
    CarregarComoArquivo(bytes, ArquivoTemporario);
    CarregarComoTexto(bytes);
}

}  // namespace fuzz
