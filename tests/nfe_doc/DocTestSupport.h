#pragma once
// Reading documents for the tests: fixtures from tests/fixtures and small inline texts.
#include <gtest/gtest.h>

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

#include "nfeNFe.h"
#include "nfeNFeR.h"
#include "rtl/Currency.h"
#include "rtl/DateTime.h"
#include "rtl/Text.h"

namespace rtl {
inline void PrintTo(const Currency& value, std::ostream* os) {
    *os << value.ToDouble();
}
}  // namespace rtl

namespace nfe::test {

inline std::u16string Fixture(const std::string& name) {
    std::ifstream in(std::string(NFE_DOC_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(in.good()) << name;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return rtl::Utf8ToUtf16(bytes.str());
}

// Reads Text into Doc as the document collection would (the document is not reset).
inline bool LerEm(TNFe& Doc, const std::u16string& Text) {
    TNFeR reader(Doc);
    reader.Leitor.SetArquivo(Text);
    return reader.LerXml();
}

inline TNFe Ler(const std::u16string& Text) {
    TNFe doc;
    LerEm(doc, Text);
    return doc;
}

// A bare document of the given layout holding Body inside infNFe.
inline std::u16string Documento(std::u16string_view Versao, std::u16string_view Body) {
    return u"<NFe><infNFe versao=\"" + std::u16string(Versao) + u"\" Id=\"NFe3523\">" +
           std::u16string(Body) + u"</infNFe></NFe>";
}

inline rtl::Currency Cur(double value) {
    return rtl::Currency::FromDouble(value);
}

inline rtl::TDateTime DataHora(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return rtl::EncodeDate(y, mo, d) + rtl::EncodeTime(h, mi, s, 0);
}

}  // namespace nfe::test
