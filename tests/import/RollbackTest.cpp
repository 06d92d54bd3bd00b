// All or nothing: a row refused midway rolls the whole import back, and the database itself
// refuses a second purchase with the same access key.
#include "ImportFixture.h"
#include "support/ErrorMessage.h"

namespace import_test {
namespace {

const char* const importTables[] = {"Compra",  "CompraItem",       "pessoa",
                                    "ContasP", "PagarCentroCusto", "fornecedores"};

// A database that refuses the invoice's second item.
class RollbackTest : public ImportFixture {
  protected:
    void PrepareDatabase() override {
        database_.Execute("CREATE EXCEPTION item_recusado 'Item recusado pelo banco'");
        database_.Execute(
            "CREATE TRIGGER compraitem_recusa FOR CompraItem BEFORE INSERT AS BEGIN "
            "IF (new.COIITEM = 2) THEN EXCEPTION item_recusado; END");
    }
};

TEST_F(RollbackTest, ARowRefusedMidwayLeavesNoRowOfTheImport) {
    ChooseCostCentres({{10, 1}});
    Load(FixtureText(completeInvoice));

    const std::string error = MessageOf([&] { Import(); });

    EXPECT_NE(error.find("Item recusado pelo banco"), std::string::npos) << error;
    EXPECT_EQ(output_.log.back(), u"Importação cancelada: nada foi gravado.");
    EXPECT_EQ(output_.log.at(output_.log.size() - 2), u"Item da NFe 2");
    EXPECT_FALSE(dm_.BcoDados.InTransaction());
    for (const char* table : importTables) EXPECT_EQ(Count(table), 0) << table;
    // No dataset shows a row the database does not hold (every import table is empty).
    EXPECT_FALSE(dm_.qrCompra.Locate("COMCODIGO", dataset::Value{int64_t{1}}));
    for (dataset::Query* query : {&dm_.qrCompra, &dm_.qrCompraItem, &dm_.qrPessoa,
                                  &dm_.qrFornecedor, &dm_.qrContasP, &dm_.qrPagarCentroCusto})
        EXPECT_EQ(query->Active() ? query->RecordCount() : 0, 0) << query->Name();
}

TEST_F(RollbackTest, AfterTheRollbackTheSameInvoiceImportsWholeOnceTheRowIsAccepted) {
    Load(FixtureText(completeInvoice));
    EXPECT_THROW(Import(), std::exception);
    Document().Det.Items(1).Prod.nItem = 20;

    ASSERT_EQ(Import().end, ImportEnd::Done);
    EXPECT_EQ(output_.log.at(1), u"Pessoa adicionada.");
    EXPECT_EQ(Count("CompraItem"), 3);
    EXPECT_EQ(Count("Compra"), 1);
}

// A database where another client stores the same invoice while this import runs (an
// autonomous transaction commits a purchase with the key just before this one is inserted).
class LostRaceTest : public ImportFixture {
  protected:
    void PrepareDatabase() override {
        database_.Execute(
            "CREATE TRIGGER compra_outro_cliente FOR Compra BEFORE INSERT AS BEGIN "
            "IF (new.COMCODIGO < 1000) THEN IN AUTONOMOUS TRANSACTION DO "
            "INSERT INTO Compra (COMCODIGO, COMCHAVENFE, FPGCODIGO) "
            "VALUES (1000, new.COMCHAVENFE, 0); END");
    }
};

TEST_F(LostRaceTest, EndsWithTheDuplicateRefusalAndKeepsNothingOfItsOwn) {
    Load(FixtureText(completeInvoice));

    const ImportResult result = Import();

    EXPECT_EQ(result.end, ImportEnd::Refused);
    EXPECT_EQ(result.message,
              u"Arquivo XML já foi importado, NÃO é possível importar novamente...");
    EXPECT_EQ(output_.log.back(), u"Importação cancelada: nada foi gravado.");
    EXPECT_EQ(Count("Compra"), 1);
    EXPECT_EQ(Count("pessoa"), 0);
    EXPECT_EQ(Count("fornecedores"), 0);
    EXPECT_FALSE(dm_.BcoDados.InTransaction());
    EXPECT_FALSE(dm_.qrPessoa.Active());
}

class AccessKeyIndexTest : public ImportFixture {};

TEST_F(AccessKeyIndexTest, RefusesASecondPurchaseWithTheSameKeyButNotPurchasesWithout) {
    const std::string insert = "insert into Compra (COMCODIGO, COMCHAVENFE, FPGCODIGO) values ";
    Exec(insert + "(1, 'NFe1', 0)");
    EXPECT_THROW(Exec(insert + "(2, 'NFe1', 0)"), std::exception);
    for (const char* other : {"(3, '', 0)", "(4, '', 0)", "(5, null, 0)", "(6, null, 0)"})
        EXPECT_NO_THROW(Exec(insert + other)) << other;
    EXPECT_EQ(Count("Compra"), 5);
}

}  // namespace
}  // namespace import_test
