#pragma once
// The parties of the invoice: issuer (emit), tax-office issue (avulsa), recipient (dest),
// pick-up and delivery places, and the parties allowed to download the XML (autXML).
#include <string>

#include "FiscalObjectList.h"
#include "nfeConversao.h"
#include "nfeConversaoNFe.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"

namespace nfe {

// The eleven fields shared by the issuer's and the recipient's address.
struct TEndereco {
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    int cMun = 0;
    std::u16string xMun;
    std::u16string UF;
    int CEP = 0;
    int cPais = 0;
    std::u16string xPais;
    std::u16string fone;

    void Assign(const TEndereco& Source) { *this = Source; }
};
using TenderEmit = TEndereco;
using TenderDest = TEndereco;

struct TEmit {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string xFant;
    TenderEmit EnderEmit;
    std::u16string IE;
    std::u16string IEST;
    std::u16string IM;
    std::u16string CNAE;
    TCRT CRT = crtRegimeNormal;

    void Assign(const TEmit& Source) { *this = Source; }
};

struct TAvulsa {
    std::u16string CNPJ;
    std::u16string xOrgao;
    std::u16string matr;
    std::u16string xAgente;
    std::u16string fone;
    std::u16string UF;
    std::u16string nDAR;
    rtl::TDateTime dEmi = 0;
    rtl::Currency vDAR;
    std::u16string repEmi;
    rtl::TDateTime dPag = 0;

    void Assign(const TAvulsa& Source) { *this = Source; }
};

struct TDest {
    std::u16string CNPJCPF;
    std::u16string idEstrangeiro;
    std::u16string xNome;
    TenderDest EnderDest;
    TindIEDest indIEDest{};
    std::u16string IE;
    std::u16string ISUF;
    std::u16string IM;
    std::u16string Email;

    void Assign(const TDest& Source) { *this = Source; }
};

// The fifteen fields shared by the pick-up and the delivery place.
struct TLocal {
    std::u16string CNPJCPF;
    std::u16string xNome;
    std::u16string xLgr;
    std::u16string nro;
    std::u16string xCpl;
    std::u16string xBairro;
    int cMun = 0;
    std::u16string xMun;
    std::u16string UF;
    int CEP = 0;
    int cPais = 0;
    std::u16string xPais;
    std::u16string fone;
    std::u16string Email;
    std::u16string IE;

    void Assign(const TLocal& Source) { *this = Source; }
};
using TRetirada = TLocal;
using TEntrega = TLocal;

struct TautXMLCollectionItem : TFiscalObject {
    std::u16string CNPJCPF;

    void Assign(const TautXMLCollectionItem& Source) { *this = Source; }
};

class TautXMLCollection : public TFiscalCollection<TautXMLCollectionItem> {};

}  // namespace nfe
