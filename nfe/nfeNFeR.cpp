#include "nfeNFeR.h"

#include "TextParsing.h"
#include "nfeNFeRDet.h"
#include "nfeNFeRGrupos.h"
#include "rtl/Exceptions.h"

namespace nfe {

namespace {

// The infNFe attributes: the access key must hold a digit and the layout version must be a
// number, else the text is no NF-e this reader can place.
void LerAtributos(TLeitor& Leitor, TInfNFe& infNFe) {
    infNFe.ID = Leitor.rAtributo(u"Id=", u"infNFe").AsString();
    if (OnlyNumber(infNFe.ID).empty()) throw rtl::Exception("Não encontrei o atributo: Id");

    const std::u16string versao = Leitor.rAtributo(u"versao=", u"infNFe").AsString();
    if (StringToFloatDef(versao, -1) == -1)
        throw rtl::Exception("Não encontrei o atributo: versao");
    infNFe.Versao = StringToFloat(versao);
}

}  // namespace

bool TNFeR::LerXml() {
    Leitor.SetGrupo(Leitor.Arquivo());
    // Item start tags carry their number between the quotes the document uses.
    const char16_t aspas =
        Leitor.Arquivo().find(u"versao=\"") != std::u16string::npos ? u'"' : u'\'';
    LerAtributos(Leitor, NFe.infNFe);
    const double versao = NFe.infNFe.Versao;

    LerIde(Leitor, NFe.Ide, versao);
    LerEmit(Leitor, NFe.Emit);
    LerAvulsa(Leitor, NFe.Avulsa);
    LerDest(Leitor, NFe.Dest, versao);
    LerLocal(Leitor, u"retirada", NFe.Retirada);
    LerLocal(Leitor, u"entrega", NFe.Entrega);
    LerAutXML(Leitor, NFe.autXML);
    LerDet(Leitor, NFe.Det, versao, NFe.Ide.tpNF, aspas);
    LerTotal(Leitor, NFe.Total, versao);
    LerTransp(Leitor, NFe.Transp);
    LerCobr(Leitor, NFe.Cobr);
    LerPag(Leitor, NFe.pag, versao);
    LerInfIntermed(Leitor, NFe.infIntermed);
    LerInfAdic(Leitor, NFe.InfAdic);
    LerExporta(Leitor, NFe.exporta);
    LerCompra(Leitor, NFe.compra);
    LerCana(Leitor, NFe.cana);
    LerInfRespTec(Leitor, NFe.infRespTec);
    LerSignature(Leitor, NFe.signature);
    LerInfNFeSupl(Leitor, NFe.infNFeSupl);
    LerProtNFe(Leitor, NFe.procNFe);
    return true;
}

}  // namespace nfe
