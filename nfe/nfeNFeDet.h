#pragma once
// The invoice items of the document: one TDetCollectionItem per det element.
#include "FiscalObjectList.h"

namespace nfe {

class TDetCollectionItem : public TFiscalObject {
public:
    void Assign(const TDetCollectionItem& Source) { *this = Source; }
};

class TDetCollection : public TFiscalCollection<TDetCollectionItem> {};

}  // namespace nfe
