#pragma once
// The NF-e component: the object through which the import window loads NF-e files. It owns
// the collection of loaded documents.
#include <memory>

#include "FiscalNFeNotasFiscais.h"

namespace nfe {

class TFiscalNFe {
  public:
    TFiscalNFe();
    TFiscalNFe(const TFiscalNFe&) = delete;
    TFiscalNFe& operator=(const TFiscalNFe&) = delete;
    ~TFiscalNFe();

    TNotasFiscais& NotasFiscais() { return *FNotasFiscais; }
    const TNotasFiscais& NotasFiscais() const { return *FNotasFiscais; }

  private:
    std::unique_ptr<TNotasFiscais> FNotasFiscais;
};

}  // namespace nfe
