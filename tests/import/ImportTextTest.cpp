// The CNPJ mask and the trimming of the issuer's document and the access key.
#include <gtest/gtest.h>

#include "PurchaseImportText.h"

namespace {

TEST(CnpjMaskTest, CutsEachSegmentAtTheDocumentsEnd) {
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"11222333000181", u"11.222.333/0001-81"},
        {u"12345678909", u"12.345.678/909-"},  // a CPF: the last segment is empty
        {u"1122233300018199", u"11.222.333/0001-81"},
        {u"1", u"1../-"},
        {u"", u"../-"},
        {u"11'22", u"11.'22./-"},
    };
    for (const auto& [document, masked] : cases) EXPECT_EQ(CnpjMask(document), masked);
}

TEST(TrimBlanksTest, DropsBlanksAndControlCharactersAroundOnly) {
    EXPECT_EQ(TrimBlanks(u" \t 11 222\r\n"), u"11 222");
    EXPECT_EQ(TrimBlanks(u"   "), u"");
    EXPECT_EQ(TrimBlanks(u"NFe1"), u"NFe1");
}

}  // namespace
