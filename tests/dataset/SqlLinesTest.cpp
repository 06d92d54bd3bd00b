// SQL text as numbered lines, its parameters, and the filter lines that the import overwrites.
#include "DatasetFixture.h"
#include "dataset/DatabaseError.h"
#include "dataset/SqlParams.h"
#include "rtl/Exceptions.h"

namespace {

using dataset::Query;

// Collects parameter names in index order, so repeats and order are visible to the assertions.
std::vector<std::string> ParamNames(Query& query) {
    std::vector<std::string> names;
    for (int i = 0; i < query.ParamCount(); ++i) names.push_back(query.Params(i).Name());
    return names;
}

TEST(SqlParams, NamesOutsideQuotesAndCommentsBecomePlaceholders) {
    auto parsed = dataset::ParseSqlParams(
        "select ':no', \"A:B\" from T -- :neither\n"
        "where a = :x and b = :Y_1 /* :nor */ and c = :x");
    EXPECT_EQ(parsed.positional,
              "select ':no', \"A:B\" from T -- :neither\n"
              "where a = ? and b = ? /* :nor */ and c = ?");
    EXPECT_EQ(parsed.names, (std::vector<std::string>{"x", "Y_1", "x"}));
}

class FilterLinesTest : public DatasetTest {
  protected:
    void SetUp() override {
        Exec("insert into PESSOA (PESDOCUMENTO, PESNOME) values ('1', 'Ana')");
        Exec("insert into PESSOA (PESDOCUMENTO, PESNOME) values ('2', 'Bia')");
        Exec("insert into PESSOA (PESDOCUMENTO, PESNOME) values ('3', 'Carla')");
        for (const char* line : {"select * ", "from PESSOA", "where PESNOME like :xRazao", "", "",
                                 "", "", "order by PESNOME"})
            query.SQL().Add(line);
    }
    Query query{connection, "qrFornecedor"};
};

TEST_F(FilterLinesTest, ParametersSurviveLineChangesByNameWithTheirValues) {
    query.ParamByName("xRazao").SetAsString(u"%a%");
    query.Open();
    EXPECT_EQ(query.RecordCount(), 3);

    // Set replaces the line at index 4, the fifth line, without changing the count of 8.
    query.SQL().Set(4, " and ( ( PESDOCUMENTO = :xDoc ) ");
    EXPECT_FALSE(query.Active()) << "changing a line closes the query";
    query.SQL().Set(5, " or ( PESDOCUMENTO = :xMasked ) )");

    EXPECT_EQ(query.SQL().Count(), 8);
    // Parameters are derived again from the new text, in text order. xRazao keeps its value, and
    // ParamByName ignores case.
    EXPECT_EQ(ParamNames(query), (std::vector<std::string>{"xRazao", "xDoc", "xMasked"}));
    EXPECT_EQ(query.ParamByName("XRAZAO").AsString(), u"%a%");
    EXPECT_TRUE(query.ParamByName("xDoc").IsNull());
    EXPECT_TRUE(query.ParamByName("xMasked").IsNull());

    query.ParamByName("xDoc").SetAsString(u"2");
    query.ParamByName("xMasked").SetAsString(u"3");
    query.Open();
    // '%a%' matches Ana, Bia and Carla. The document filter for 2 or 3 leaves Bia and Carla, and
    // ordering by name puts Bia first.
    ASSERT_EQ(query.RecordCount(), 2);
    EXPECT_EQ(query.FieldByName("PESNOME").AsString(), u"Bia");

    // A later change keeps the filter lines and the values; a name that disappears loses its
    // value, and comes back without one.
    query.SQL().Set(5, "");
    EXPECT_EQ(ParamNames(query), (std::vector<std::string>{"xRazao", "xDoc"}));
    EXPECT_EQ(query.ParamByName("xDoc").AsString(), u"2");
    query.SQL().Set(5, " or ( PESDOCUMENTO = :xMasked ) )");
    EXPECT_TRUE(query.ParamByName("xMasked").IsNull());
    EXPECT_EQ(query.SQL()[4], " and ( ( PESDOCUMENTO = :xDoc ) ");
}

// A nine-line text has no parameters until a filter line adds :xDoc.
TEST_F(FilterLinesTest, AFilterLineBringsItsParameterIntoBeing) {
    Query pessoa(connection, "qrPessoa");
    for (const char* line : {"select *", "from pessoa", "", "", "", "", "", "", "order by pesNome"})
        pessoa.SQL().Add(line);
    EXPECT_EQ(pessoa.ParamCount(), 0);
    pessoa.SQL().Set(2, " where pesDocumento = :xDoc ");
    EXPECT_EQ(ParamNames(pessoa), (std::vector<std::string>{"xDoc"}));
    pessoa.ParamByName("xDoc").SetAsString(u"3");
    pessoa.Open();
    EXPECT_EQ(pessoa.RecordCount(), 1);
    EXPECT_EQ(pessoa.FieldByName("PESNOME").AsString(), u"Carla");
}

TEST_F(FilterLinesTest, LinesOutsideTheTextAndUnknownParametersAreErrors) {
    // Valid indexes for the eight lines are 0 to 7, so 8 and -1 throw a message that names the
    // index.
    EXPECT_EQ(MessageOf([&] { query.SQL().Set(8, "x"); }), "List index out of bounds (8)");
    EXPECT_EQ(MessageOf([&] { (void)query.SQL()[-1]; }), "List index out of bounds (-1)");
    EXPECT_EQ(MessageOf([&] { query.ParamByName("xNada"); }), "Parameter 'xNada' not found");
}

// The value is bound, so its quote matches the stored D'Ávila. The quote-laden text is matched
// literally and finds no row.
TEST_F(FilterLinesTest, ValuesTravelAsParametersNeverAsText) {
    // A quote in a value is just a character of the value.
    Exec("insert into PESSOA (PESDOCUMENTO, PESNOME) values ('4', 'D''Ávila')");
    query.ParamByName("xRazao").SetAsString(u"D'Ávila");
    query.Open();
    ASSERT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("PESDOCUMENTO").AsString(), u"4");
    query.Close();
    query.ParamByName("xRazao").SetAsString(u"' or ''='");
    query.Open();
    EXPECT_EQ(query.RecordCount(), 0);
}

