#include "NfeLoadRoad.h"

#include <array>
#include <fstream>

#include "FiscalNFe.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace fuzz {

namespace {

// The errors a document's reading may end in: its attribute checks, the conversions of its
// numbers, dates and times, and the fixed-point range.
bool ErroDeLeitura(std::string_view mensagem) {
    constexpr std::array<std::string_view, 4> exatas = {
        "Não encontrei o atributo: Id",
        "Não encontrei o atributo: versao",
        "Invalid argument to date encode",
        "Invalid argument to time encode",
    };
    constexpr std::array<std::string_view, 3> partes = {
        "' is not a valid integer value",
        "' is not a valid floating point value",
        "Variant overflow while converting variant of type (",
    };
    for (std::string_view m : exatas)
        if (mensagem == m) return true;
    for (std::string_view p : partes)
        if (mensagem.find(p) != std::string_view::npos) return true;
    return false;
}

template <class Carga>
void Verificar(const char* via, Carga&& carga) {
    nfe::TFiscalNFe componente;
    nfe::TNotasFiscais& notas = componente.NotasFiscais();
    try {
        const bool resultado = carga(notas);
        if (resultado != (notas.Count() > 0))
            throw UnexpectedOutcome(std::string(via) + ": result disagrees with the count");
        for (int i = 0; i < notas.Count(); ++i)
            if (notas.Items(i).XMLOriginal().empty())
                throw UnexpectedOutcome(std::string(via) + ": a document without its text");
    } catch (const rtl::Exception& e) {
        if (!ErroDeLeitura(e.what()))
            throw UnexpectedOutcome(std::string(via) + ": unexpected error: " + e.what());
        if (notas.Count() == 0)
            throw UnexpectedOutcome(std::string(via) + ": a reading error without its document");
    }
}

}  // namespace

void CarregarEntrada(std::string_view bytes, const std::string& ArquivoTemporario) {
    {
        std::ofstream arquivo(ArquivoTemporario, std::ios::binary | std::ios::trunc);
        arquivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        if (!arquivo) throw std::runtime_error("cannot write " + ArquivoTemporario);
    }
    const std::u16string caminho = rtl::Utf8ToUtf16(ArquivoTemporario);
    Verificar("LoadFromFile",
              [&](nfe::TNotasFiscais& notas) { return notas.LoadFromFile(caminho); });
    const std::u16string texto = rtl::Utf8ToUtf16(bytes);
    Verificar("LoadFromString",
              [&](nfe::TNotasFiscais& notas) { return notas.LoadFromString(texto); });
}

}  // namespace fuzz
