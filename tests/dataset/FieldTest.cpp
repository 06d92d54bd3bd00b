// Fields: text cut to size, conversions, the fixed field list.
#include "DatasetFixture.h"
#include "rtl/Exceptions.h"
#include "rtl/FormatSettings.h"

namespace {

using dataset::FieldDef;
using dataset::FieldType;
using dataset::Query;

// Fixture for the field tests: a query over PESSOA with an UpdateSQL attached, so that Append and
// Post write rows through it. The constructor passes the UpdateSQL to PessoaStatements before
// attaching it.
class FieldTest : public DatasetTest {
  protected:
    FieldTest() {
        PessoaStatements(update);
        // Keys are assigned 1 to 5 and PESDOCUMENTO is a text field, so text order matches append
        // order. With ten or more rows, "10" would sort before "2" and the reread loop would
        // compare the wrong cases.
        query.SQL().SetText("select * from PESSOA order by PESDOCUMENTO");
        query.SetUpdateObject(&update);
    }
    dataset::UpdateSQL update;
    Query query{connection, "qrPessoa"};
};

// PESNOME holds 10 characters, and every case keeps the first 10. The eleven emoji take 22 UTF-16
// units and come back as ten emoji, so the cut counts characters. Counting units would keep only
// five.
TEST_F(FieldTest, TextIsCutToTheColumnSizeWithoutAnError) {
    struct Case {
        std::u16string assigned, stored;
    };
    const Case cases[] = {
        {u"Fernanda Montenegro", u"Fernanda M"},
        {u"Exatamente", u"Exatamente"},
        {u"Curto", u"Curto"},
        {u"ÁÉÍÓÚçãõüñ e mais", u"ÁÉÍÓÚçãõüñ"},
        {u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
         u"\U0001F600\U0001F600\U0001F600",
         u"\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600\U0001F600"
         u"\U0001F600\U0001F600"},
    };
    query.Open();
    EXPECT_EQ(query.FieldByName("PESNOME").Size(), 10);
    int key = 0;
    for (const auto& c : cases) {
        query.Append();
        query.FieldByName("PESDOCUMENTO").SetAsInteger(++key);
        query.FieldByName("PESNOME").SetAsString(c.assigned);
        // The cut is visible as soon as the value is assigned, before Post.
        EXPECT_EQ(query.FieldByName("PESNOME").AsString(), c.stored);
        query.Post();
    }
    // Closing and reopening rereads from the database, so the second loop checks what was stored
    // rather than the edit buffer.
    query.Close();
    query.Open();
    for (const auto& c : cases) {
        EXPECT_EQ(query.FieldByName("PESNOME").AsString(), c.stored);
        query.Next();
    }
}

TEST_F(FieldTest, ValuesConvertBetweenFieldTypes) {
    // The expectations below, a comma as the decimal separator and day/month/year dates, rest on
    // the default format settings. Resetting them keeps another test's changes out.
    rtl::FormatSettings = rtl::TFormatSettings{};
    query.Open();
    query.Append();
    auto& doc = query.FieldByName("PESDOCUMENTO");
    auto& codigo = query.FieldByName("FORCODIGO");
    auto& valor = query.FieldByName("VALOR");
    auto& data = query.FieldByName("DATA");

    // A fresh appended row has a null FORCODIGO, which reads as empty text and as 0.
    EXPECT_TRUE(codigo.IsNull());
    EXPECT_EQ(codigo.AsString(), u"");
    EXPECT_EQ(codigo.AsInteger(), 0);
    EXPECT_EQ(MessageOf([&] { codigo.SetAsString(u"abc"); }), "'abc' is not a valid integer value");

    doc.SetAsInteger(123456);
    EXPECT_EQ(doc.AsString(), u"123456");
    codigo.SetAsString(u"42");
    EXPECT_EQ(codigo.AsInteger(), 42);
    // With a comma as the decimal separator, "1234,5" parses to 1234.5 and formats back to the
    // same text.
    valor.SetAsString(u"1234,5");
    EXPECT_DOUBLE_EQ(valor.AsFloat(), 1234.5);
    EXPECT_EQ(valor.AsString(), u"1234,5");
    data.SetAsDateTime(rtl::EncodeDate(2024, 5, 31) + rtl::EncodeTime(10, 30, 0, 0));
    EXPECT_EQ(data.AsString(), u"31/05/2024 10:30:00");
    // Assigning empty text to a number field sets it to null rather than to 0.
    codigo.SetAsString(u"");
    EXPECT_TRUE(codigo.IsNull()) << "an empty text makes a number field null";
    query.Post();

    // After reopening, each posted value, and the null, must come back from the database.
    query.Close();
    query.Open();
    EXPECT_EQ(query.FieldByName("PESDOCUMENTO").AsString(), u"123456");
    EXPECT_DOUBLE_EQ(query.FieldByName("VALOR").AsFloat(), 1234.5);
    EXPECT_DOUBLE_EQ(query.FieldByName("DATA").AsDateTime(),
                     rtl::EncodeDate(2024, 5, 31) + rtl::EncodeTime(10, 30, 0, 0));
    EXPECT_TRUE(query.FieldByName("FORCODIGO").IsNull());
    // The reopened query is browsing, so an assignment without Edit or Append throws. The message
    // is prefixed with the query's name.
    EXPECT_EQ(MessageOf([&] { query.FieldByName("PESNOME").SetAsString(u"x"); }),
              "qrPessoa: Dataset not in edit or insert mode");
}

// A query with declared fields keeps only those fields. The sixth initializer, true, makes VALOR a
// currency field. The fifth gives the display label, and without one the label is the field name.
// Lookups ignore case.
TEST_F(FieldTest, TheFixedFieldListIsCheckedWhenTheQueryOpens) {
    Query fixed(connection, "qrFixo");
    fixed.SQL().Add("select * from PESSOA");
    fixed.AddField({"PESNOME", FieldType::String, 10});
    fixed.AddField({"PESDOCUMENTO", FieldType::String, 20, true, u"Documento"});
    fixed.AddField({"VALOR", FieldType::Float, 0, false, u"", true});
    fixed.Open();
    EXPECT_EQ(fixed.FieldCount(), 3) << "only the declared fields exist";
    EXPECT_TRUE(fixed.FieldByName("VALOR").Currency());
    EXPECT_FALSE(fixed.FieldByName("PESNOME").Currency());
    EXPECT_EQ(fixed.Fields(0).FieldName(), "PESNOME");
    EXPECT_EQ(fixed.FieldByName("pesdocumento").DisplayLabel(), u"Documento");
    EXPECT_EQ(fixed.FieldByName("PESNOME").DisplayLabel(), u"PESNOME");
    // FindField returns null for an undeclared name, while FieldByName throws.
    EXPECT_EQ(fixed.FindField("DATA"), nullptr);
    EXPECT_EQ(MessageOf([&] { fixed.FieldByName("DATA"); }), "qrFixo: Field 'DATA' not found");
    fixed.Close();

    Query missing(connection, "qrFalta");
    missing.SQL().Add("select PESNOME from PESSOA");
    missing.AddField({"PESNOME", FieldType::String, 10});
    missing.AddField({"PESNASCIMENTO", FieldType::DateTime});
    // A declared field missing from the result makes Open throw and leaves the query inactive.
    EXPECT_EQ(MessageOf([&] { missing.Open(); }), "qrFalta: Field 'PESNASCIMENTO' not found");
    EXPECT_FALSE(missing.Active());

    Query mismatch(connection, "qrTipo");
    mismatch.SQL().Add("select PESNOME from PESSOA");
    mismatch.AddField({"PESNOME", FieldType::Integer});
    // A declared type that differs from the column's type fails Open. The message names both
    // types.
    EXPECT_EQ(MessageOf([&] { mismatch.Open(); }),
              "qrTipo: Type mismatch for field 'PESNOME', expecting: Integer actual: String");
}

// Without declared fields, one field is made per result column, in select order, including the
// aliased subquery column.
TEST_F(FieldTest, AQueryWithoutDeclaredFieldsGetsOnePerColumn) {
    // Only PESDOCUMENTO and OBS are set, so FORCODIGO is null and coalesce(max(FORCODIGO), 0)
    // yields 0.
    Exec("insert into PESSOA (PESDOCUMENTO, OBS) values ('1', 'texto longo')");
    Query aux(connection, "qrAux");
    aux.SQL().Add("select PESDOCUMENTO, FORCODIGO, VALOR, DATA, OBS,");
    aux.SQL().Add("  (select coalesce(max(FORCODIGO), 0) from PESSOA) as PROXIMO from PESSOA");
    aux.Open();
    const std::vector<std::pair<std::string, FieldType>> expected = {
        {"PESDOCUMENTO", FieldType::String},
        {"FORCODIGO", FieldType::Integer},
        {"VALOR", FieldType::Float},
        {"DATA", FieldType::DateTime},
        {"OBS", FieldType::Memo},
        {"PROXIMO", FieldType::Integer}};
    // ASSERT rather than EXPECT, so the loop never indexes past the expected list.
    ASSERT_EQ(aux.FieldCount(), static_cast<int>(expected.size()));
    for (int i = 0; i < aux.FieldCount(); ++i) {
        EXPECT_EQ(aux.Fields(i).FieldName(), expected[i].first);
        EXPECT_EQ(aux.Fields(i).DataType(), expected[i].second) << expected[i].first;
    }
    EXPECT_EQ(aux.FieldByName("OBS").AsString(), u"texto longo");
    EXPECT_EQ(aux.FieldByName("PROXIMO").AsInteger(), 0);
    EXPECT_TRUE(aux.FieldByName("FORCODIGO").IsNull());
}

}  // namespace
