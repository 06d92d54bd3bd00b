// Reading steps of the groups that close the document: intermediary, additional information,
// export, purchase, sugar cane, technical responsible, signature, supplementary data and the
// authorisation protocol.
#include "nfeNFeRCampo.h"
#include "nfeNFeRGrupos.h"
#include "rtl/Convert.h"

namespace nfe {

namespace {

void LerObservacao(TLeitor& Leitor, TObservacao& Obs) {
    Obs.xCampo = Leitor.rAtributo(u"xCampo").AsString();
    Obs.xTexto = LerTexto(Leitor, u"xTexto");
}

void RemoverPrimeira(std::u16string& Texto, std::u16string_view Parte) {
    const auto p = Texto.find(Parte);
    if (p != std::u16string::npos) Texto.erase(p, Parte.size());
}

}  // namespace

void LerInfIntermed(TLeitor& Leitor, TinfIntermed& infIntermed) {
    // When infIntermed is absent this step returns at once and leaves the fields untouched. The
    // two texts are read from inside the group just selected.
    if (!Leitor.SelecionaGrupo(1, u"infIntermed")) return;
    infIntermed.CNPJ = LerTexto(Leitor, u"CNPJ");
    infIntermed.idCadIntTran = LerTexto(Leitor, u"idCadIntTran");
}

// Returns at once when there is no infAdic group. Otherwise the two free texts are read first, and
// then the three repeated groups are read at level 2 inside infAdic.
void LerInfAdic(TLeitor& Leitor, TInfAdic& InfAdic) {
    if (!Leitor.SelecionaGrupo(1, u"infAdic")) return;
    InfAdic.infAdFisco = LerTexto(Leitor, u"infAdFisco");
    InfAdic.infCpl = LerTexto(Leitor, u"infCpl");
    // For each obsCont occurrence, the lambda fills the item it is given from that occurrence.
    // obsFisco below uses the same helper, so both item types take xCampo from the tag's attribute
    // and xTexto from the child element.
    LerRepetido(Leitor, 2, u"obsCont", InfAdic.obsCont,
                [&](TobsContCollectionItem& Obs) { LerObservacao(Leitor, Obs); });
    LerRepetido(Leitor, 2, u"obsFisco", InfAdic.obsFisco,
                [&](TobsFiscoCollectionItem& Obs) { LerObservacao(Leitor, Obs); });
    LerRepetido(Leitor, 2, u"procRef", InfAdic.procRef, [&](TprocRefCollectionItem& Proc) {
        Proc.nProc = LerTexto(Leitor, u"nProc");
        // indProc and tpAto pass through their conversion functions, so the item holds enumeration
        // values rather than the raw tag text.
        Proc.indProc = LerCodigo(Leitor, u"indProc", StrToindProc);
        Proc.tpAto = LerCodigo(Leitor, u"tpAto", StrTotpAto);
    });
}

void LerExporta(TLeitor& Leitor, TExporta& exporta) {
    if (!Leitor.SelecionaGrupo(1, u"exporta")) return;
    // Each pair maps a tag to the member it fills. The tag UFEmbarq fills the member spelled
    // UFembarq.
    LerTextos<TExporta>(Leitor, exporta,
                        {{u"UFEmbarq", &TExporta::UFembarq},
                         {u"xLocEmbarq", &TExporta::xLocEmbarq},
                         {u"UFSaidaPais", &TExporta::UFSaidaPais},
                         {u"xLocExporta", &TExporta::xLocExporta},
                         {u"xLocDespacho", &TExporta::xLocDespacho}});
}

void LerCompra(TLeitor& Leitor, TCompra& compra) {
    if (!Leitor.SelecionaGrupo(1, u"compra")) return;
    LerTextos<TCompra>(
        Leitor, compra,
        {{u"xNEmp", &TCompra::xNEmp}, {u"xPed", &TCompra::xPed}, {u"xCont", &TCompra::xCont}});
}

// Returns when there is no cana group. The totals are read as doubles, the money fields through
// LerValores, and then the repeated forDia and deduc groups are read at level 2.
void LerCana(TLeitor& Leitor, TCana& cana) {
    if (!Leitor.SelecionaGrupo(1, u"cana")) return;
    cana.safra = LerTexto(Leitor, u"safra");
    cana.ref = LerTexto(Leitor, u"ref");
    // The cane totals keep every decimal; the daily quantities are four-decimal amounts.
    cana.qTotMes = LerDouble(Leitor, u"qTotMes", tcDe10);
    cana.qTotAnt = LerDouble(Leitor, u"qTotAnt", tcDe10);
    cana.qTotGer = LerDouble(Leitor, u"qTotGer", tcDe10);
    // These three money values use the default precision of LerValores.
    LerValores<TCana>(
        Leitor, cana,
        {{u"vFor", &TCana::vFor}, {u"vTotDed", &TCana::vTotDed}, {u"vLiqFor", &TCana::vLiqFor}});
    LerRepetido(Leitor, 2, u"forDia", cana.fordia, [&](TForDiaCollectionItem& Dia) {
        // Strict: a supply day must be a whole number.
        Dia.dia = rtl::StrToInt(Leitor.rAtributo(u"dia").AsString());
        Dia.qtde = LerValor(Leitor, u"qtde", tcDe10);
    });
    LerRepetido(Leitor, 2, u"deduc", cana.deduc, [&](TDeducCollectionItem& Deduc) {
        Deduc.xDed = LerTexto(Leitor, u"xDed");
        // vDed uses the default precision of LerValor.
        Deduc.vDed = LerValor(Leitor, u"vDed");
    });
}

void LerInfRespTec(TLeitor& Leitor, TinfRespTec& infRespTec) {
    if (!Leitor.SelecionaGrupo(1, u"infRespTec")) return;
    LerTextos<TinfRespTec>(Leitor, infRespTec,
                           {{u"CNPJ", &TinfRespTec::CNPJ},
                            {u"xContato", &TinfRespTec::xContato},
                            {u"email", &TinfRespTec::email},
                            {u"fone", &TinfRespTec::fone}});
    // idCSRT is read as an integer, and the hash that follows is kept as text.
    infRespTec.idCSRT = LerInteiro(Leitor, u"idCSRT");
    infRespTec.hashCSRT = LerTexto(Leitor, u"hashCSRT");
}

void LerSignature(TLeitor& Leitor, TSignature& signature) {
    // The first signature of the text is the invoice's own: in a wrapped document it stands
    // before the protocol.
    Leitor.SetGrupo(Leitor.Arquivo());
    signature.URI = Leitor.rAtributo(u"Reference URI=").AsString();
    signature.DigestValue = LerTexto(Leitor, u"DigestValue");
    signature.SignatureValue = LerTexto(Leitor, u"SignatureValue");
    signature.X509Certificate = LerTexto(Leitor, u"X509Certificate");
}

void LerInfNFeSupl(TLeitor& Leitor, TinfNFeSupl& infNFeSupl) {
    if (!Leitor.SelecionaGrupo(1, u"infNFeSupl")) return;
    // The text read can still carry CDATA markers. The next two removals strip the first opening
    // marker and the first closing marker. For example, "<![CDATA[abc]]>" becomes "abc", and text
    // without the markers stays as it was.
    infNFeSupl.qrCode = LerTexto(Leitor, u"qrCode");
    RemoverPrimeira(infNFeSupl.qrCode, u"<![CDATA[");
    RemoverPrimeira(infNFeSupl.qrCode, u"]]>");
    infNFeSupl.urlChave = LerTexto(Leitor, u"urlChave");
}

void LerProtNFe(TLeitor& Leitor, TProcNFe& procNFe) {
    // Without a protNFe group, procNFe keeps its values. Otherwise every protocol field is read
    // from inside that group.
    if (!Leitor.SelecionaGrupo(1, u"protNFe")) return;
    procNFe.tpAmb = LerCodigo(Leitor, u"tpAmb", StrToTpAmb);
    procNFe.verAplic = LerTexto(Leitor, u"verAplic");
    procNFe.chNFe = LerTexto(Leitor, u"chNFe");
    // dhRecbto is read in date-and-time form (tcDatHor), not as a date alone.
    procNFe.dhRecbto = LerData(Leitor, u"dhRecbto", tcDatHor);
    procNFe.nProt = LerTexto(Leitor, u"nProt");
    procNFe.digVal = LerTexto(Leitor, u"digVal");
    // cStat and cMsg are read as integers. Their descriptions, xMotivo and xMsg, stay text.
    procNFe.cStat = LerInteiro(Leitor, u"cStat");
    procNFe.xMotivo = LerTexto(Leitor, u"xMotivo");
    procNFe.cMsg = LerInteiro(Leitor, u"cMsg");
    procNFe.xMsg = LerTexto(Leitor, u"xMsg");
}

}  // namespace nfe
