/*
 * Holds the closing groups of an invoice as plain values, each with a whole-value Assign. The two
 * observation kinds share their xCampo and xTexto fields through TObservacao, but each has its own
 * item and collection type, so the two lists stay distinct types. TInfAdic and TCana nest
 * collections inside a value, so copying them copies those collections too.
 */
#pragma once
// The groups that close the invoice: intermediary, additional information, export, purchase,
// sugar-cane supply, technical responsible and supplementary data.
#include <string>

#include "FiscalObjectList.h"
#include "nfeConversao.h"
#include "nfeConversaoNFe.h"
#include "rtl/Currency.h"

namespace nfe {

struct TinfIntermed {
    std::u16string CNPJ;
    std::u16string idCadIntTran;

    void Assign(const TinfIntermed& Source) { *this = Source; }
};

// An observation of the taxpayer (obsCont) or for the tax office (obsFisco).
struct TObservacao {
    std::u16string xCampo;
    std::u16string xTexto;
};

// Derives from both TFiscalObject and TObservacao. The defaulted assignment used by Assign copies
// both bases, so a copy keeps xCampo and xTexto.
struct TobsContCollectionItem : TFiscalObject, TObservacao {
    void Assign(const TobsContCollectionItem& Source) { *this = Source; }
};
class TobsContCollection : public TFiscalCollection<TobsContCollectionItem> {};

struct TobsFiscoCollectionItem : TFiscalObject, TObservacao {
    void Assign(const TobsFiscoCollectionItem& Source) { *this = Source; }
};
class TobsFiscoCollection : public TFiscalCollection<TobsFiscoCollectionItem> {};

// A process number kept as text, with two coded fields that start at their enumerations' zero
// value.
struct TprocRefCollectionItem : TFiscalObject {
    std::u16string nProc;
    TIndicadorProcesso indProc{};
    TtpAto tpAto{};

    void Assign(const TprocRefCollectionItem& Source) { *this = Source; }
};
class TprocRefCollection : public TFiscalCollection<TprocRefCollectionItem> {};

// infAdFisco and infCpl are single texts, while the observations and process references are
// repeated groups; Assign copies all three collections along with the texts.
struct TInfAdic {
    std::u16string infAdFisco;
    std::u16string infCpl;
    TobsContCollection obsCont;
    TobsFiscoCollection obsFisco;
    TprocRefCollection procRef;

    void Assign(const TInfAdic& Source) { *this = Source; }
};

struct TExporta {
    std::u16string UFembarq;
    std::u16string xLocEmbarq;
    std::u16string UFSaidaPais;
    std::u16string xLocExporta;
    std::u16string xLocDespacho;

    void Assign(const TExporta& Source) { *this = Source; }
};

struct TCompra {
    std::u16string xNEmp;
    std::u16string xPed;
    std::u16string xCont;

    void Assign(const TCompra& Source) { *this = Source; }
};

struct TForDiaCollectionItem : TFiscalObject {
    int dia = 0;
    rtl::Currency qtde;

    void Assign(const TForDiaCollectionItem& Source) { *this = Source; }
};
class TForDiaCollection : public TFiscalCollection<TForDiaCollectionItem> {};

struct TDeducCollectionItem : TFiscalObject {
    std::u16string xDed;
    rtl::Currency vDed;

    void Assign(const TDeducCollectionItem& Source) { *this = Source; }
};
class TDeducCollection : public TFiscalCollection<TDeducCollectionItem> {};

// The quantities qTotMes, qTotAnt and qTotGer are doubles, while vFor, vTotDed and vLiqFor are
// Currency. Nothing here checks these totals against fordia or deduc.
struct TCana {
    std::u16string safra;
    std::u16string ref;
    TForDiaCollection fordia;
    double qTotMes = 0;
    double qTotAnt = 0;
    double qTotGer = 0;
    TDeducCollection deduc;
    rtl::Currency vFor;
    rtl::Currency vTotDed;
    rtl::Currency vLiqFor;

    void Assign(const TCana& Source) { *this = Source; }
};

// idCSRT starts at 0 and hashCSRT is empty; they are kept as read, with no check that one comes
// with the other.
struct TinfRespTec {
    std::u16string CNPJ;
    std::u16string xContato;
    std::u16string email;
    std::u16string fone;
    int idCSRT = 0;
    std::u16string hashCSRT;

    void Assign(const TinfRespTec& Source) { *this = Source; }
};

struct TinfNFeSupl {
    std::u16string qrCode;
    std::u16string urlChave;

    void Assign(const TinfNFeSupl& Source) { *this = Source; }
};

}  // namespace nfe
