#pragma once
// The NF-e reader: fills a document from the XML text of one NF-e, group by group.
#include "nfeLeitor.h"
#include "nfeNFe.h"

namespace nfe {

class TNFeR {
  public:
    // The document to fill stays with its owner.
    explicit TNFeR(TNFe& AOwner) : NFe(AOwner) {}

    // Reads Leitor.Arquivo() into NFe. The document is not reset: only the groups present in
    // the text are written. Returns true, or raises (rtl::Exception and its subclasses).
    bool LerXml();

    TLeitor Leitor;
    TNFe& NFe;
};

}  // namespace nfe
