/*
 * Holds the tax groups of one invoice item as plain values. TImposto gathers one object per tax
 * kind. Each of those objects carries the fields of every variant of its group, not one type per
 * variant. Amounts and rates are rtl::Currency, codes are enumerations from the conversion
 * headers, and each class copies itself whole through Assign.
 */
#pragma once
// The taxes of an invoice item.
#include <cstdint>
#include <string>

#include "nfeCodeTable.h"
#include "nfeConversao.h"
#include "nfeConversaoNFe.h"
#include "rtl/Currency.h"

namespace nfe {

// Whether the service tax was withheld; the item's ISSQN keeps its first value, never read.
enum TindISSRet : std::uint8_t { iirSim, iirNao };

// ICMS of one item. One object serves every ICMS variant of the layout: each variant fills the
// fields it carries.
class TICMS {
  public:
    // CST and CSOSN both live on every object and both start at their zero value; nothing here
    // keeps only one of them set.
    TOrigemMercadoria orig{};
    TCSTIcms CST{};
    TCSOSNIcms CSOSN{};
    // Starts at the enumeration's zero value; no separate empty marker is set for it here, unlike
    // modBCST.
    TDeterminacaoBaseIcms modBC{};
    rtl::Currency pRedBC;
    rtl::Currency vBC;
    rtl::Currency pICMS;
    rtl::Currency vICMS;
    // Also holds kOrdinalVazio, which stands for no value.
    TDeterminacaoBaseIcmsST modBCST{};
    rtl::Currency pMVAST;
    rtl::Currency pRedBCST;
    rtl::Currency vBCST;
    rtl::Currency pICMSST;
    rtl::Currency vICMSST;
    std::u16string UFST;
    rtl::Currency pBCOp;
    rtl::Currency vBCSTRet;
    rtl::Currency vICMSSTRet;
    // Also holds kOrdinalVazio.
    TMotivoDesoneracaoICMS motDesICMS{};
    rtl::Currency pCredSN;
    rtl::Currency vCredICMSSN;
    rtl::Currency vBCSTDest;
    rtl::Currency vICMSSTDest;
    rtl::Currency vICMSDeson;
    rtl::Currency vICMSOp;
    rtl::Currency pDif;
    rtl::Currency vICMSDif;
    rtl::Currency vBCFCP;
    rtl::Currency pFCP;
    rtl::Currency vFCP;
    rtl::Currency vBCFCPST;
    rtl::Currency pFCPST;
    rtl::Currency vFCPST;
    rtl::Currency vBCFCPSTRet;
    rtl::Currency pFCPSTRet;
    rtl::Currency vFCPSTRet;
    rtl::Currency pST;
    rtl::Currency pRedBCEfet;
    rtl::Currency vBCEfet;
    rtl::Currency pICMSEfet;
    rtl::Currency vICMSEfet;
    rtl::Currency vICMSSubstituto;
    rtl::Currency vICMSSTDeson;
    // Also holds kOrdinalVazio.
    TMotivoDesoneracaoICMS motDesICMSST{};
    rtl::Currency vFCPDif;
    rtl::Currency vFCPEfet;
    rtl::Currency pFCPDif;
    rtl::Currency adRemICMS;
    rtl::Currency vICMSMono;
    rtl::Currency adRemICMSReten;
    rtl::Currency vICMSMonoReten;
    rtl::Currency vICMSMonoDif;
    rtl::Currency adRemICMSRet;
    rtl::Currency vICMSMonoRet;
    rtl::Currency qBCMono;
    rtl::Currency qBCMonoReten;
    rtl::Currency pRedAdRem;
    TmotRedAdRem motRedAdRem{};
    rtl::Currency vICMSMonoOp;
    rtl::Currency qBCMonoRet;
    // Unlike most enumerations here, starts at a named value, tieNenhum, not at the zero value.
    TIndicadorEx indDeduzDeson = tieNenhum;
    std::u16string cBenefRBC;

