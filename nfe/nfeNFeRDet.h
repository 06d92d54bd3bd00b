#pragma once
// The reader's item step: fills the document's items from the det elements of its text.
#include "nfeConversao.h"
#include "nfeNFeDet.h"

namespace nfe {

class TLeitor;

// Reads every det element of Leitor.Arquivo into Det (emptied first). Versao is the layout
// version (infNFe.Versao), tpNF the invoice direction already read (Ide.tpNF) and Aspas the
// document's quote character. Leitor.Arquivo is the whole document again afterwards, also when an
// error escapes (items read before it stay in Det).
void LerDet(TLeitor& Leitor, TDetCollection& Det, double Versao, TTipoNFe tpNF, char16_t Aspas);

}  // namespace nfe
