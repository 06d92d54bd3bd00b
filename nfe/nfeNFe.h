#pragma once
// The in-memory NF-e document: one value that holds every part of the invoice, from the
// identification to the authorisation protocol. Copying a document copies every part and
// every collection item (no two documents share anything).
#include <string>

#include "nfeNFeCobrPag.h"
#include "nfeNFeDet.h"
#include "nfeNFeEmitDest.h"
#include "nfeNFeIde.h"
#include "nfeNFeInfAdic.h"
#include "nfeNFeSignature.h"
#include "nfeNFeTotal.h"
#include "nfeNFeTransp.h"

namespace nfe {

// The attributes of the infNFe element.
struct TInfNFe {
    std::u16string ID;  // as read: "NFe" followed by the access key
    double Versao = 0;  // layout version: 2.0, 3.1, 4.0 ...

    void Assign(const TInfNFe& Source) { *this = Source; }
};

class TNFe {
  public:
    TNFe();

    // The parts in the order the document creates them. Writing autXML, Det or pag
    // (doc.pag = other) copies the given collection into the document's own collection.
    TInfNFe infNFe;
    TIde Ide;
    TEmit Emit;
    TAvulsa Avulsa;
    TDest Dest;
    TRetirada Retirada;
    TEntrega Entrega;
    TautXMLCollection autXML;
    TDetCollection Det;
    TTotal Total;
    TCobr Cobr;
    TpagCollection pag;
    TTransp Transp;
    TinfIntermed infIntermed;
    TInfAdic InfAdic;
    TExporta exporta;
    TCompra compra;
    TCana cana;
    TinfNFeSupl infNFeSupl;
    TSignature signature;
    TProcNFe procNFe;
    TinfRespTec infRespTec;

    void Assign(const TNFe& Source) { *this = Source; }

    // Reads one document given as 8-bit text in the ANSI code page.
    void SetXMLString(const std::string& AValue);
};

}  // namespace nfe
