// The next-key handlers on a real database: keys assigned just before an appended row is written.
#include <gtest/gtest.h>

#include <functional>

#include "DmFixture.h"
#include "rtl/DateTime.h"

namespace {

using dataset::DataSetState;

// One table whose key the next-key handler fills. The member pointer lets each test pick the query
// on its own fresh dm_, and table names the table for the direct SQL checks.
struct KeyedQuery {
    const char* name;
    dataset::Query TDM::*query;
    const char* keyField;
    const char* select;                                 // the next-key query's text
    std::function<void(dataset::Query&)> fillRequired;  // the not-null columns besides the key
    const char* table;
};

// Opens the query so that Append can run. Every parameter gets '%', so each like filter matches
// anything; then qrCompra's two date parameters, where present, are set to 0 instead.
void OpenForAppend(dataset::Query& query) {
    for (int i = 0; i < query.ParamCount(); ++i) query.Params(i).SetAsString(u"%");
    if (auto* from = query.FindParam("xDataIni")) from->SetAsDateTime(0);
    if (auto* to = query.FindParam("xDataFim")) to->SetAsDateTime(0);
    query.Open();
}

// PagarCentroCusto and CentroCusto use max without coalesce, so on an empty table their query
// gives null; the first row is still expected to get key 1, like the others.
const KeyedQuery maxPlusOne[] = {
    {"Compra", &TDM::qrCompra, "COMCODIGO", "select coalesce(max(comCodigo), 0) from Compra",
     [](dataset::Query& q) { q.FieldByName("FPGCODIGO").SetAsInteger(0); }, "Compra"},
    {"CompraItem", &TDM::qrCompraItem, "COICODIGO",
     "select coalesce(max(coiCodigo), 0) from CompraItem",
     [](dataset::Query& q) { q.FieldByName("COMCODIGO").SetAsInteger(1); }, "CompraItem"},
    {"fornecedores", &TDM::qrFornecedor, "CODIGO",
     "select coalesce(max(Codigo), 0) from Fornecedores",
     [](dataset::Query& q) { q.FieldByName("RAZAO").SetAsString(u"Fornecedor"); }, "fornecedores"},
    {"PagarCentroCusto", &TDM::qrPagarCentroCusto, "PCCCODIGO",
     "select max(pccCodigo) from PagarCentroCusto",
     [](dataset::Query& q) {
         q.FieldByName("PAGCODIGO").SetAsInteger(1);
         q.FieldByName("CCUCODIGO").SetAsInteger(1);
     },
     "PagarCentroCusto"},
    {"CentroCusto", &TDM::qrCentroCustoConta, "CCUCODIGO", "select max(ccuCodigo) from CentroCusto",
     [](dataset::Query& q) { q.FieldByName("CCUNIVEL").SetAsInteger(0); }, "CentroCusto"},
};

class NextKeyTest : public DmFixture {
  protected:
    // Appends, fills the required columns and posts. The key is filled during the post, so it is
    // read afterwards, and the Browse state shows the post went through.
    int PostNew(const KeyedQuery& k) {
        auto& query = dm_.get()->*k.query;
        query.Append();
        k.fillRequired(query);
        query.Post();
        EXPECT_EQ(query.State(), DataSetState::Browse);
        return query.FieldByName(k.keyField).AsInteger();
    }
};

// Keys 1 and 2 come in order. Moving key 2 to 41 by direct SQL makes the next key 42, so the key
// follows the table's largest value, not a count of posts; three rows remain.
TEST_F(NextKeyTest, LargestStoredKeyPlusOneAndQrAuxLeftClosedWithItsText) {
    for (const auto& k : maxPlusOne) {
        SCOPED_TRACE(k.name);
        OpenForAppend(dm_.get()->*k.query);
        EXPECT_EQ(PostNew(k), 1) << "first row of an empty table";
        // After each handler run, qrAux is left closed, with that entry's next-key query as its
        // text.
        EXPECT_FALSE(dm_->qrAux.Active());
        EXPECT_EQ(dm_->qrAux.SQL().Lines(), std::vector<std::string>{k.select});
        EXPECT_EQ(PostNew(k), 2);
        Exec(std::string("update ") + k.table + " set " + k.keyField + " = 41 where " + k.keyField +
             " = 2");
        EXPECT_EQ(PostNew(k), 42);
        EXPECT_EQ(Scalar(std::string("select count(*) from ") + k.table), 3);
    }
}

// Payables draw their key from a generator instead. The first post gives 1, and after the
// generator restarts at 100 the next post gives 101, where a largest-key rule would give 2.
TEST_F(NextKeyTest, PayablesTakeTheGeneratorsNewValue) {
    dm_->qrContasP.Open();
    const auto post = [&] {
        dm_->qrContasP.Append();
        dm_->qrContasP.FieldByName("PC").SetAsString(u"0");
        dm_->qrContasP.Post();
        return dm_->qrContasP.FieldByName("CODIGO").AsInteger();
    };
    EXPECT_EQ(post(), 1);
    EXPECT_EQ(dm_->qrAux.SQL().Lines(),
              std::vector<std::string>{"select GEN_ID( GEN_ContasP_ID, 1 ) from RDB$DATABASE"});
    EXPECT_FALSE(dm_->qrAux.Active());
    Exec("ALTER SEQUENCE GEN_ContasP_ID RESTART WITH 100");
    EXPECT_EQ(post(), 101);
    EXPECT_EQ(Scalar("select max(CODIGO) from ContasP"), 101);
}

// DTCAD is filled with today's date only when the new row leaves it empty; a given value is kept,
// and both survive a reload.
TEST_F(NextKeyTest, NewSupplierGetsTodayOnlyWhenItsDateIsEmpty) {
    auto& q = dm_->qrFornecedor;
    OpenForAppend(q);
    q.Append();
    q.FieldByName("RAZAO").SetAsString(u"Sem data");
    q.Post();
    EXPECT_EQ(q.FieldByName("DTCAD").AsDateTime(), rtl::Date());

    // A leap day with a time of day, so the check shows the full date and time are kept, not only
    // the day.
    const rtl::TDateTime given = rtl::EncodeDate(2020, 2, 29) + rtl::EncodeTime(10, 30, 0, 0);
    q.Append();
    q.FieldByName("RAZAO").SetAsString(u"Com data");
    q.FieldByName("DTCAD").SetAsDateTime(given);
    q.Post();
    EXPECT_EQ(q.FieldByName("DTCAD").AsDateTime(), given);

    q.Close();
    q.Open();
    ASSERT_TRUE(q.Locate("RAZAO", std::u16string(u"Sem data")));
    EXPECT_EQ(q.FieldByName("DTCAD").AsDateTime(), rtl::Date());
    ASSERT_TRUE(q.Locate("RAZAO", std::u16string(u"Com data")));
    // After the reload the value has passed through the database, so it is compared within
    // floating-point tolerance.
    EXPECT_DOUBLE_EQ(q.FieldByName("DTCAD").AsDateTime(), given);
}

// Editing and posting a row keeps its key and runs no next-key query, and the ContasP generator is
// never drawn.
TEST_F(NextKeyTest, PostingAnEditedRowKeepsItsKey) {
    Exec("insert into Compra (COMCODIGO, FPGCODIGO, COMDOCUMENTO) values (7, 0, 'antes')");
    Exec("insert into fornecedores (CODIGO, RAZAO, DTCAD) values (7, 'antes', null)");
    Exec("insert into ContasP (CODIGO, PC, HIST) values (7, '0', 'antes')");
    Exec("insert into Compra (COMCODIGO, FPGCODIGO) values (9, 0)");
    Exec("insert into fornecedores (CODIGO, RAZAO) values (9, 'outro')");
    const struct {
        dataset::Query TDM::*query;
        const char *sql, *keyField, *textField, *check;
    } cases[] = {
        {&TDM::qrCompra,
         "select c.*, p.pesNome from Compra c left join pessoa p on p.pesDocumento = "
         "c.pesDocumento where c.COMCODIGO = 7",
         "COMCODIGO", "COMDOCUMENTO",
         "select count(*) from Compra where COMCODIGO = 7 and COMDOCUMENTO = 'depois'"},
        {&TDM::qrFornecedor, "select * from fornecedores where CODIGO = 7", "CODIGO", "RAZAO",
         "select count(*) from fornecedores where CODIGO = 7 and RAZAO = 'depois' and DTCAD is "
         "null"},
        {&TDM::qrContasP, "select * from ContasP where CODIGO = 7", "CODIGO", "HIST",
         "select count(*) from ContasP where CODIGO = 7 and HIST = 'depois'"},
    };
    for (const auto& c : cases) {
        auto& query = dm_.get()->*c.query;
        SCOPED_TRACE(query.Name());
        // A marker text: if a next-key handler ran, it would replace qrAux's text.
        dm_->qrAux.SQL().SetText("select 1 from RDB$DATABASE");
        query.SQL().SetText(c.sql);
        query.Open();
        query.Edit();
        query.FieldByName(c.textField).SetAsString(u"depois");
        query.Post();
        EXPECT_EQ(query.FieldByName(c.keyField).AsInteger(), 7);
        EXPECT_EQ(dm_->qrAux.SQL().Lines(), std::vector<std::string>{"select 1 from RDB$DATABASE"})
            << "no next-key query for an edited row";
        EXPECT_EQ(Scalar(c.check), 1);
    }
    // gen_id with step 0 reads the generator without moving it, so 0 shows that no payables edit
    // drew a value.
    EXPECT_EQ(Scalar("select gen_id(GEN_ContasP_ID, 0) from RDB$DATABASE"), 0);
}

}  // namespace
