// The three guards end the import before anything else: no log, no row, no transaction.
#include "ImportFixture.h"
#include "support/ErrorMessage.h"

namespace import_test {
namespace {

// leuXml is passed as Import's second argument, and with 0 the import refuses for lack of a read
// file; with accountChosen false the import gets an empty ImportAccount.
struct GuardCase {
    const char* name;
    int leuXml;
    const char16_t* id;  // null: the fixture's own Id
    bool accountChosen;
    const char16_t* message;
};

// Both a forty-character key and the same key with surrounding blanks are refused, so blanks are
// trimmed before the length is checked; with no file read, the file guard wins over the missing
// account.
const GuardCase guardCases[] = {
    {"NoFileRead", 0, nullptr, true, u"Leia o Arquivo XML antes de importar..."},
    {"NoFileReadAndNoAccount", 0, nullptr, false, u"Leia o Arquivo XML antes de importar..."},
    {"KeyOfFortyCharacters", 1, u"NFe1234567890123456789012345678901234567", true,
     u"Chave da NFe Inválida..."},
    {"KeyOfFortyAfterTrimming", 1, u"  NFe1234567890123456789012345678901234567\t ", true,
     u"Chave da NFe Inválida..."},
    {"NoKey", 1, u"", true, u"Chave da NFe Inválida..."},
    {"NoAccount", 1, nullptr, false, u"Escolha uma Conta antes de importar..."},
};

class GuardTest : public ImportFixture, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(GuardTest, EndsWithItsWarningAndTouchesNothing) {
    const GuardCase& guard = GetParam();
    Load(FixtureText(completeInvoice));
    if (guard.id) Document().infNFe.ID = guard.id;
    const ImportAccount account = guard.accountChosen ? chosenAccount : ImportAccount{};

    const ImportResult result = Import(account, guard.leuXml);

    EXPECT_EQ(result.end, ImportEnd::Refused);
    EXPECT_EQ(result.message, guard.message);
    // Only the log's starting line remains, so the import ended before clearing the log; no
    // transaction is open, no person row is written and qrPessoa stays closed.
    EXPECT_EQ(output_.log, std::vector<std::u16string>{u"(earlier text)"});
    EXPECT_TRUE(output_.summary.empty());
    EXPECT_FALSE(dm_.BcoDados.InTransaction());
    EXPECT_EQ(Count("pessoa"), 0);
    EXPECT_FALSE(dm_.qrPessoa.Active());
}

INSTANTIATE_TEST_SUITE_P(Guards, GuardTest, ::testing::ValuesIn(guardCases),
                         [](const auto& info) { return std::string(info.param.name); });

class EmptyCollectionTest : public ImportFixture {};

// No invoice is loaded, so the import's read of the document fails with the collection's
// out-of-range text, again before the log is cleared.
TEST_F(EmptyCollectionTest, ReadingTheDocumentRaisesTheCollectionsIndexError) {
    EXPECT_EQ(MessageOf([&] { Import(); }), "Argument out of range");
    EXPECT_EQ(output_.log, std::vector<std::u16string>{u"(earlier text)"});
}

TEST_F(EmptyCollectionTest, WithoutAFileReadTheFirstGuardComesFirst) {
    EXPECT_EQ(Import(chosenAccount, 0).message, u"Leia o Arquivo XML antes de importar...");
}

}  // namespace
}  // namespace import_test
