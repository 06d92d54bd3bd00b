#pragma once
// The invoice items of the document: one TDetCollectionItem per det element.
#include <string>

#include "FiscalObjectList.h"
#include "nfeNFeImposto.h"
#include "nfeNFeProd.h"
#include "rtl/Currency.h"

namespace nfe {

// One observation of an item (obsCont or obsFisco of obsItem).
class TobsItem {
  public:
    std::u16string xCampo;
    std::u16string xTexto;

    void Assign(const TobsItem& Source) { *this = Source; }
};

// One invoice item.
class TDetCollectionItem : public TFiscalObject {
  public:
    TProd Prod;
    TImposto Imposto;
    rtl::Currency pDevol;
    rtl::Currency vIPIDevol;
    std::u16string infAdProd;
    TobsItem obsCont;
    TobsItem obsFisco;

    void Assign(const TDetCollectionItem& Source) { *this = Source; }
};

// The items of a document; copying it copies every item into new items.
class TDetCollection : public TFiscalCollection<TDetCollectionItem> {};

}  // namespace nfe
