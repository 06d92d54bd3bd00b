#pragma once
// The reading steps of the document's groups, run by TNFeR::LerXml in the order of the
// document. Each reads from the tag reader, whose whole text is the document text.
#include "nfeLeitor.h"
#include "nfeNFe.h"

namespace nfe {

// Identification and parties.
void LerIde(TLeitor& Leitor, TIde& Ide, double Versao);
void LerEmit(TLeitor& Leitor, TEmit& Emit);
void LerAvulsa(TLeitor& Leitor, TAvulsa& Avulsa);
void LerDest(TLeitor& Leitor, TDest& Dest, double Versao);
void LerLocal(TLeitor& Leitor, std::u16string_view Grupo, TLocal& Local);
void LerAutXML(TLeitor& Leitor, TautXMLCollection& autXML);

// Totals, transport, billing and payment.
void LerTotal(TLeitor& Leitor, TTotal& Total, double Versao);
void LerTransp(TLeitor& Leitor, TTransp& Transp);
void LerCobr(TLeitor& Leitor, TCobr& Cobr);
void LerPag(TLeitor& Leitor, TpagCollection& pag, double Versao);

// The closing groups.
void LerInfIntermed(TLeitor& Leitor, TinfIntermed& infIntermed);
void LerInfAdic(TLeitor& Leitor, TInfAdic& InfAdic);
void LerExporta(TLeitor& Leitor, TExporta& exporta);
void LerCompra(TLeitor& Leitor, TCompra& compra);
void LerCana(TLeitor& Leitor, TCana& cana);
void LerInfRespTec(TLeitor& Leitor, TinfRespTec& infRespTec);
void LerSignature(TLeitor& Leitor, TSignature& signature);
void LerInfNFeSupl(TLeitor& Leitor, TinfNFeSupl& infNFeSupl);
void LerProtNFe(TLeitor& Leitor, TProcNFe& procNFe);

}  // namespace nfe
