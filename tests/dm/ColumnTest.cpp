// The schema against the data module's field lists, text cut to size, and not-null columns
// enforced by the database.
#include <gtest/gtest.h>

#include <string>

#include "DmFixture.h"
#include "rtl/Text.h"

namespace {

using dataset::FieldType;

// Fixture for the data module's queries.
class ColumnTest : public DmFixture {};

// Maps the type codes read from RDB$FIELDS to the dataset field types. Any other code gives
// Unknown, which matches no declared type other than Unknown.
FieldType TypeOf(int64_t firebirdType) {
    switch (firebirdType) {
        case 8:
            return FieldType::Integer;
        case 27:
            return FieldType::Float;
        case 35:
            return FieldType::DateTime;
        case 37:
            return FieldType::String;
        case 261:
            return FieldType::Memo;
        default:
            return FieldType::Unknown;
    }
}

// joinedFields counts the fields a query takes from joined tables, so the field count minus it
// must equal the table's column count. Each column's type, character length and null flag must
// match the field's DataType, Size and Required.
TEST_F(ColumnTest, EveryTableDeclaresTheFieldsOfItsQueries) {
    const struct {
        dataset::Query& query;
        const char* table;
        int joinedFields;
    } cases[] = {
        {dm_->qrCompra, "COMPRA", 1},
        {dm_->qrPessoa, "PESSOA", 0},
        {dm_->qrFornecedor, "FORNECEDORES", 0},
        {dm_->qrCompraItem, "COMPRAITEM", 0},
        {dm_->qrContasP, "CONTASP", 0},
        {dm_->qrContaCorrente, "TABDES", 0},
        {dm_->qrUsuario, "USUARIOS", 0},
        {dm_->qrTempCentroCusto, "TEMPCENTROCUSTO", 0},
        {dm_->qrPagarCentroCusto, "PAGARCENTROCUSTO", 2},
        {dm_->qrCentroCusto, "CENTROCUSTO", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        // trim removes the padding of the CHAR column names. coalesce gives non-text columns a
        // length of 0.
        const auto columns = dm_->BcoDados.Execute(
            "select trim(rf.RDB$FIELD_NAME), f.RDB$FIELD_TYPE, "
            "coalesce(f.RDB$CHARACTER_LENGTH, 0), coalesce(rf.RDB$NULL_FLAG, 0) "
            "from RDB$RELATION_FIELDS rf join RDB$FIELDS f on f.RDB$FIELD_NAME = "
            "rf.RDB$FIELD_SOURCE where rf.RDB$RELATION_NAME = ? order by rf.RDB$FIELD_POSITION",
            {std::string(c.table)});
        ASSERT_EQ(static_cast<int>(columns.rows.size()), c.query.FieldCount() - c.joinedFields);
        for (const auto& row : columns.rows) {
            const std::string& name = std::get<std::string>(row[0]);
            const auto* field = c.query.FindField(name);
            ASSERT_NE(field, nullptr) << name;
            EXPECT_EQ(field->DataType(), TypeOf(std::get<int64_t>(row[1]))) << name;
            EXPECT_EQ(field->Size(), std::get<int64_t>(row[2])) << name;
            EXPECT_EQ(field->Required(), std::get<int64_t>(row[3]) == 1) << name;
        }
        // Every query opens over the schema: its fixed fields are all in the result.
        for (int i = 0; i < c.query.ParamCount(); ++i) c.query.Params(i).SetAsString(u"%");
        if (auto* p = c.query.FindParam("xDataIni")) p->SetAsDateTime(0);
        if (auto* p = c.query.FindParam("xDataFim")) p->SetAsDateTime(0);
        EXPECT_NO_THROW(c.query.Open());
    }
}

// Each assigned text is longer than its column, and the database keeps the first characters. For
// example, "BRASIL" becomes "BRAS", and 100 ç become 80.
TEST_F(ColumnTest, TextIsCutToTheColumnsSize) {
    auto& pessoa = dm_->qrPessoa;
    pessoa.Open();
    pessoa.Append();
    pessoa.FieldByName("PESDOCUMENTO").SetAsString(u"12345678000195");
    pessoa.FieldByName("PESPAIS").SetAsString(u"BRASIL");
    pessoa.FieldByName("PESNOME").SetAsString(std::u16string(100, u'ç'));
    pessoa.Post();

    auto& item = dm_->qrCompraItem;
    item.Open();
    item.Append();
    item.FieldByName("COMCODIGO").SetAsInteger(1);
    item.FieldByName("COIUNIDADE").SetAsString(u"UNIDAD");
    item.Post();

    auto& compra = dm_->qrCompra;
    // The text is replaced with a join that adds pesNome before the query is opened.
    compra.SQL().SetText(
        "select c.*, p.pesNome from Compra c left join pessoa p on p.pesDocumento = "
        "c.pesDocumento");
    compra.Open();
    compra.Append();
    compra.FieldByName("FPGCODIGO").SetAsInteger(0);
    compra.FieldByName("COMNATOPERNFE")
        .SetAsString(u"Venda de mercadoria adquirida ou recebida de terceiros 5102");
    compra.Post();

    const auto text = [&](const std::string& sql) {
        return std::get<std::string>(dm_->BcoDados.Execute(sql, {}).rows.at(0).at(0));
    };
    EXPECT_EQ(text("select PESPAIS from pessoa"), "BRAS");
    // The comparison is on UTF-8 text, so the 80 counts characters; each ç takes two bytes.
    EXPECT_EQ(text("select PESNOME from pessoa"), rtl::Utf16ToUtf8(std::u16string(80, u'ç')));
    EXPECT_EQ(text("select COIUNIDADE from CompraItem"), "UNI");
    EXPECT_EQ(text("select COMNATOPERNFE from Compra"), "Venda de mercadoria ");
}

// A supplier without RAZAO is refused with the database's validation message. The query stays in
// Insert with its key 1, and nothing is stored. A refused payable has already advanced the
// generator, so the next Post gets code 2.
TEST_F(ColumnTest, ANullInANotNullColumnIsRefusedWithTheDatabasesMessage) {
    auto& supplier = dm_->qrFornecedor;
    supplier.ParamByName("xRazao").SetAsString(u"%");
    supplier.Open();
    supplier.Append();
    try {
        supplier.Post();
        FAIL() << "posted a supplier without RAZAO";
    } catch (const std::exception& error) {
        EXPECT_NE(std::string(error.what())
                      .find("validation error for column \"FORNECEDORES\".\"RAZAO\", value \"*** "
                            "null ***\""),
                  std::string::npos)
            << error.what();
    }
    EXPECT_EQ(supplier.State(), dataset::DataSetState::Insert);
    EXPECT_EQ(supplier.FieldByName("CODIGO").AsInteger(), 1) << "the assigned key stays";
    EXPECT_EQ(Scalar("select count(*) from fornecedores"), 0);

    // A payable refused by the database still consumes its generator value.
    auto& payable = dm_->qrContasP;
    payable.Open();
    payable.Append();
    EXPECT_THROW(payable.Post(), std::exception);
    EXPECT_EQ(Scalar("select gen_id(GEN_ContasP_ID, 0) from RDB$DATABASE"), 1);
    payable.FieldByName("PC").SetAsString(u"0");
    payable.Post();
    EXPECT_EQ(payable.FieldByName("CODIGO").AsInteger(), 2);
}

}  // namespace
