/*
 * Holds the product of one invoice item with every optional group it may carry. These are import
 * declarations with their additions, export details, batches, a vehicle, medicines, weapons, fuel,
 * extended codes and presumed credits. TProd nests all of them as member values and collections,
 * and TDICollectionItem nests its own adi collection, so a whole product tree is copied by one
 * Assign. TveicProd::CombDescricao is the only behaviour; everything else is plain data.
 */
#pragma once
// The product of an invoice item and every group a product may carry.
#include <string>

#include "FiscalObjectList.h"
#include "nfeConversao.h"
#include "nfeConversaoNFe.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"

namespace nfe {

// One addition of an import declaration.
class TAdiCollectionItem : public TFiscalObject {
  public:
    // nAdicao and nSeqAdi are plain ints starting at 0; nothing here checks their order across the
    // adi list.
    int nAdicao = 0;
    int nSeqAdi = 0;
    std::u16string cFabricante;
    rtl::Currency vDescDI;
    std::u16string nDraw;

    void Assign(const TAdiCollectionItem& Source) { *this = Source; }
};
using TAdiCollection = TFiscalCollection<TAdiCollectionItem>;

// One import declaration.
class TDICollectionItem : public TFiscalObject {
  public:
    // The declaration number is text, and its dates dDi and dDesemb are separate TDateTime values
    // starting at 0.
    std::u16string nDi;
    rtl::TDateTime dDi = 0;
    std::u16string xLocDesemb;
    std::u16string UFDesemb;
    rtl::TDateTime dDesemb = 0;
    TTipoViaTransp tpViaTransp{};
    rtl::Currency vAFRMM;
    TTipoIntermedio tpIntermedio{};
    std::u16string CNPJ;
    std::u16string UFTerceiro;
    std::u16string cExportador;
    // A collection nested inside an item of another collection; copying a TDICollectionItem copies
    // this list along with the declaration.
    TAdiCollection adi;

    void Assign(const TDICollectionItem& Source) { *this = Source; }
};
using TDICollection = TFiscalCollection<TDICollectionItem>;

// One export detail; nRE, chNFe and qExport come from its exportInd group.
class TdetExportCollectionItem : public TFiscalObject {
  public:
    std::u16string nDraw;
    std::u16string nRE;
    std::u16string chNFe;
    rtl::Currency qExport;

    void Assign(const TdetExportCollectionItem& Source) { *this = Source; }
};
using TdetExportCollection = TFiscalCollection<TdetExportCollectionItem>;

// One tracked batch.
class TRastroCollectionItem : public TFiscalObject {
  public:
    std::u16string nLote;
    rtl::Currency qLote;
    rtl::TDateTime dFab = 0;
    rtl::TDateTime dVal = 0;
    std::u16string cAgreg;

    void Assign(const TRastroCollectionItem& Source) { *this = Source; }
};
using TRastroCollection = TFiscalCollection<TRastroCollectionItem>;

// A new vehicle.
class TveicProd {
  public:
    // Many vehicle attributes are text even where they look numeric (pot, Cilin, pesoL, tpComb),
    // so CombDescricao must parse tpComb before the lookup. anoMod, anoFab, tpVeic, espVeic, lota
    // and tpRest are the int fields.
    TTipoOperacao tpOP{};
    std::u16string chassi;
    std::u16string cCor;
    std::u16string xCor;
    std::u16string pot;
    std::u16string Cilin;
    std::u16string pesoL;
    std::u16string pesoB;
    std::u16string nSerie;
    std::u16string tpComb;
    std::u16string nMotor;
    std::u16string CMT;
    std::u16string dist;
    int anoMod = 0;
    int anoFab = 0;
    std::u16string tpPint;
    int tpVeic = 0;
    int espVeic = 0;
    std::u16string VIN;
    TCondicaoVeiculo condVeic{};
    std::u16string cMod;
    std::u16string cCorDENATRAN;
    int lota = 0;
    int tpRest = 0;

    // The description of the fuel type tpComb; tpComb itself when it is no known code.
    std::u16string CombDescricao() const;

    void Assign(const TveicProd& Source) { *this = Source; }
};

// One medicine.
class TmedCollectionItem : public TFiscalObject {
  public:
    // cProdANVISA and xMotivoIsencao sit beside nLote, qLote, dFab and dVal. Those four repeat
    // fields of TRastroCollectionItem without sharing a type with it.
    std::u16string cProdANVISA;
    std::u16string xMotivoIsencao;
    std::u16string nLote;
    rtl::Currency qLote;
    rtl::TDateTime dFab = 0;
    rtl::TDateTime dVal = 0;
    rtl::Currency vPMC;

    void Assign(const TmedCollectionItem& Source) { *this = Source; }
};
using TmedCollection = TFiscalCollection<TmedCollectionItem>;

// One weapon.
class TarmaCollectionItem : public TFiscalObject {
  public:
    // tpArma starts at its enumeration's zero value; the serial numbers and the description are
    // text.
    TTipoArma tpArma{};
    std::u16string nSerie;
    std::u16string nCano;
    std::u16string descr;

