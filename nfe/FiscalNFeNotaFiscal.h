#pragma once
// One loaded NF-e document of the collection: the document, the reader that fills it and the
// text it was read from.
#include <string>
#include <string_view>

#include "nfeNFe.h"
#include "nfeNFeR.h"

namespace nfe {

class NotaFiscal {
  public:
    // A new document carries the presets that a reading overwrites when its group is present.
    NotaFiscal();
    NotaFiscal(const NotaFiscal&) = delete;
    NotaFiscal& operator=(const NotaFiscal&) = delete;

    TNFe& NFe() { return FNFe; }
    const TNFe& NFe() const { return FNFe; }

    // Reads the text of one document into NFe; true, or the reader's error.
    bool LerXML(std::u16string AXML);
    // LerXML of the widened bytes, for the loading: the bytes of one document of the file.
    bool LerXMLDosBytes(std::string_view AXML);

    const std::u16string& XML() const { return FXMLOriginal; }
    void SetXML(const std::u16string& AValue) { LerXML(AValue); }

    // The document as UTF-8 carried one character per byte behind a UTF-8 declaration.
    const std::u16string& XMLOriginal() const { return FXMLOriginal; }
    void SetXMLOriginal(const std::u16string& AValue);
    // XMLOriginal when the document is signed, else empty.
    const std::u16string& XMLAssinado() const;

    std::u16string Alertas;
    std::u16string ErroValidacao;
    std::u16string ErroValidacaoCompleto;
    std::u16string ErroRegrasdeNegocios;
    // The file the document was loaded from; empty for a text or a stream.
    std::u16string NomeArq;

  private:
    // Whether XMLOriginal is signed.
    void GuardarAssinado();
    // The decoded text, without the NF-e namespace attribute, read into NFe.
    void LerTexto(std::u16string texto);

    TNFe FNFe;
    TNFeR FNFeR{FNFe};
    // XMLAssinado is XMLOriginal itself when signed: a large document is not held twice.
    bool FAssinado = false;
    std::u16string FXMLOriginal;
};

}  // namespace nfe