// The pattern has 42 characters. Binding it directly fails on open with a truncation error, and
// casting the parameter to varchar(8191) lets the query run.
TEST_F(FilterLinesTest, APatternLongerThanTheColumnNeedsACastParameter) {
    const std::u16string pattern = u"%" + std::u16string(40, u'a') + u"%";
    query.ParamByName("xRazao").SetAsString(pattern);
    EXPECT_NE(MessageOf([&] { query.Open(); }).find("string right truncation"), std::string::npos);
    query.SQL().Set(2, "where PESNOME like cast(:xRazao as varchar(8191))");
    query.Open();
    EXPECT_EQ(query.RecordCount(), 0);
}

// Only row 2 has these values: 2.5 > 2.25, and 10:30 falls between midnight and 23:59. :n is never
// set, so it is null, and a non-null PESNOME is distinct from null.
TEST_F(FilterLinesTest, EveryParameterTypeIsBound) {
    Exec(
        "update PESSOA set FORCODIGO = 7, VALOR = 2.5, DATA = '2024-05-31 10:30:00' "
        "where PESDOCUMENTO = '2'");
    Query q(connection, "qrAux");
    q.SQL().Add("select PESDOCUMENTO from PESSOA where FORCODIGO = :c and VALOR > :v");
    q.SQL().Add("  and DATA between :ini and :fim and PESNOME is distinct from :n");
    q.ParamByName("c").SetAsInteger(7);
    q.ParamByName("v").SetAsFloat(2.25);
    q.ParamByName("ini").SetAsDateTime(rtl::EncodeDate(2024, 5, 31));
    q.ParamByName("fim").SetAsDateTime(rtl::EncodeDate(2024, 5, 31) +
                                       rtl::EncodeTime(23, 59, 0, 0));
    q.Open();
    ASSERT_EQ(q.RecordCount(), 1) << "an unset parameter is null";
    EXPECT_EQ(q.Fields(0).AsString(), u"2");
}

}  // namespace
