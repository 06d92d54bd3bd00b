/*
 * Builds the component with an empty document collection that it owns.
 */
#include "FiscalNFe.h"

namespace nfe {

TFiscalNFe::TFiscalNFe() : FNotasFiscais(std::make_unique<TNotasFiscais>(this)) {}

TFiscalNFe::~TFiscalNFe() = default;

}  // namespace nfe
