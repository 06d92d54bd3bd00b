#include "nfeNFe.h"

#include "nfeNFeR.h"
#include "rtl/Text.h"

namespace nfe {

TNFe::TNFe() {
    // Both addresses are in Brazil until the text says otherwise.
    Emit.EnderEmit.xPais = u"BRASIL";
    Emit.EnderEmit.cPais = 1058;
    Dest.EnderDest.xPais = u"BRASIL";
    Dest.EnderDest.cPais = 1058;
}

void TNFe::SetXMLString(const std::string& AValue) {
    TNFeR Leitor(*this);
    Leitor.Leitor.SetArquivo(rtl::AnsiToUtf16(AValue));
    Leitor.LerXml();
}

}  // namespace nfe
