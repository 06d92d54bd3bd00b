#include "FiscalNFeTextoDaCarga.h"

#include <algorithm>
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

// ASCII bytes appended to a text, one character each.
void AcrescentaAscii(std::u16string& texto, std::string_view ascii) {
    const size_t at = texto.size();
    texto.resize(at + ascii.size());
    std::copy(ascii.begin(), ascii.end(), texto.begin() + at);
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
    std::u16string texto(CUTF8DeclaracaoXML);
    texto.reserve(texto.size() + bytes.size() + bytes.size() / 16);
    for (size_t i = 0; i < bytes.size();) {
        const size_t j = ProximoNaoAscii(bytes, i, bytes.size());
        AcrescentaAscii(texto, bytes.substr(i, j - i));
        const size_t k = FimDaSequenciaNaoAscii(bytes, j, bytes.size());
        if (k > j)
            texto +=
                AnsiToNativeString(NativeStringToUTF8(rtl::AnsiToUtf16(bytes.substr(j, k - j))));
        i = k;
    }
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
