#include "FiscalNFeNotasFiscais.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <istream>
#include <iterator>
#include <string_view>

#include "FiscalNFeExceptions.h"
#include "FiscalNFeTextoDaCarga.h"
#include "TextEncoding.h"
#include "rtl/Exceptions.h"
#include "rtl/Text.h"

namespace nfe {

namespace {

// Every byte of the file, from the first.
std::string LerBytesDoArquivo(const std::u16string& CaminhoArquivo) {
    const std::string caminho = rtl::Utf16ToUtf8(CaminhoArquivo);
    const auto falha = [&](int erro) {
        return rtl::EFOpenError("Cannot open file \"" + caminho + "\". " + std::strerror(erro));
    };
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> arquivo(std::fopen(caminho.c_str(), "rb"),
                                                            &std::fclose);
    if (!arquivo) throw falha(errno);
    std::string bytes;
    // A file of known size is read straight into its text; anything beyond that size (a file
    // that grew, or one whose size is unknown) is read in blocks.
    std::error_code erro;
    const auto tamanho = std::filesystem::file_size(caminho, erro);
    if (!erro) {
        bytes.resize(tamanho);
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), arquivo.get()));
    }
    char bloco[65536];
    size_t lidos;
    while ((lidos = std::fread(bloco, 1, sizeof bloco, arquivo.get())) > 0)
        bytes.append(bloco, lidos);
    if (std::ferror(arquivo.get())) throw falha(errno);
    return bytes;
}

// Well-formed UTF-8: no stray continuation byte, overlong form, surrogate or code point
// beyond U+10FFFF.
bool EhUTF8Valido(std::string_view bytes) {
    size_t i = 0;
    const auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    while (i < bytes.size()) {
        // Plain ASCII, eight bytes at a time.
        uint64_t oito;
        if (bytes.size() - i >= sizeof oito) {
            std::memcpy(&oito, bytes.data() + i, sizeof oito);
            if ((oito & 0x8080808080808080u) == 0) {
                i += sizeof oito;
                continue;
            }
        }
        const unsigned char b = byte(i);
        if (b < 0x80) {
            ++i;
            continue;
        }
        size_t len;
        unsigned char menor = 0x80, maior = 0xBF;  // range of the second byte
        if (b >= 0xC2 && b <= 0xDF) {
            len = 2;
        } else if (b >= 0xE0 && b <= 0xEF) {
            len = 3;
            if (b == 0xE0) menor = 0xA0;
            if (b == 0xED) maior = 0x9F;
        } else if (b >= 0xF0 && b <= 0xF4) {
            len = 4;
            if (b == 0xF0) menor = 0x90;
            if (b == 0xF4) maior = 0x8F;
        } else {
            return false;
        }
        if (bytes.size() - i < len) return false;
        if (byte(i + 1) < menor || byte(i + 1) > maior) return false;
        for (size_t k = 2; k < len; ++k)
            if ((byte(i + k) & 0xC0) != 0x80) return false;
        i += len;
    }
    return true;
}

// The first place of a closing tag at or after a position, found with the C library's search,
// which skips ahead by pairs of bytes (the C++ library's stops at every "<" of an XML text). A
// place is sought again only when the position has passed the last one found, so that a text
// of many documents is scanned once.
class ProximaTag {
  public:
    ProximaTag(std::string_view texto, std::string_view tag) : texto_(texto), tag_(tag) {}

    size_t APartirDe(size_t inicio) {
        if (!buscada_ || (pos_ != std::string_view::npos && pos_ < inicio)) {
            const void* achada =
                memmem(texto_.data() + inicio, texto_.size() - inicio, tag_.data(), tag_.size());
            pos_ =
                achada ? static_cast<const char*>(achada) - texto_.data() : std::string_view::npos;
            buscada_ = true;
        }
        return pos_;
    }

  private:
    std::string_view texto_, tag_;
    size_t pos_ = std::string_view::npos;
    bool buscada_ = false;
};

}  // namespace

TNotasFiscais::TNotasFiscais(TFiscalNFe* AOwner) : FFiscalNFe(AOwner) {
    if (!AOwner) throw EFiscalNFeException("AOwner deve ser do tipo TFiscalNFe");
}

NotaFiscal& TNotasFiscais::Add() {
    FItems.push_back(std::make_unique<NotaFiscal>());
    return *FItems.back();
}

NotaFiscal& TNotasFiscais::Insert(int Index) {
    if (Index < 0 || Index > Count()) throw rtl::EListError(Index);
    return **FItems.insert(FItems.begin() + Index, std::make_unique<NotaFiscal>());
}

NotaFiscal& TNotasFiscais::Items(int Index) const {
    if (Index < 0 || Index >= Count()) throw rtl::EArgumentOutOfRangeException();
    return *FItems[Index];
}

void TNotasFiscais::SetItems(int Index, const NotaFiscal* Value) {
    Items(Index);
    throw rtl::EConvertError(std::string("Cannot assign a ") + (Value ? "NotaFiscal" : "nil") +
                             " to a NotaFiscal");
}

bool TNotasFiscais::LoadFromFile(const std::u16string& CaminhoArquivo) {
    std::string bytes = LerBytesDoArquivo(CaminhoArquivo);
    // Only bytes that are UTF-8 may be taken for UTF-8: any other undeclared file is read in
    // the ANSI code page, so that its accented letters survive. (A declared file is read as it
    // declares, so its bytes need no check.)
    const bool inserir = !BytesTemDeclaracao(bytes) && EhUTF8Valido(bytes);
    const int k = Count();
    const bool result = CarregarDocumentos(TextoNativoDosBytes(std::move(bytes), inserir));
    if (result)
        for (int i = k; i < Count(); ++i) FItems[i]->NomeArq = CaminhoArquivo;
    return result;
}

bool TNotasFiscais::LoadFromStream(std::istream& AStream) {
    AStream.clear();
    AStream.seekg(0);
    std::string bytes{std::istreambuf_iterator<char>(AStream), std::istreambuf_iterator<char>()};
    return CarregarDocumentos(TextoNativoDosBytes(std::move(bytes), false));
}

bool TNotasFiscais::LoadFromString(const std::u16string& AXMLString) {
    return CarregarDocumentos(rtl::Utf16ToAnsi(ConverteXMLtoNativeString(AXMLString)));
}

bool TNotasFiscais::CarregarDocumentos(std::string R) {
    constexpr std::string_view FimNFe = "</NFe>", FimNfeProc = "</nfeProc>",
                               FimProcNFe = "</procNFe>";
    const std::string_view texto = R;
    ProximaTag nfe(texto, FimNFe), nfeProc(texto, FimNfeProc), procNFe(texto, FimProcNFe);
    size_t inicio = 0;
    while (nfe.APartirDe(inicio) != std::string::npos) {
        size_t fim = nfeProc.APartirDe(inicio);
        if (fim == std::string::npos) fim = procNFe.APartirDe(inicio);
        fim = fim != std::string::npos ? fim + FimNfeProc.size()
                                       : nfe.APartirDe(inicio) + FimNFe.size();
        const std::string_view peca = texto.substr(inicio, fim - inicio);
        inicio = fim;
        while (inicio < R.size() && static_cast<unsigned char>(R[inicio]) <= 32) ++inicio;
        Add().LerXMLDosBytes(peca);
    }
    return Count() > 0;
}

}  // namespace nfe
