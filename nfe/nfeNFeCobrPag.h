/*
 * Holds the billing group and the payment list as plain values. TCobr pairs one TFat with a
 * collection of TDupCollectionItem, and each struct copies itself whole through Assign.
 * TpagCollection is the collection that adds a field of its own, so its Assign copies that field
 * itself.
 */
#pragma once
// The billing (cobr: invoice and instalments) and the payments (pag / detPag).
#include <string>

#include "FiscalObjectList.h"
#include "nfeConversao.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"

namespace nfe {

struct TFat {
    std::u16string nFat;
    rtl::Currency vOrig;
    rtl::Currency vDesc;
    rtl::Currency vLiq;

    void Assign(const TFat& Source) { *this = Source; }
};

struct TDupCollectionItem : TFiscalObject {
    std::u16string nDup;
    rtl::TDateTime dVenc = 0;
    rtl::Currency vDup;

    void Assign(const TDupCollectionItem& Source) { *this = Source; }
};

class TDupCollection : public TFiscalCollection<TDupCollectionItem> {};

struct TCobr {
    TFat Fat;
    TDupCollection Dup;

    void Assign(const TCobr& Source) { *this = Source; }
};

// tBand, cAut and the CNPJ fields are present on every item whatever tPag holds; tBand is the only
// one given an explicit empty marker.
struct TpagCollectionItem : TFiscalObject {
    TFormaPagamento tPag{};
    std::u16string xPag;
    rtl::Currency vPag;
    TtpIntegra tpIntegra{};
    std::u16string CNPJ;
    TBandeiraCartao tBand = static_cast<TBandeiraCartao>(kOrdinalVazio);  // no card brand
    std::u16string cAut;
    // Starts at ipNenhum, while TIde::indPag starts at its enumeration's zero value.
    TIndicadorPagamento indPag = ipNenhum;
    rtl::TDateTime dPag = 0;
    std::u16string CNPJPag;
    std::u16string UFPag;
    std::u16string CNPJReceb;
    std::u16string idTermPag;

    void Assign(const TpagCollectionItem& Source) { *this = Source; }
};

// The one collection with a field of its own: the change given (vTroco).
class TpagCollection : public TFiscalCollection<TpagCollectionItem> {
  public:
    rtl::Currency vTroco;

    // vTroco is a member of this derived class, which the base template over the item type cannot
    // reach, so it is copied here. Without this line the target would keep its own change amount.
    void Assign(const TpagCollection& Source) {
        vTroco = Source.vTroco;
        TFiscalCollection::Assign(Source);
    }
};

}  // namespace nfe
