#pragma once
// The steps that read one item while the tag reader's whole text is that item's text and its
// det group is selected at level 1.
#include "nfeConversao.h"
#include "nfeNFeDet.h"

namespace nfe {
class TLeitor;
}

namespace nfe::det {

// The product with every group it carries; the layout-4 fields only from version 4.
void LerProd(TLeitor& Leitor, TProd& Prod, double Versao);

// The taxes (group imposto), then the devolution group of the item.
void LerImposto(TLeitor& Leitor, TDetCollectionItem& Item, TTipoNFe tpNF);

}  // namespace nfe::det
