// The taxes of an item (imposto) and its devolution group (impostoDevol).
#include "nfeLeitor.h"
#include "nfeNFeRDetCampos.h"
#include "nfeNFeRDetPassos.h"
#include "rtl/Convert.h"

namespace nfe::det {

namespace {

// Runs with the item's ICMS group selected at level 3. Each table below is read in its given
// order. tcDe2 or tcDe4 is the read type of each field, and every value is rounded to the nearest
// ten-thousandth when stored.
void LerICMS(TLeitor& Leitor, TICMS& icms) {
    // Every tag is looked up in the whole ICMS group: the name of its inner group plays no part.
    icms.orig = LerCodigo(Leitor, u"orig", &StrToOrig);
    icms.CST = LerCodigo(Leitor, u"CST", &StrToCSTICMS);
    // CSOSN is read as an integer and then turned back into decimal text, so leading zeros are
    // dropped before conversion. For example, "0102" reaches StrToCSOSNIcms as "102".
    icms.CSOSN = Codigo(rtl::IntToStr(LerInt(Leitor, u"CSOSN")), &StrToCSOSNIcms);
    icms.modBC = LerCodigo(Leitor, u"modBC", &StrTomodBC);
    static constexpr CampoMoeda<TICMS> kBase[] = {
        {u"pRedBC", tcDe2, &TICMS::pRedBC},
        {u"vBC", tcDe2, &TICMS::vBC},
        {u"pICMS", tcDe2, &TICMS::pICMS},
        {u"vICMS", tcDe2, &TICMS::vICMS},
    };
    LerMoedas(Leitor, icms, kBase);
    icms.modBCST = LerCodigo(Leitor, u"modBCST", &StrTomodBCST);
    static constexpr CampoMoeda<TICMS> kST[] = {
        {u"pMVAST", tcDe2, &TICMS::pMVAST},   {u"pRedBCST", tcDe2, &TICMS::pRedBCST},
        {u"vBCST", tcDe2, &TICMS::vBCST},     {u"pICMSST", tcDe2, &TICMS::pICMSST},
        {u"vICMSST", tcDe2, &TICMS::vICMSST},
    };
    LerMoedas(Leitor, icms, kST);
    icms.UFST = LerStr(Leitor, u"UFST");
    static constexpr CampoMoeda<TICMS> kRetido[] = {
        {u"pBCOp", tcDe2, &TICMS::pBCOp},
        {u"vBCSTRet", tcDe2, &TICMS::vBCSTRet},
        {u"vICMSSTRet", tcDe2, &TICMS::vICMSSTRet},
    };
    LerMoedas(Leitor, icms, kRetido);
    icms.motDesICMS = LerCodigo(Leitor, u"motDesICMS", &StrTomotDesICMS);
    static constexpr CampoMoeda<TICMS> kDesoneracao[] = {
        {u"pCredSN", tcDe2, &TICMS::pCredSN},
        {u"vCredICMSSN", tcDe2, &TICMS::vCredICMSSN},
        {u"vBCSTDest", tcDe2, &TICMS::vBCSTDest},
        {u"vICMSSTDest", tcDe2, &TICMS::vICMSSTDest},
        {u"vICMSDeson", tcDe2, &TICMS::vICMSDeson},
        {u"vICMSOp", tcDe2, &TICMS::vICMSOp},
        {u"pDif", tcDe4, &TICMS::pDif},
        {u"vICMSDif", tcDe2, &TICMS::vICMSDif},
        {u"vBCFCP", tcDe2, &TICMS::vBCFCP},
        {u"pFCP", tcDe4, &TICMS::pFCP},
        {u"vFCP", tcDe2, &TICMS::vFCP},
        {u"vBCFCPST", tcDe2, &TICMS::vBCFCPST},
        {u"pFCPST", tcDe4, &TICMS::pFCPST},
        {u"vFCPST", tcDe2, &TICMS::vFCPST},
        {u"vBCFCPSTRet", tcDe2, &TICMS::vBCFCPSTRet},
        {u"pFCPSTRet", tcDe4, &TICMS::pFCPSTRet},
        {u"vFCPSTRet", tcDe2, &TICMS::vFCPSTRet},
        {u"pST", tcDe4, &TICMS::pST},
        {u"pRedBCEfet", tcDe4, &TICMS::pRedBCEfet},
        {u"vBCEfet", tcDe2, &TICMS::vBCEfet},
        {u"pICMSEfet", tcDe4, &TICMS::pICMSEfet},
        {u"vICMSEfet", tcDe2, &TICMS::vICMSEfet},
        {u"vICMSSubstituto", tcDe2, &TICMS::vICMSSubstituto},
        {u"vICMSSTDeson", tcDe2, &TICMS::vICMSSTDeson},
    };
    LerMoedas(Leitor, icms, kDesoneracao);
    icms.motDesICMSST = LerCodigo(Leitor, u"motDesICMSST", &StrTomotDesICMS);
    static constexpr CampoMoeda<TICMS> kMonofasico[] = {
        {u"vFCPDif", tcDe2, &TICMS::vFCPDif},
        {u"vFCPEfet", tcDe2, &TICMS::vFCPEfet},
        {u"pFCPDif", tcDe4, &TICMS::pFCPDif},
        {u"adRemICMS", tcDe4, &TICMS::adRemICMS},
        {u"vICMSMono", tcDe2, &TICMS::vICMSMono},
        {u"adRemICMSReten", tcDe4, &TICMS::adRemICMSReten},
        {u"vICMSMonoReten", tcDe2, &TICMS::vICMSMonoReten},
        {u"vICMSMonoDif", tcDe2, &TICMS::vICMSMonoDif},
        {u"adRemICMSRet", tcDe4, &TICMS::adRemICMSRet},
        {u"vICMSMonoRet", tcDe2, &TICMS::vICMSMonoRet},
        {u"qBCMono", tcDe4, &TICMS::qBCMono},
        {u"qBCMonoReten", tcDe4, &TICMS::qBCMonoReten},
        {u"pRedAdRem", tcDe4, &TICMS::pRedAdRem},
    };
    LerMoedas(Leitor, icms, kMonofasico);
    // motRedAdRem is read only when pRedAdRem is non-zero. Otherwise motRedAdRem keeps its
    // previous value.
    if (icms.pRedAdRem != rtl::Currency())
        icms.motRedAdRem = LerCodigo(Leitor, u"motRedAdRem", &StrTomotRedAdRem);
    icms.vICMSMonoOp = LerMoeda(Leitor, tcDe2, u"vICMSMonoOp");
    icms.qBCMonoRet = LerMoeda(Leitor, tcDe4, u"qBCMonoRet");
    const std::u16string deduz = LerStr(Leitor, u"indDeduzDeson");
    // "1" gives tieSim and "0" gives tieNao. Any other text, including an absent tag, gives
    // tieNenhum.
    icms.indDeduzDeson = deduz == u"1" ? tieSim : deduz == u"0" ? tieNao : tieNenhum;
    icms.cBenefRBC = LerStr(Leitor, u"cBenefRBC");

    // Partilha and repasse have CST codes of their own, told apart by their inner group.
    if (Leitor.SelecionaGrupo(4, u"ICMSPart")) {
        if (icms.CST == cst10)
            icms.CST = cstPart10;
        else if (icms.CST == cst90)
            icms.CST = cstPart90;
    } else if (Leitor.SelecionaGrupo(4, u"ICMSST")) {
        if (icms.CST == cst41)
            icms.CST = cstRep41;
        else if (icms.CST == cst60)
            icms.CST = cstRep60;
    }
}

// Runs with the IPI group selected at level 3. The fields before the CST are read from the whole
// IPI group.
void LerIPI(TLeitor& Leitor, TIPI& ipi, TTipoNFe tpNF) {
    ipi.clEnq = LerStr(Leitor, u"clEnq");
    ipi.CNPJProd = LerStr(Leitor, u"CNPJProd");
    ipi.cSelo = LerStr(Leitor, u"cSelo");
    ipi.qSelo = LerInt(Leitor, u"qSelo");
    ipi.cEnq = LerStr(Leitor, u"cEnq");
    // The default CST depends on the invoice direction: ipi53 for an incoming invoice (tnEntrada),
    // ipi03 otherwise. A CST from IPITrib or IPINT replaces it, and if both groups are present,
    // the one from IPINT is kept.
    ipi.CST = tpNF == tnEntrada ? ipi53 : ipi03;
    if (Leitor.SelecionaGrupo(3, u"IPITrib")) {
        ipi.CST = LerCodigo(Leitor, u"CST", &StrToCSTIPI);
        ipi.vBC = LerMoeda(Leitor, tcDe2, u"vBC");
        ipi.qUnid = LerMoeda(Leitor, tcDe4, u"qUnid");
        ipi.vUnid = LerMoeda(Leitor, tcDe4, u"vUnid");
        ipi.pIPI = LerMoeda(Leitor, tcDe2, u"pIPI");
        ipi.vIPI = LerMoeda(Leitor, tcDe2, u"vIPI");
    }
    if (Leitor.SelecionaGrupo(3, u"IPINT")) ipi.CST = LerCodigo(Leitor, u"CST", &StrToCSTIPI);
}

// Runs with the ISSQN group selected at level 3. Each tag is read from that group; money fields
// use two decimals.
void LerISSQN(TLeitor& Leitor, TISSQN& iss) {
    iss.vBC = LerMoeda(Leitor, tcDe2, u"vBC");
    iss.vAliq = LerMoeda(Leitor, tcDe2, u"vAliq");
    iss.vISSQN = LerMoeda(Leitor, tcDe2, u"vISSQN");
    iss.cMunFG = LerInt(Leitor, u"cMunFG");
    iss.cListServ = LerStr(Leitor, u"cListServ");
    iss.cSitTrib = LerCodigo(Leitor, u"cSitTrib", &StrToISSQNcSitTrib);
    iss.vDeducao = LerMoeda(Leitor, tcDe2, u"vDeducao");
    iss.vOutro = LerMoeda(Leitor, tcDe2, u"vOutro");
    iss.vDescIncond = LerMoeda(Leitor, tcDe2, u"vDescIncond");
    iss.vDescCond = LerMoeda(Leitor, tcDe2, u"vDescCond");
    iss.vISSRet = LerMoeda(Leitor, tcDe2, u"vISSRet");
    iss.indISS = LerCodigo(Leitor, u"indISS", &StrToindISS);
    iss.cServico = LerStr(Leitor, u"cServico");
    iss.cMun = LerInt(Leitor, u"cMun");
    iss.cPais = LerInt(Leitor, u"cPais");
    iss.nProcesso = LerStr(Leitor, u"nProcesso");
    iss.indIncentivo = LerCodigo(Leitor, u"indIncentivo", &StrToindIncentivo);
}

// Runs with imposto selected at level 2. Each tax group is selected at level 3 inside it, and a
// missing group leaves its member of imp untouched. Each selection replaces the previous one, so
// one group's reads never reach another group.
void LerTributos(TLeitor& Leitor, TImposto& imp, TTipoNFe tpNF) {
    if (Leitor.SelecionaGrupo(3, u"ICMS")) LerICMS(Leitor, imp.ICMS);
    if (Leitor.SelecionaGrupo(3, u"ICMSUFDest")) {
        static constexpr CampoMoeda<TICMSUFDest> kCampos[] = {
            {u"vBCUFDest", tcDe2, &TICMSUFDest::vBCUFDest},
            {u"vBCFCPUFDest", tcDe2, &TICMSUFDest::vBCFCPUFDest},
            {u"pFCPUFDest", tcDe2, &TICMSUFDest::pFCPUFDest},
            {u"pICMSUFDest", tcDe2, &TICMSUFDest::pICMSUFDest},
            {u"pICMSInter", tcDe2, &TICMSUFDest::pICMSInter},
            {u"pICMSInterPart", tcDe2, &TICMSUFDest::pICMSInterPart},
            {u"vFCPUFDest", tcDe2, &TICMSUFDest::vFCPUFDest},
            {u"vICMSUFDest", tcDe2, &TICMSUFDest::vICMSUFDest},
            {u"vICMSUFRemet", tcDe2, &TICMSUFDest::vICMSUFRemet},
        };
        LerMoedas(Leitor, imp.ICMSUFDest, kCampos);
    }
    if (Leitor.SelecionaGrupo(3, u"IPI")) LerIPI(Leitor, imp.IPI, tpNF);
    if (Leitor.SelecionaGrupo(3, u"II")) {
        static constexpr CampoMoeda<TII> kCampos[] = {
            {u"vBC", tcDe2, &TII::vBc},
            {u"vDespAdu", tcDe2, &TII::vDespAdu},
            {u"vII", tcDe2, &TII::vII},
            {u"vIOF", tcDe2, &TII::vIOF},
        };
        LerMoedas(Leitor, imp.II, kCampos);
    }
    if (Leitor.SelecionaGrupo(3, u"PIS")) {
        imp.PIS.CST = LerCodigo(Leitor, u"CST", &StrToCSTPIS);
        static constexpr CampoMoeda<TPIS> kCampos[] = {
            {u"vBC", tcDe2, &TPIS::vBC},
            {u"pPIS", tcDe2, &TPIS::pPIS},
            {u"vPIS", tcDe2, &TPIS::vPIS},
            {u"qBCProd", tcDe4, &TPIS::qBCProd},
            {u"vAliqProd", tcDe4, &TPIS::vAliqProd},
        };
        LerMoedas(Leitor, imp.PIS, kCampos);
    }
    if (Leitor.SelecionaGrupo(3, u"PISST")) {
        static constexpr CampoMoeda<TPISST> kCampos[] = {
            {u"vBC", tcDe2, &TPISST::vBc},         {u"pPIS", tcDe2, &TPISST::pPis},
            {u"qBCProd", tcDe4, &TPISST::qBCProd}, {u"vAliqProd", tcDe4, &TPISST::vAliqProd},
            {u"vPIS", tcDe2, &TPISST::vPIS},
        };
        LerMoedas(Leitor, imp.PISST, kCampos);
        // indSomaPISST is read after the PISST values. It is converted from its text through
        // StrToindSomaPISST.
        imp.PISST.indSomaPISST = LerCodigo(Leitor, u"indSomaPISST", &StrToindSomaPISST);
    }
    if (Leitor.SelecionaGrupo(3, u"COFINS")) {
        imp.COFINS.CST = LerCodigo(Leitor, u"CST", &StrToCSTCOFINS);
        static constexpr CampoMoeda<TCOFINS> kCampos[] = {
            {u"vBC", tcDe2, &TCOFINS::vBC},         {u"pCOFINS", tcDe2, &TCOFINS::pCOFINS},
            {u"qBCProd", tcDe4, &TCOFINS::qBCProd}, {u"vAliqProd", tcDe4, &TCOFINS::vAliqProd},
            {u"vCOFINS", tcDe2, &TCOFINS::vCOFINS},
        };
        LerMoedas(Leitor, imp.COFINS, kCampos);
    }
    if (Leitor.SelecionaGrupo(3, u"COFINSST")) {
        static constexpr CampoMoeda<TCOFINSST> kCampos[] = {
            {u"vBC", tcDe2, &TCOFINSST::vBC},         {u"pCOFINS", tcDe2, &TCOFINSST::pCOFINS},
            {u"qBCProd", tcDe4, &TCOFINSST::qBCProd}, {u"vAliqProd", tcDe4, &TCOFINSST::vAliqProd},
            {u"vCOFINS", tcDe2, &TCOFINSST::vCOFINS},
        };
        LerMoedas(Leitor, imp.COFINSST, kCampos);
        // This mirrors PISST: the indicator is read after the COFINSST values.
        imp.COFINSST.indSomaCOFINSST = LerCodigo(Leitor, u"indSomaCOFINSST", &StrToindSomaCOFINSST);
    }
    if (Leitor.SelecionaGrupo(3, u"ISSQN")) LerISSQN(Leitor, imp.ISSQN);
}

}  // namespace

void LerImposto(TLeitor& Leitor, TDetCollectionItem& Item, TTipoNFe tpNF) {
    const bool impostoPresente = Leitor.SelecionaGrupo(2, u"imposto");
    // vTotTrib is read right after the imposto selection, before any level-3 tax group is
    // selected.
    Item.Imposto.vTotTrib = LerMoeda(Leitor, tcDe2, u"vTotTrib");
    // Without imposto of its own, the tax groups would be searched in text selected earlier.
    if (impostoPresente) LerTributos(Leitor, Item.Imposto, tpNF);

    // impostoDevol is searched at level 2, like imposto. Its IPI group is then selected at level 3
    // inside it, and provides only vIPIDevol.
    if (Leitor.SelecionaGrupo(2, u"impostoDevol")) {
        Item.pDevol = LerMoeda(Leitor, tcDe2, u"pDevol");
        if (Leitor.SelecionaGrupo(3, u"IPI"))
            Item.vIPIDevol = LerMoeda(Leitor, tcDe2, u"vIPIDevol");
    }
}

}  // namespace nfe::det
