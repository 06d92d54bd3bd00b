/*
 * Holds the ide group and the documents it refers to as plain values. TIde nests the NFref
 * collection. Each NFref item carries every kind of reference side by side: keys as text (refNFe,
 * refNFeSig, refCTe) and the three structured forms TRefNF, TRefECF and TRefNFP. Every Assign is a
 * whole-value copy, so copying TIde also copies NFref through the collection's own copy
 * assignment.
 */
#pragma once
// The identification of the invoice (ide) and the documents it refers to (NFref).
#include <string>

#include "FiscalObjectList.h"
#include "nfeConversao.h"
#include "nfeConversaoNFe.h"
#include "rtl/DateTime.h"

namespace nfe {

// A referenced paper invoice (refNF).
struct TRefNF {
    int cUF = 0;
    std::u16string AAMM;
    std::u16string CNPJ;
    int modelo = 0;
    int serie = 0;
    int nNF = 0;

    void Assign(const TRefNF& Source) { *this = Source; }
};

// A referenced fiscal coupon (refECF).
struct TRefECF {
    TECFModRef modelo{};
    std::u16string nECF;
    std::u16string nCOO;

    void Assign(const TRefECF& Source) { *this = Source; }
};

// A referenced producer invoice (refNFP); its model is kept as text.
struct TRefNFP {
    int cUF = 0;
    std::u16string AAMM;
    std::u16string CNPJCPF;
    std::u16string IE;
    std::u16string modelo;
    int serie = 0;
    int nNF = 0;

    void Assign(const TRefNFP& Source) { *this = Source; }
};

// Nothing here limits an item to one kind of reference. Unused kinds keep their initial values: 0,
// empty text or the enumeration's zero value.
struct TNFrefCollectionItem : TFiscalObject {
    std::u16string refNFe;
    std::u16string refNFeSig;
    std::u16string refCTe;
    TRefNF RefNF;
    TRefECF RefECF;
    TRefNFP RefNFP;

    void Assign(const TNFrefCollectionItem& Source) { *this = Source; }
};

class TNFrefCollection : public TFiscalCollection<TNFrefCollectionItem> {};

struct TIde {
    int cUF = 0;
    int cNF = 0;
    std::u16string natOp;
    // Starts at the enumeration's zero value, while the payment items' indPag starts at ipNenhum.
    TIndicadorPagamento indPag{};
    int modelo = 0;
    int serie = 0;
    int nNF = 0;
    rtl::TDateTime dEmi = 0;
    // dSaiEnt and hSaiEnt are two separate TDateTime values, both starting at 0, not one combined
    // value.
    rtl::TDateTime dSaiEnt = 0;
    rtl::TDateTime hSaiEnt = 0;
    TTipoNFe tpNF{};
    TDestinoOperacao idDest{};
    int cMunFG = 0;
    TNFrefCollection NFref;
    TTipoImpressao tpImp{};
    TTipoEmissao tpEmis{};
    int cDV = 0;
    TTipoAmbiente tpAmb{};
    TFinalidadeNFe finNFe{};
    TConsumidorFinal indFinal{};
    TPresencaComprador indPres{};
    TindIntermed indIntermed{};
    TProcessoEmissao procEmi{};
    std::u16string verProc;
    rtl::TDateTime dhCont = 0;
    std::u16string xJust;

    void Assign(const TIde& Source) { *this = Source; }
};

}  // namespace nfe
