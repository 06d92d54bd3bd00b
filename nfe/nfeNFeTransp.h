/*
 * Value types describe the transport group of the invoice. TTransp holds the freight mode, the
 * carrier, the withheld ICMS, the towing vehicle and two fiscal collections: trailers and volumes.
 * Each volume owns its own seal collection. TVeiculo is a shared base, so one reading step fills
 * both the towing vehicle and each trailer item. Assign copies by plain assignment.
 */
#pragma once
// The transport of the goods (transp): carrier, withheld ICMS, vehicles, volumes and seals.
#include <string>

#include "FiscalObjectList.h"
#include "nfeConversaoNFe.h"
#include "rtl/Currency.h"

namespace nfe {

struct TTransporta {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string IE;
    std::u16string xEnder;
    std::u16string xMun;
    std::u16string UF;

    void Assign(const TTransporta& Source) { *this = Source; }
};

struct TretTransp {
    rtl::Currency vServ;
    rtl::Currency vBCRet;
    rtl::Currency pICMSRet;
    rtl::Currency vICMSRet;
    std::u16string CFOP;
    // cMunFG stays 0 until it is read. It holds the municipality as an integer, not as text.
    int cMunFG = 0;

    void Assign(const TretTransp& Source) { *this = Source; }
};

// A vehicle: the towing one (veicTransp) or a trailer (reboque).
struct TVeiculo {
    std::u16string placa;
    std::u16string UF;
    std::u16string RNTC;
};

struct TveicTransp : TVeiculo {
    void Assign(const TveicTransp& Source) { *this = Source; }
};

// Like the other collection items it derives from TFiscalObject, and the TVeiculo base gives it
// the vehicle fields.
struct TreboqueCollectionItem : TFiscalObject, TVeiculo {
    void Assign(const TreboqueCollectionItem& Source) { *this = Source; }
};

class TreboqueCollection : public TFiscalCollection<TreboqueCollectionItem> {};

struct TLacresCollectionItem : TFiscalObject {
    std::u16string nLacre;

    void Assign(const TLacresCollectionItem& Source) { *this = Source; }
};

class TLacresCollection : public TFiscalCollection<TLacresCollectionItem> {};

struct TVolCollectionItem : TFiscalObject {
    int qVol = 0;
    std::u16string esp;
    std::u16string marca;
    std::u16string nVol;
    rtl::Currency pesoL;
    rtl::Currency pesoB;
    TLacresCollection Lacres;

    void Assign(const TVolCollectionItem& Source) { *this = Source; }
};

class TVolCollection : public TFiscalCollection<TVolCollectionItem> {};

struct TTransp {
    // modFrete is value-initialised, so it holds the enumeration's zero value until it is read.
    TModalidadeFrete modFrete{};
    TTransporta Transporta;
    TretTransp retTransp;
    TveicTransp veicTransp;
    TVolCollection Vol;
    TreboqueCollection Reboque;
    std::u16string vagao;
    std::u16string balsa;

    void Assign(const TTransp& Source) { *this = Source; }
};

}  // namespace nfe
