// Reading steps of the totals, the transport, the billing and the payments.
#include "nfeNFeRCampo.h"
#include "nfeNFeRGrupos.h"
#include "rtl/Convert.h"

namespace nfe {

namespace {

// The caller has already selected ISSQNtot. The first five values exist in every version, and the
// rest only from version 3.
void LerISSQNtot(TLeitor& Leitor, TISSQNtot& Iss, double Versao) {
    LerValores<TISSQNtot>(Leitor, Iss,
                          {{u"vServ", &TISSQNtot::vServ},
                           {u"vBC", &TISSQNtot::vBC},
                           {u"vISS", &TISSQNtot::vISS},
                           {u"vPIS", &TISSQNtot::vPIS},
                           {u"vCOFINS", &TISSQNtot::vCOFINS}});
    // For example, with Versao 2.0 only vServ through vCOFINS are read. dCompet, the later values
    // and cRegTrib keep what they held.
    if (Versao < 3) return;
    Iss.dCompet = LerData(Leitor, u"dCompet");
    LerValores<TISSQNtot>(Leitor, Iss,
                          {{u"vDeducao", &TISSQNtot::vDeducao},
                           {u"vOutro", &TISSQNtot::vOutro},
                           {u"vDescIncond", &TISSQNtot::vDescIncond},
                           {u"vDescCond", &TISSQNtot::vDescCond},
                           {u"vISSRet", &TISSQNtot::vISSRet}});
    // cRegTrib is read as text first, so an empty result can be told apart from a code.
    const std::u16string regime = LerTexto(Leitor, u"cRegTrib");
    // The default is RTISSNenhum, so an empty or absent cRegTrib leaves that value in place.
    Iss.cRegTrib = RTISSNenhum;
    if (!regime.empty()) {
        bool ok = false;
        // A non-empty code goes through StrToRegTribISSQN, and its result is stored as returned.
        Iss.cRegTrib = StrToRegTribISSQN(ok, regime);
    }
}

// The fields are read from whatever group is currently selected. This one step serves veicTransp
// and each reboque item, which both derive from TVeiculo.
void LerVeiculo(TLeitor& Leitor, TVeiculo& Veiculo) {
    Veiculo.placa = LerTexto(Leitor, u"placa");
    Veiculo.UF = LerTexto(Leitor, u"UF");
    Veiculo.RNTC = LerTexto(Leitor, u"RNTC");
}

// Reads one vol occurrence. The seals are its level-3 lacres occurrences, each giving one nLacre.
void LerVol(TLeitor& Leitor, TVolCollectionItem& Vol) {
    Vol.qVol = LerInteiro(Leitor, u"qVol");
    Vol.esp = LerTexto(Leitor, u"esp");
    Vol.marca = LerTexto(Leitor, u"marca");
    Vol.nVol = LerTexto(Leitor, u"nVol");
    // The weights keep three decimals (tcDe3).
    Vol.pesoL = LerValor(Leitor, u"pesoL", tcDe3);
    Vol.pesoB = LerValor(Leitor, u"pesoB", tcDe3);
    LerRepetido(Leitor, 3, u"lacres", Vol.Lacres,
                [&](TLacresCollectionItem& Lacre) { Lacre.nLacre = LerTexto(Leitor, u"nLacre"); });
}

// Reads one payment occurrence. The card data sits in a level-2 card subgroup.
void LerPagamento(TLeitor& Leitor, TpagCollectionItem& Pag) {
    Pag.indPag = LerCodigo(Leitor, u"indPag", StrToIndpag);
    Pag.tPag = LerCodigo(Leitor, u"tPag", StrToFormaPagamento);
    Pag.xPag = LerTexto(Leitor, u"xPag");
    Pag.vPag = LerValor(Leitor, u"vPag");
    Pag.dPag = LerData(Leitor, u"dPag");
    Pag.CNPJPag = LerTexto(Leitor, u"CNPJPag");
    Pag.UFPag = LerTexto(Leitor, u"UFPag");
    // Without card the step ends here, and the card fields of Pag keep their values.
    if (!Leitor.SelecionaGrupo(2, u"card")) return;
    Pag.tpIntegra = LerCodigo(Leitor, u"tpIntegra", StrTotpIntegra);
    Pag.CNPJ = LerTexto(Leitor, u"CNPJ");
    Pag.tBand = LerCodigo(Leitor, u"tBand", StrToBandeiraCartao);
    Pag.cAut = LerTexto(Leitor, u"cAut");
    Pag.CNPJReceb = LerTexto(Leitor, u"CNPJReceb");
    Pag.idTermPag = LerTexto(Leitor, u"idTermPag");
}

}  // namespace

void LerTotal(TLeitor& Leitor, TTotal& Total, double Versao) {
    // Without total nothing is read. Otherwise ICMSTot, ISSQNtot and retTrib are each read only
    // when their level-2 group is found.
    if (!Leitor.SelecionaGrupo(1, u"total")) return;
    if (Leitor.SelecionaGrupo(2, u"ICMSTot")) {
        using T = TICMSTot;
        // All 29 members, including the qBCMono quantities, go through LerValores at its default
        // precision.
        LerValores<T>(Leitor, Total.ICMSTot,
                      {{u"vBC", &T::vBC},
                       {u"vICMS", &T::vICMS},
                       {u"vICMSDeson", &T::vICMSDeson},
                       {u"vFCPUFDest", &T::vFCPUFDest},
                       {u"vICMSUFDest", &T::vICMSUFDest},
                       {u"vICMSUFRemet", &T::vICMSUFRemet},
                       {u"vFCP", &T::vFCP},
                       {u"vBCST", &T::vBCST},
                       {u"vST", &T::vST},
                       {u"vFCPST", &T::vFCPST},
                       {u"vFCPSTRet", &T::vFCPSTRet},
                       {u"vProd", &T::vProd},
                       {u"vFrete", &T::vFrete},
                       {u"vSeg", &T::vSeg},
                       {u"vDesc", &T::vDesc},
                       {u"vII", &T::vII},
                       {u"vIPI", &T::vIPI},
                       {u"vIPIDevol", &T::vIPIDevol},
                       {u"vPIS", &T::vPIS},
                       {u"vCOFINS", &T::vCOFINS},
                       {u"vOutro", &T::vOutro},
                       {u"vNF", &T::vNF},
                       {u"vTotTrib", &T::vTotTrib},
                       {u"vICMSMono", &T::vICMSMono},
                       {u"vICMSMonoReten", &T::vICMSMonoReten},
                       {u"vICMSMonoRet", &T::vICMSMonoRet},
                       {u"qBCMono", &T::qBCMono},
                       {u"qBCMonoReten", &T::qBCMonoReten},
                       {u"qBCMonoRet", &T::qBCMonoRet}});
    }
    // Versao is passed on because ISSQNtot has fields that exist only from version 3.
    if (Leitor.SelecionaGrupo(2, u"ISSQNtot")) LerISSQNtot(Leitor, Total.ISSQNtot, Versao);
    if (Leitor.SelecionaGrupo(2, u"retTrib")) {
        using T = TretTrib;
        LerValores<T>(Leitor, Total.retTrib,
                      {{u"vRetPIS", &T::vRetPIS},
                       {u"vRetCOFINS", &T::vRetCOFINS},
                       {u"vRetCSLL", &T::vRetCSLL},
                       {u"vBCIRRF", &T::vBCIRRF},
                       {u"vIRRF", &T::vIRRF},
                       {u"vBCRetPrev", &T::vBCRetPrev},
                       {u"vRetPrev", &T::vRetPrev}});
    }
}

void LerTransp(TLeitor& Leitor, TTransp& Transp) {
    // Without transp nothing is read. modFrete, vagao and balsa sit directly in transp, and the
    // rest comes from optional subgroups.
    if (!Leitor.SelecionaGrupo(1, u"transp")) return;
    Transp.modFrete = LerCodigo(Leitor, u"modFrete", StrTomodFrete);
    Transp.vagao = LerTexto(Leitor, u"vagao");
    Transp.balsa = LerTexto(Leitor, u"balsa");
    if (Leitor.SelecionaGrupo(2, u"transporta")) {
        TTransporta& t = Transp.Transporta;
        // The carrier's document number comes from rCampoCNPJCPF instead of a named tag.
        t.CNPJCPF = Leitor.rCampoCNPJCPF();
        LerTextos<TTransporta>(Leitor, t,
                               {{u"xNome", &TTransporta::xNome},
                                {u"IE", &TTransporta::IE},
                                {u"xEnder", &TTransporta::xEnder},
                                {u"xMun", &TTransporta::xMun},
                                {u"UF", &TTransporta::UF}});
    }
    if (Leitor.SelecionaGrupo(2, u"retTransp")) {
        TretTransp& r = Transp.retTransp;
        LerValores<TretTransp>(Leitor, r,
                               {{u"vServ", &TretTransp::vServ},
                                {u"vBCRet", &TretTransp::vBCRet},
                                {u"pICMSRet", &TretTransp::pICMSRet},
                                {u"vICMSRet", &TretTransp::vICMSRet}});
        // CFOP is read with the tcEsp format.
        r.CFOP = LerTexto(Leitor, u"CFOP", tcEsp);
        // Strict: a withheld-tax municipality must be a whole number.
        r.cMunFG = rtl::StrToInt(LerTexto(Leitor, u"cMunFG"));
    }
    if (Leitor.SelecionaGrupo(2, u"veicTransp")) LerVeiculo(Leitor, Transp.veicTransp);
    // Each reboque and each vol occurrence at level 2 adds one item. A trailer reuses LerVeiculo
    // through its TVeiculo base.
    LerRepetido(Leitor, 2, u"reboque", Transp.Reboque,
                [&](TreboqueCollectionItem& Reboque) { LerVeiculo(Leitor, Reboque); });
    LerRepetido(Leitor, 2, u"vol", Transp.Vol,
                [&](TVolCollectionItem& Vol) { LerVol(Leitor, Vol); });
}

void LerCobr(TLeitor& Leitor, TCobr& Cobr) {
    // Without cobr, neither the invoice (fat) nor the installments (dup) are read.
    if (!Leitor.SelecionaGrupo(1, u"cobr")) return;
    // fat and dup are searched in the whole text, not only inside cobr.
    if (Leitor.SelecionaGrupo(1, u"fat")) {
        Cobr.Fat.nFat = LerTexto(Leitor, u"nFat");
        LerValores<TFat>(
            Leitor, Cobr.Fat,
            {{u"vOrig", &TFat::vOrig}, {u"vDesc", &TFat::vDesc}, {u"vLiq", &TFat::vLiq}});
    }
    // dup is looked up at level 1, like fat, so each dup occurrence in the text adds one
    // installment.
    LerRepetido(Leitor, 1, u"dup", Cobr.Dup, [&](TDupCollectionItem& Dup) {
        Dup.nDup = LerTexto(Leitor, u"nDup");
        Dup.dVenc = LerData(Leitor, u"dVenc");
        Dup.vDup = LerValor(Leitor, u"vDup");
    });
}

void LerPag(TLeitor& Leitor, TpagCollection& pag, double Versao) {
    // Below version 3 no payment is read. In version 3 each pag occurrence is one payment. From
    // version 4 pag is selected once for vTroco, and each detPag becomes a payment. For example,
    // Versao 4.0 with two detPag gives two items.
    if (Versao < 3) return;
    std::u16string_view repetido = u"pag";
    if (Versao >= 4) {
        // If pag is missing, vTroco keeps its value, but detPag is still searched.
        if (Leitor.SelecionaGrupo(1, u"pag")) pag.vTroco = LerValor(Leitor, u"vTroco");
        repetido = u"detPag";
    }
    LerRepetido(Leitor, 1, repetido, pag,
                [&](TpagCollectionItem& Pag) { LerPagamento(Leitor, Pag); });
}

}  // namespace nfe
