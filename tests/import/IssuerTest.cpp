// The issuer's person and supplier: CPF and blanks, suppliers stored bare or masked, known
// persons, quotes in the document, names cut to their columns, and the read-back refusal.
#include "ImportFixture.h"

namespace import_test {
namespace {

using Lines = std::vector<std::u16string>;

// Adds Text to the import fixture for reading a single stored value.
class IssuerTest : public ImportFixture {
  protected:
    // Returns the first column of the row the query opens on, as text; the queries used here
    // select one row.
    std::u16string Text(const std::string& sql) {
        auto row = Select(sql);
        return row->Fields(0).AsString();
    }
};

TEST_F(IssuerTest, ACpfIssuerIsKeyedByItsElevenDigitsAndMaskedWithAnEmptyLastSegment) {
    // Swapping the CNPJ element for a CPF element makes the issuer's document 11 digits long.
    Load(Replaced(FixtureText(completeInvoice), "<CNPJ>11222333000181</CNPJ>",
                  "<CPF>12345678909</CPF>"));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(output_.log.at(3), u"Pessoa: 12345678909");
    // The supplier's CGC goes through CnpjMask: with 11 digits the last segment is empty, giving
    // "12.345.678/909-", while the person keeps the bare digits.
    EXPECT_EQ(output_.log.at(6), u"Fornecedor: 12.345.678/909-");
    EXPECT_EQ(Text("select PESDOCUMENTO from pessoa"), u"12345678909");
    EXPECT_EQ(Text("select CGC from fornecedores"), u"12.345.678/909-");
    EXPECT_EQ(Text("select PESDOCUMENTO from Compra"), u"12345678909");
}

TEST_F(IssuerTest, BlanksAroundTheDocumentAndKeyAreNotStored) {
    Load(FixtureText(completeInvoice));
    // Spaces and a tab around the document and the access key are trimmed before either is stored
    // or searched.
    Document().Emit.CNPJCPF = u"  11222333000181 \t";
    Document().infNFe.ID = u" " + Document().infNFe.ID + u"  ";
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Text("select PESDOCUMENTO from pessoa"), u"11222333000181");
    EXPECT_EQ(Text("select CGC from fornecedores"), u"11.222.333/0001-81");
    EXPECT_EQ(Text("select COMCHAVENFE from Compra"),
              u"NFe41240611222333000181550010000045671987654321");
}

// One stored form of the supplier's CGC; name becomes the test's suffix, cgc is written as-is into
// fornecedores.
struct StoredSupplier {
    const char* name;
    const char* cgc;
};

class StoredSupplierTest : public IssuerTest,
                           public ::testing::WithParamInterface<StoredSupplier> {};

// Both the bare and the masked CGC are found, so no second supplier is added and the person,
// payable and purchase all take code 7.
TEST_P(StoredSupplierTest, IsFoundAndLinkedToTheNewPerson) {
    const std::string cgc = GetParam().cgc;
    Exec("insert into fornecedores (CODIGO, CGC, RAZAO) values (7, '" + cgc + "', 'Guardado')");
    Load(FixtureText(completeInvoice));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Lines(output_.log.begin(), output_.log.begin() + 6),
              (Lines{u"Importação iniciada.", u"Pessoa adicionada.", u" ",
                     u"Pessoa: 11222333000181", u" ", u"Fornecedor: " + rtl::Utf8ToUtf16(cgc)}));
    EXPECT_EQ(Count("fornecedores"), 1);
    EXPECT_EQ(Text("select FORCODIGO from pessoa"), u"7");
    EXPECT_EQ(Text("select CODFOR from ContasP where NSEQ = 1"), u"7");
    EXPECT_EQ(Text("select FORCODIGO from Compra"), u"7");
}

