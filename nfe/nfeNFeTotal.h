/*
 * Plain value types hold the invoice totals. TTotal bundles the ICMS totals, the service (ISSQN)
 * totals and the withheld-tax totals, and each Assign copies by assignment. Monetary values are
 * rtl::Currency. The ISSQN group also carries a competence date and a regime code.
 */
#pragma once
// The invoice totals (total): ICMS, service (ISSQN) and withheld-tax totals.
#include "nfeConversao.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"

namespace nfe {

struct TICMSTot {
    rtl::Currency vBC, vICMS, vICMSDeson, vFCPUFDest, vICMSUFDest, vICMSUFRemet, vFCP, vBCST, vST,
        vFCPST, vFCPSTRet, vProd, vFrete, vSeg, vDesc, vII, vIPI, vIPIDevol, vPIS, vCOFINS, vOutro,
        vNF, vTotTrib, vICMSMono, vICMSMonoReten, vICMSMonoRet, qBCMono, qBCMonoReten, qBCMonoRet;

    void Assign(const TICMSTot& Source) { *this = Source; }
};

struct TISSQNtot {
    rtl::Currency vServ;
    rtl::Currency vBC;
    rtl::Currency vISS;
    rtl::Currency vPIS;
    rtl::Currency vCOFINS;
    // dCompet starts at 0, and cRegTrib is value-initialised.
    rtl::TDateTime dCompet = 0;
    rtl::Currency vDeducao;
    rtl::Currency vOutro;
    rtl::Currency vDescIncond;
    rtl::Currency vDescCond;
    rtl::Currency vISSRet;
    TRegTribISSQN cRegTrib{};

    void Assign(const TISSQNtot& Source) { *this = Source; }
};

struct TretTrib {
    rtl::Currency vRetPIS, vRetCOFINS, vRetCSLL, vBCIRRF, vIRRF, vBCRetPrev, vRetPrev;

    void Assign(const TretTrib& Source) { *this = Source; }
};

struct TTotal {
    TICMSTot ICMSTot;
    TISSQNtot ISSQNtot;
    TretTrib retTrib;

    void Assign(const TTotal& Source) { *this = Source; }
};

}  // namespace nfe