    // A whole-value copy of every amount, text and code above, so the target keeps nothing of its
    // own.
    void Assign(const TICMS& Source) { *this = Source; }
};

class TIPI {
  public:
    std::u16string clEnq;
    std::u16string CNPJProd;
    std::u16string cSelo;
    // The only integer field of the group; the other quantity, qUnid, is Currency.
    int qSelo = 0;
    std::u16string cEnq;
    TCstIpi CST{};
    rtl::Currency vBC;
    rtl::Currency qUnid;
    rtl::Currency vUnid;
    rtl::Currency pIPI;
    rtl::Currency vIPI;

    void Assign(const TIPI& Source) { *this = Source; }
};

// Import tax.
class TII {
  public:
    rtl::Currency vBc;
    rtl::Currency vDespAdu;
    rtl::Currency vII;
    rtl::Currency vIOF;

    void Assign(const TII& Source) { *this = Source; }
};

class TPIS {
  public:
    // Two pairs of inputs sit beside the one result vPIS: vBC with pPIS, and qBCProd with
    // vAliqProd. Both pairs exist on every object.
    TCstPis CST{};
    rtl::Currency vBC;
    rtl::Currency pPIS;
    rtl::Currency vPIS;
    rtl::Currency qBCProd;
    rtl::Currency vAliqProd;

    void Assign(const TPIS& Source) { *this = Source; }
};

class TPISST {
  public:
    rtl::Currency vBc;
    rtl::Currency pPis;
    rtl::Currency qBCProd;
    rtl::Currency vAliqProd;
    rtl::Currency vPIS;
    TIndSomaPISST indSomaPISST{};

    void Assign(const TPISST& Source) { *this = Source; }
};

class TCOFINS {
  public:
    TCstCofins CST{};
    rtl::Currency vBC;
    rtl::Currency pCOFINS;
    rtl::Currency vCOFINS;
    // Never read from the document.
    rtl::Currency vBCProd;
    rtl::Currency vAliqProd;
    rtl::Currency qBCProd;

    void Assign(const TCOFINS& Source) { *this = Source; }
};

class TCOFINSST {
  public:
    rtl::Currency vBC;
    rtl::Currency pCOFINS;
    rtl::Currency qBCProd;
    rtl::Currency vAliqProd;
    rtl::Currency vCOFINS;
    TIndSomaCOFINSST indSomaCOFINSST{};

    void Assign(const TCOFINSST& Source) { *this = Source; }
};

// Service tax of one item.
class TISSQN {
  public:
    rtl::Currency vBC;
    rtl::Currency vAliq;
    rtl::Currency vISSQN;
    int cMunFG = 0;
    std::u16string cListServ;
    TISSQNcSitTrib cSitTrib{};
    rtl::Currency vDeducao;
    rtl::Currency vOutro;
    rtl::Currency vDescIncond;
    rtl::Currency vDescCond;
    // Never read from the document.
    TindISSRet indISSRet{};
    rtl::Currency vISSRet;
    TindISS indISS{};
    std::u16string cServico;
    int cMun = 0;
    int cPais = 0;
    std::u16string nProcesso;
    TindIncentivo indIncentivo{};

    void Assign(const TISSQN& Source) { *this = Source; }
};

// ICMS shared with the destination state.
class TICMSUFDest {
  public:
    rtl::Currency vBCUFDest;
    rtl::Currency vBCFCPUFDest;
    rtl::Currency pFCPUFDest;
    rtl::Currency pICMSUFDest;
    rtl::Currency pICMSInter;
    rtl::Currency pICMSInterPart;
    rtl::Currency vFCPUFDest;
    rtl::Currency vICMSUFDest;
    rtl::Currency vICMSUFRemet;

    void Assign(const TICMSUFDest& Source) { *this = Source; }
};

// The taxes of one item.
class TImposto {
  public:
    // A single amount for the item, kept beside the groups; nothing here derives it from their
    // values.
    rtl::Currency vTotTrib;
    // Every tax group is a member value, not a pointer. Each item therefore owns its groups, and a
    // group the document lacks is still an object at its initial values, never absent.
    TICMS ICMS;
    TIPI IPI;
    TII II;
    TPIS PIS;
    TPISST PISST;
    TCOFINS COFINS;
    TCOFINSST COFINSST;
    TISSQN ISSQN;
    TICMSUFDest ICMSUFDest;

    void Assign(const TImposto& Source) { *this = Source; }
};

}  // namespace nfe
