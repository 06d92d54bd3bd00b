#include "FiscalNFeTextoDaCarga.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "TextEncoding.h"
#include "TextSearch.h"
#include "rtl/Text.h"

namespace nfe {

namespace {

constexpr size_t npos = std::string_view::npos;

// Widening maps every byte from 0x80 on to a character from 0x80 on, and each ASCII byte to
// itself: the routines below convert the runs of other bytes and keep the ASCII between them.

// Where the run of bytes from 0x80 on that starts at i ends (at most at fim).
size_t FimDaSequenciaNaoAscii(std::string_view bytes, size_t i, size_t fim) {
    while (i < fim && static_cast<uint8_t>(bytes[i]) >= 0x80) ++i;
    return i;
}

// Where the next byte from 0x80 on stands (at most fim).
size_t ProximoNaoAscii(std::string_view bytes, size_t i, size_t fim) {
    return std::min(FindNonAsciiOr(bytes.substr(0, fim), '\x80', i), fim);
}

// The bytes [de, ate) decoded as UTF-8 and narrowed, written over the text from w on. Each
// character takes at least one byte and narrows to one (a surrogate pair to one "?"), so the
// writing never overtakes the reading.
void AnsiDoUTF8NoLugar(std::string& texto, size_t de, size_t ate, size_t& w) {
    const std::string_view bytes(texto);
    for (size_t i = de; i < ate;) {
        const size_t j = ProximoNaoAscii(bytes, i, ate);
        if (w != i) std::memmove(texto.data() + w, texto.data() + i, j - i);
        w += j - i;
        const size_t k = FimDaSequenciaNaoAscii(bytes, j, ate);
        if (k > j) {
            const std::string ansi = rtl::Utf16ToAnsi(rtl::Utf8ToUtf16(bytes.substr(j, k - j)));
            std::memcpy(texto.data() + w, ansi.data(), ansi.size());
            w += ansi.size();
        }
        i = k;
    }
}

// The first "<?" and the first "?>" after it, as ObtemDeclaracaoXML finds them in the widened
// bytes; fim is npos when there is no declaration.
struct Declaracao {
    size_t inicio = 0, fim = npos;
};

Declaracao DeclaracaoDosBytes(std::string_view bytes) {
    const size_t inicio = bytes.find("<?");
    if (inicio == npos) return {};
    const size_t fecho = bytes.find("?>", inicio + 2);
    if (fecho == npos) return {};
    return {inicio, fecho + 2};
}

// What a byte from 0x80 on becomes in ConverteXMLtoUTF8 of widened bytes: the UTF-8 bytes of
// its character, one character each. Every character of the code page lies outside the
// surrogates, so each byte converts on its own.
struct UTF8DoByte {
    std::array<char16_t, 3> caracteres;
    size_t tamanho;
};

const std::array<UTF8DoByte, 128>& TabelaUTF8DosBytes() {
    static const std::array<UTF8DoByte, 128> tabela = [] {
        std::array<UTF8DoByte, 128> t{};
        for (size_t b = 0; b < t.size(); ++b) {
            const std::u16string utf8 = AnsiToNativeString(
                NativeStringToUTF8(rtl::AnsiToUtf16(std::string(1, static_cast<char>(0x80 + b)))));
            std::copy(utf8.begin(), utf8.end(), t[b].caracteres.begin());
            t[b].tamanho = utf8.size();
        }
        return t;
    }();
    return tabela;
}

}  // namespace

std::string TextoNativoDosBytes(std::string bytes, bool inserirDeclaracaoUTF8) {
    const Declaracao declaracao = DeclaracaoDosBytes(bytes);
    const bool semDeclaracao = declaracao.fim == npos;
    // An inserted declaration declares UTF-8 and is the one the decoding removes again.
    if (!(inserirDeclaracaoUTF8 && semDeclaracao) && !BytesDeclaramUTF8(bytes))
        return bytes;  // narrowing the widened bytes gives them back
    size_t w = 0;
    if (semDeclaracao) {
        AnsiDoUTF8NoLugar(bytes, 0, bytes.size(), w);
    } else {
        // Each side is decoded on its own, as it is in the text before the declaration goes.
        AnsiDoUTF8NoLugar(bytes, 0, declaracao.inicio, w);
        AnsiDoUTF8NoLugar(bytes, declaracao.fim, bytes.size(), w);
    }
    bytes.resize(w);
    return bytes;
}

bool BytesTemDeclaracao(std::string_view bytes) {
    return DeclaracaoDosBytes(bytes).fim != npos;
}

bool BytesDeclaramUTF8(std::string_view bytes) {
    return XmlEhUTF8(rtl::AnsiToUtf16(bytes.substr(0, 50)));
}

std::u16string XMLOriginalDosBytes(std::string_view bytes) {
    if (BytesDeclaramUTF8(bytes)) return rtl::AnsiToUtf16(bytes);
    const auto& tabela = TabelaUTF8DosBytes();
    const size_t n = bytes.size();
    // A byte gives at most three characters: the text grows, seldom, when what is left of the
    // bytes might not fit, and is cut to what was written at the end.
    std::u16string texto(CUTF8DeclaracaoXML);
    size_t w = texto.size();
    texto.resize(w + n + n / 8 + 2);
    const auto garantir = [&](size_t i) {
        if (w + (n - i) + 2 > texto.size()) texto.resize(w + (n - i) + 2 + (n - i) / 8);
    };
    for (size_t i = 0; i < n;) {
        garantir(i);
        const size_t j = ProximoNaoAscii(bytes, i, n);
        std::copy(bytes.begin() + i, bytes.begin() + j, texto.begin() + w);
        w += j - i;
        for (i = j; i < n && static_cast<uint8_t>(bytes[i]) >= 0x80; ++i) {
            garantir(i);
            const UTF8DoByte& utf8 = tabela[static_cast<uint8_t>(bytes[i]) - 0x80];
            std::copy_n(utf8.caracteres.begin(), utf8.tamanho, texto.begin() + w);
            w += utf8.tamanho;
        }
    }
    texto.resize(w);
    return texto;
}

void RemoverTodas(std::u16string& texto, std::u16string_view padrao) {
    if (padrao.empty()) return;
    size_t at = FindText(texto, padrao);
    if (at == npos) return;
    size_t w = at;
    // What follows each match moves down over it; the search reads only beyond the writing.
    while (at != npos) {
        const size_t de = at + padrao.size();
        const size_t proximo = FindText(texto, padrao, de);
        const size_t ate = proximo == npos ? texto.size() : proximo;
        std::copy(texto.begin() + de, texto.begin() + ate, texto.begin() + w);
        w += ate - de;
        at = proximo;
    }
    texto.resize(w);
}

}  // namespace nfe
