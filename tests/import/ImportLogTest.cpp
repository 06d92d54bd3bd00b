// The import log and the end of an import: a new issuer, a known one, the same file twice.
#include "ImportFixture.h"

namespace import_test {
namespace {

using Lines = std::vector<std::u16string>;

class ImportLogTest : public ImportFixture {
  protected:
    // Each test starts with the complete invoice loaded and no cost centre chosen.
    void SetUp() override {
        ImportFixture::SetUp();
        Load(FixtureText(completeInvoice));
    }
};

TEST_F(ImportLogTest, ANewIssuersImportLogsEveryStep) {
    const ImportResult result = Import();

    EXPECT_EQ(result.end, ImportEnd::Done);
    EXPECT_EQ(result.message, u"Importação do XML exceutada...");
    // The log was cleared at the start, so the earlier line is gone; blank lines separate the
    // steps, and the two "added" lines mark a person and a supplier that did not exist before.
    EXPECT_EQ(output_.log,
              (Lines{u"Importação iniciada.", u"Pessoa adicionada.", u" ",
                     u"Pessoa: 11222333000181", u"Fornecedor adicionado.", u" ",
                     u"Fornecedor: 11.222.333/0001-81", u" ", u"Compra (Chave NFe): 4567",
                     u"Código da Compra: (1)", u" ", u"Itens da NFe", u"Item da NFe 1",
                     u"Item da NFe 2", u"Item da NFe 3", u" ", u"Contas a Pagar: 4567"}));
    EXPECT_EQ(output_.summary, Lines{u": 4567-A"});
    EXPECT_FALSE(dm_.BcoDados.InTransaction());
}

TEST_F(ImportLogTest, TheImportCommitsAndClosesTheIssuersAndPayablesDatasets) {
    Import();

    // After the import the person, supplier and payables datasets are closed, while the item and
    // cost-centre datasets stay open.
    EXPECT_FALSE(dm_.qrPessoa.Active());
    EXPECT_FALSE(dm_.qrFornecedor.Active());
    EXPECT_FALSE(dm_.qrContasP.Active());
    EXPECT_TRUE(dm_.qrCompraItem.Active());
    EXPECT_TRUE(dm_.qrPagarCentroCusto.Active());
    // The new purchase shows in the open search result.
    ASSERT_TRUE(dm_.qrCompra.Locate("COMCODIGO", dataset::Value{int64_t{1}}));
    EXPECT_EQ(dm_.qrCompra.FieldByName("PESNOME").AsString(),
              u"Indústria de Peças Ação & Cia Ltda");

    // Committed: another connection sees the rows.
    TDM other("/nonexistent");
    // A second data module on the same database sees the three item rows, so the import committed.
    database_.Configure(other.BcoDados);
    const auto rows = other.BcoDados.Execute("select count(*) from CompraItem", {});
    EXPECT_EQ(std::get<int64_t>(rows.rows.at(0).at(0)), 3);
}

TEST_F(ImportLogTest, AKnownIssuerLogsTheStoredValuesWithoutInserts) {
    // The supplier's CGC is stored as bare digits, so the log shows it unformatted, and no "added"
    // lines appear.
    Exec("insert into fornecedores (CODIGO, CGC, RAZAO) values (5, '11222333000181', 'Guardado')");
    Exec(
        "insert into pessoa (PESDOCUMENTO, PESNOME, FORCODIGO) values "
        "('11222333000181', 'Guardado', 5)");

    Import();

    EXPECT_EQ(Lines(output_.log.begin(), output_.log.begin() + 6),
              (Lines{u"Importação iniciada.", u" ", u"Pessoa: 11222333000181", u" ",
                     u"Fornecedor: 11222333000181", u" "}));
    EXPECT_EQ(Count("pessoa"), 1);
    EXPECT_EQ(Count("fornecedores"), 1);
}

TEST_F(ImportLogTest, TheSameFileImportedTwiceIsRefusedAndWritesNothingNew) {
    ASSERT_EQ(Import().end, ImportEnd::Done);
    output_.summary.clear();

    // The second import stops after the issuer lines and before any purchase line; the summary was
    // emptied first, so an empty one shows that nothing new was reported.
    const ImportResult second = Import();

    EXPECT_EQ(second.end, ImportEnd::Refused);
    EXPECT_EQ(second.message,
              u"Arquivo XML já foi importado, NÃO é possível importar novamente...");
    EXPECT_EQ(output_.log, (Lines{u"Importação iniciada.", u" ", u"Pessoa: 11222333000181", u" ",
                                  u"Fornecedor: 11.222.333/0001-81"}));
    EXPECT_TRUE(output_.summary.empty());
    // Row counts match the first import: one purchase, its three items and three instalments, one
    // person and one supplier.
    for (const auto& [table, rows] : {std::pair{"Compra", 1},
                                      {"CompraItem", 3},
                                      {"ContasP", 3},
                                      {"pessoa", 1},
                                      {"fornecedores", 1}})
        EXPECT_EQ(Count(table), rows) << table;
    EXPECT_FALSE(dm_.BcoDados.InTransaction());
    EXPECT_FALSE(dm_.qrPessoa.Active());
}

TEST_F(ImportLogTest, AKeyStoredEarlierIsRefusedWhenThisFilesIdCarriesBlanks) {
    ASSERT_EQ(Import().end, ImportEnd::Done);
    // The stored key has no blanks, so the refusal shows that the ID is trimmed before the
    // duplicate check.
    Document().infNFe.ID = u"  " + Document().infNFe.ID + u" \t";

    EXPECT_EQ(Import().message,
              u"Arquivo XML já foi importado, NÃO é possível importar novamente...");
    EXPECT_EQ(Count("Compra"), 1);
}

}  // namespace
}  // namespace import_test
