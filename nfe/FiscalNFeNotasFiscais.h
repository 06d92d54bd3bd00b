#pragma once
// The collection of loaded NF-e documents, and the loading of files, streams and texts into it.
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "FiscalNFeNotaFiscal.h"

namespace nfe {

class TFiscalNFe;

class TNotasFiscais {
  public:
    // The owner is the component; without one, EFiscalNFeException.
    explicit TNotasFiscais(TFiscalNFe* AOwner);
    TNotasFiscais(const TNotasFiscais&) = delete;
    TNotasFiscais& operator=(const TNotasFiscais&) = delete;

    TFiscalNFe& FiscalNFe() const { return *FFiscalNFe; }

    int Count() const { return static_cast<int>(FItems.size()); }
    void Clear() { FItems.clear(); }
    NotaFiscal& Add();
    // Index 0 to Count, else "List index out of bounds (%d)" and nothing is added.
    NotaFiscal& Insert(int Index);
    // Index 0 to Count - 1, else "Argument out of range".
    NotaFiscal& Items(int Index) const;
    NotaFiscal& operator[](int Index) const { return Items(Index); }
    // A document cannot be assigned: after the index test, always the conversion error.
    void SetItems(int Index, const NotaFiscal* Value);
    std::u16string GetNamePath() const { return u"NotaFiscal"; }

    // Each load appends the documents its text holds and returns whether the collection holds
    // any. A reading error leaves the document that raised it in the collection and ends the
    // load. LoadFromFile names the documents it added after the file.
    bool LoadFromFile(const std::u16string& CaminhoArquivo);
    bool LoadFromStream(std::istream& AStream);
    bool LoadFromString(const std::u16string& AXMLString);

  private:
    // Cuts the narrowed text into documents and reads each one.
    bool CarregarDocumentos(std::string R);

    TFiscalNFe* FFiscalNFe;
    std::vector<std::unique_ptr<NotaFiscal>> FItems;
};

}  // namespace nfe
