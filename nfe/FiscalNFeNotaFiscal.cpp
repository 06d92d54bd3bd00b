#include "FiscalNFeNotaFiscal.h"

#include "FiscalNFeTextoDaCarga.h"
#include "TextEncoding.h"
#include "TextParsing.h"
#include "rtl/Text.h"

namespace nfe {

namespace {

// The default namespace of the NF-e elements; the tag reader looks for bare tag names.
constexpr std::u16string_view AtributoNamespaceNFe =
    u" xmlns=\"http://www.portalfiscal.inf.br/nfe\"";

}  // namespace

NotaFiscal::NotaFiscal() {
    FNFe.Ide.tpNF = tnSaida;
    FNFe.Ide.indPag = ipVista;
    FNFe.Ide.verProc = u"FiscalNFe";
    FNFe.Emit.EnderEmit.xPais = u"BRASIL";
    FNFe.Emit.EnderEmit.cPais = 1058;
    FNFe.Emit.EnderEmit.nro = u"SEM NUMERO";
    FNFe.Dest.EnderDest.xPais = u"BRASIL";
    FNFe.Dest.EnderDest.cPais = 1058;
}

bool NotaFiscal::LerXML(std::u16string AXML) {
    SetXMLOriginal(AXML);
    const bool utf8 = XmlEhUTF8(AXML);
    std::string bytes = rtl::Utf16ToAnsi(AXML);
    // A large document is held several times over on its way to the reader: each form goes as
    // soon as the next one stands.
    std::u16string().swap(AXML);
    std::u16string texto = ParseText(bytes, true, utf8);
    std::string().swap(bytes);
    LerTexto(std::move(texto));
    return true;
}

bool NotaFiscal::LerXMLDosBytes(std::string_view AXML) {
    FXMLOriginal = XMLOriginalDosBytes(AXML);
    GuardarAssinado();
    LerTexto(ParseText(AXML, true, BytesDeclaramUTF8(AXML)));
    return true;
}

void NotaFiscal::SetXMLOriginal(const std::u16string& AValue) {
    FXMLOriginal = ConverteXMLtoUTF8(AValue);
    GuardarAssinado();
}

void NotaFiscal::GuardarAssinado() {
    FAssinado = XmlEstaAssinado(FXMLOriginal);
}

const std::u16string& NotaFiscal::XMLAssinado() const {
    static const std::u16string vazio;
    return FAssinado ? FXMLOriginal : vazio;
}

void NotaFiscal::LerTexto(std::u16string texto) {
    RemoverTodas(texto, AtributoNamespaceNFe);
    FNFeR.Leitor.SetArquivo(std::move(texto));
    FNFeR.LerXml();
}

}  // namespace nfe