INSTANTIATE_TEST_SUITE_P(Stored, StoredSupplierTest,
                         ::testing::Values(StoredSupplier{"Bare", "11222333000181"},
                                           StoredSupplier{"Masked", "11.222.333/0001-81"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The person is stored with FORCODIGO 0 and the only supplier has another CGC, so a supplier is
// added with the next code, 5; its name and address come from the stored person row, address and
// number joined by ", ".
TEST_F(IssuerTest, AKnownPersonWithoutSupplierGetsOneFromItsStoredRow) {
    Exec(
        "insert into pessoa (PESDOCUMENTO, PESNOME, PESFANTASIA, PESENDERECO, PESNUMERO, "
        "PESUF, PESCEP, FORCODIGO) values ('11222333000181', 'Nome Guardado', 'Fantasia', "
        "'Rua Velha', '9', 'SC', '88000000', 0)");
    Exec("insert into fornecedores (CODIGO, CGC, RAZAO) values (4, '99999999000199', 'Outro')");
    Load(FixtureText(completeInvoice));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    // With the person already stored there is no "Pessoa adicionada." line, so the log's second
    // line is the blank separator.
    EXPECT_EQ(output_.log.at(1), u" ");
    EXPECT_EQ(output_.log.at(3), u"Fornecedor adicionado.");
    auto supplier = Select("select * from fornecedores where CODIGO = 5");
    EXPECT_EQ(supplier->FieldByName("RAZAO").AsString(), u"Nome Guardado");
    EXPECT_EQ(supplier->FieldByName("ENDERECO").AsString(), u"Rua Velha, 9");
    EXPECT_EQ(supplier->FieldByName("UF").AsString(), u"SC");
    EXPECT_EQ(Text("select FORCODIGO from pessoa"), u"5");
    EXPECT_EQ(Text("select NOMFOR from ContasP where NSEQ = 1"), u"Nome Guardado");
}

// The person points to supplier 9, which is not stored, while a supplier with the same CGC has
// code 2; the person's link is kept as it is and the purchase uses 9.
TEST_F(IssuerTest, APersonLinkedToAnotherSupplierKeepsItsLink) {
    Exec(
        "insert into pessoa (PESDOCUMENTO, PESNOME, FORCODIGO) values "
        "('11222333000181', 'Guardado', 9)");
    Exec("insert into fornecedores (CODIGO, CGC, RAZAO) values (2, '11222333000181', 'Achado')");
    Load(FixtureText(completeInvoice));
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Text("select FORCODIGO from pessoa"), u"9");
    EXPECT_EQ(Text("select FORCODIGO from Compra"), u"9");
}

// A document holding a quote is stored and found again: the second Import call is refused as a
// duplicate and no second person or supplier is written.
TEST_F(IssuerTest, ADocumentHoldingAQuoteIsFoundAgain) {
    Load(FixtureText(completeInvoice));
    Document().Emit.CNPJCPF = u"11'222333000181";
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Import().message,
              u"Arquivo XML já foi importado, NÃO é possível importar novamente...");
    // CnpjMask cuts by position over the 15 characters: "11", "'22", "233", "3000", "18", dropping
    // the last "1".
    EXPECT_EQ(output_.log.back(), u"Fornecedor: 11.'22.233/3000-18");
    EXPECT_EQ(Count("pessoa"), 1);
    EXPECT_EQ(Count("fornecedores"), 1);
}

// 4 + 56 = 60 UTF-16 units: pessoa keeps all 60, RAZAO 50, NOMFOR 45 and TITUL 52.
TEST_F(IssuerTest, NamesAreCutToEachColumnsSize) {
    Load(FixtureText(completeInvoice));
    const std::u16string name = u"Ação" + std::u16string(56, u'x');
    Document().Emit.xNome = name;
    ASSERT_EQ(Import().end, ImportEnd::Done);

    EXPECT_EQ(Text("select PESNOME from pessoa"), name);
    EXPECT_EQ(Text("select RAZAO from fornecedores"), name.substr(0, 50));
    EXPECT_EQ(Text("select NOMFOR from ContasP where NSEQ = 1"), name.substr(0, 45));
    EXPECT_EQ(Text("select TITUL from ContasP where NSEQ = 1"), name.substr(0, 52));
}

// A database that stores persons under another document than the one inserted.
class UnreadPersonTest : public IssuerTest {
  protected:
    // The trigger prefixes every inserted document with 'X', so reading the person back by the
    // invoice's document finds nothing.
    void PrepareDatabase() override {
        database_.Execute(
            "CREATE TRIGGER pessoa_outro_documento FOR pessoa BEFORE INSERT AS BEGIN "
            "new.PESDOCUMENTO = 'X' || new.PESDOCUMENTO; END");
    }
};

// The unreadable person is refused: the log stops at "Pessoa: " with no document, the prefixed row
// already written stays, no supplier is added, and neither a transaction nor qrPessoa is left
// open.
TEST_F(UnreadPersonTest, IsRefusedAndWhatWasWrittenStays) {
    Load(FixtureText(completeInvoice));

    const ImportResult result = Import();

    EXPECT_EQ(result.end, ImportEnd::Refused);
    EXPECT_EQ(result.message, u"Identificação do Fornecedor inválida, verifique...");
    EXPECT_EQ(output_.log,
              (Lines{u"Importação iniciada.", u"Pessoa adicionada.", u" ", u"Pessoa: "}));
    EXPECT_EQ(Text("select PESDOCUMENTO from pessoa"), u"X11222333000181");
    EXPECT_EQ(Count("fornecedores"), 0);
    EXPECT_FALSE(dm_.BcoDados.InTransaction());
    EXPECT_FALSE(dm_.qrPessoa.Active());
}

}  // namespace
}  // namespace import_test