    void Assign(const TarmaCollectionItem& Source) { *this = Source; }
};
using TarmaCollection = TFiscalCollection<TarmaCollectionItem>;

class TCIDE {
  public:
    rtl::Currency qBCProd;
    rtl::Currency vAliqProd;
    rtl::Currency vCIDE;

    void Assign(const TCIDE& Source) { *this = Source; }
};

class TICMSComb {
  public:
    rtl::Currency vBCICMS;
    rtl::Currency vICMS;
    rtl::Currency vBCICMSST;
    rtl::Currency vICMSST;

    void Assign(const TICMSComb& Source) { *this = Source; }
};

class TICMSInter {
  public:
    rtl::Currency vBCICMSSTDest;
    rtl::Currency vICMSSTDest;

    void Assign(const TICMSInter& Source) { *this = Source; }
};

class TICMSCons {
  public:
    rtl::Currency vBCICMSSTCons;
    rtl::Currency vICMSSTCons;
    std::u16string UFcons;

    void Assign(const TICMSCons& Source) { *this = Source; }
};

// The pump meter of a fuel sale.
class Tencerrante {
  public:
    // Three int identifiers starting at 0, plus the readings vEncIni and vEncFin as Currency.
    // Nothing here checks vEncFin against vEncIni.
    int nBico = 0;
    int nBomba = 0;
    int nTanque = 0;
    rtl::Currency vEncIni;
    rtl::Currency vEncFin;

    void Assign(const Tencerrante& Source) { *this = Source; }
};

// One fuel origin.
class TorigCombCollectionItem : public TFiscalObject {
  public:
    // indImport starts at its zero value and cUFOrig at 0. Nothing here checks that the pOrig
    // values across origComb add up to any total.
    TindImport indImport{};
    int cUFOrig = 0;
    rtl::Currency pOrig;

    void Assign(const TorigCombCollectionItem& Source) { *this = Source; }
};
using TorigCombCollection = TFiscalCollection<TorigCombCollectionItem>;

// Fuel.
class TComb {
  public:
    // cProdANP is an int, while descANP and CODIF are text. The subgroups CIDE, ICMS, ICMSInter,
    // ICMSCons and encerrante are member values, so a product without fuel still carries them at
    // their initial values.
    int cProdANP = 0;
    rtl::Currency pMixGN;
    std::u16string descANP;
    rtl::Currency pGLP;
    rtl::Currency pGNn;
    rtl::Currency pGNi;
    rtl::Currency vPart;
    std::u16string CODIF;
    rtl::Currency qTemp;
    std::u16string UFcons;
    TCIDE CIDE;
    TICMSComb ICMS;
    TICMSInter ICMSInter;
    TICMSCons ICMSCons;
    Tencerrante encerrante;
    rtl::Currency pBio;
    TorigCombCollection origComb;

    void Assign(const TComb& Source) { *this = Source; }
};

// One extended nomenclature code.
class TNVECollectionItem : public TFiscalObject {
  public:
    std::u16string NVE;

    void Assign(const TNVECollectionItem& Source) { *this = Source; }
};
using TNVECollection = TFiscalCollection<TNVECollectionItem>;

// One presumed credit; rate and value are kept unrounded.
class TCredPresumidoCollectionItem : public TFiscalObject {
  public:
    std::u16string cCredPresumido;
    double pCredPresumido = 0;
    double vCredPresumido = 0;

    void Assign(const TCredPresumidoCollectionItem& Source) { *this = Source; }
};
using TCredPresumidoCollection = TFiscalCollection<TCredPresumidoCollectionItem>;

// The product of one invoice item.
class TProd {
  public:
    std::u16string cProd;
    int nItem = 0;
    std::u16string cEAN;
    std::u16string xProd;
    std::u16string NCM;
    std::u16string EXTIPI;
    std::u16string CFOP;
    std::u16string uCom;
    rtl::Currency qCom;
    // vUnCom and vUnTrib are double, while the quantities and vProd are Currency. Nothing here
    // checks qCom times vUnCom against vProd.
    double vUnCom = 0;
    rtl::Currency vProd;
    std::u16string cEANTrib;
    std::u16string uTrib;
    rtl::Currency qTrib;
    double vUnTrib = 0;
    rtl::Currency vFrete;
    rtl::Currency vSeg;
    rtl::Currency vDesc;
    rtl::Currency vOutro;
    TIndicadorTotal IndTot{};
    TDICollection DI;
    std::u16string xPed;
    std::u16string nItemPed;
    TdetExportCollection detExport;
    TRastroCollection rastro;
    TveicProd veicProd;
    TmedCollection med;
    TarmaCollection arma;
    TComb comb;
    std::u16string nRECOPI;
    std::u16string nFCI;
    TNVECollection NVE;
    std::u16string CEST;
    // Starts at ieNenhum, not at the zero value, like indDeduzDeson in the taxes.
    TIndEscala indEscala = ieNenhum;
    std::u16string CNPJFab;
    std::u16string cBenef;
    std::u16string cBarra;
    std::u16string cBarraTrib;
    TCredPresumidoCollection CredPresumido;

    void Assign(const TProd& Source) { *this = Source; }
};

}  // namespace nfe
