#pragma once
// The values of the document's digital signature and the authorisation protocol (protNFe).
#include <string>

#include "nfeConversao.h"
#include "rtl/DateTime.h"

namespace nfe {

struct TSignature {
    std::u16string URI;
    std::u16string DigestValue;
    std::u16string SignatureValue;
    std::u16string X509Certificate;

    void Assign(const TSignature& Source) { *this = Source; }
    void Clear() { *this = TSignature(); }
};

// The Path* and XML_* fields and Versao are carried but never set by this system.
struct TProcNFe {
    std::u16string PathNFe;
    std::u16string PathRetConsReciNFe;
    std::u16string PathRetConsSitNFe;
    TTipoAmbiente tpAmb{};
    std::u16string verAplic;
    std::u16string chNFe;
    rtl::TDateTime dhRecbto = 0;
    std::u16string nProt;
    std::u16string digVal;
    int cStat = 0;
    std::u16string xMotivo;
    std::u16string Versao;
    int cMsg = 0;
    std::u16string xMsg;
    std::u16string XML_NFe;
    std::u16string XML_prot;

    void Assign(const TProcNFe& Source) { *this = Source; }
};

}  // namespace nfe
