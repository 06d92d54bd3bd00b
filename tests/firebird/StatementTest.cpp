/*
 * Checks the statement layer against one table with a column of each supported type: bound values
 * read back, column descriptions, the engine's error text, cleanup after failures at each stage,
 * and one prepared statement used across transactions. Most tests use the fixture's Run, so each
 * statement commits separately.
 */
#include <cmath>

#include "DatabaseFixture.h"

namespace {

using fb::Timestamp;
using fb::Value;

class StatementTest : public DatabaseTest {
  protected:
    void SetUp() override {
        db.Execute(
            "create table T (ID integer not null, I integer, B bigint, D double precision, "
            "N numeric(15,2), TS timestamp, DT date, V varchar(10), C char(3), "
            "M blob sub_type text)");
    }
    static constexpr const char* insert = "insert into T values (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    static constexpr const char* select = "select * from T order by ID";
};

// Runs f and returns the text of the fb::Error it throws, or "(no error)" when it returns
// normally; other exceptions pass through.
std::string Message(const std::function<void()>& f) {
    try {
        f();
    } catch (const fb::Error& e) {
        return e.what();
    }
    return "(no error)";
}

TEST_F(StatementTest, EveryColumnTypeAndNullRoundTrips) {
    const std::string longText(100000, 'x');
    // 13:45:30.250 on 2023-03-15, and 06:00 on the day before 1899-12-30.
    const double moment = 45000 + (13 * 3600 + 45 * 60 + 30.25) / 86400.0;
    // Row 1 holds ordinary values, among them a 100000-character blob and char values already
    // three characters long, so padding leaves them unchanged; row 2 is null in every column but
    // ID; row 3 holds zeros, negative day counts and empty strings.
    const std::vector<fb::Row> rows = {
        {int64_t{1}, int64_t{-7}, int64_t{1} << 40, 0.1, 12.34, Timestamp{moment}, Timestamp{45000},
         std::string("a\xC3\xA7\xC3\xA3o \xE2\x82\xAC"), std::string("ab "), longText},
        {int64_t{2}, {}, {}, {}, {}, {}, {}, {}, {}, {}},
        {int64_t{3}, int64_t{0}, int64_t{0}, -0.0, 0.0, Timestamp{-1.25}, Timestamp{-700},
         std::string(), std::string("   "), std::string()},
    };
    for (const auto& row : rows) Run(insert, row);

    auto read = Run(select);
    ASSERT_EQ(read.size(), rows.size());
    for (size_t r = 0; r < rows.size(); ++r) {
        for (size_t c = 0; c < rows[r].size(); ++c) {
            SCOPED_TRACE("row " + std::to_string(r) + " column " + std::to_string(c));
            const Value& want = rows[r][c];
            const Value& got = read[r][c];
            // Timestamps are compared within 1e-9 of a day, and doubles, which include the
            // numeric(15,2) column, with EXPECT_DOUBLE_EQ; every other value must come back equal.
            if (auto* t = std::get_if<Timestamp>(&want)) {
                ASSERT_TRUE(std::holds_alternative<Timestamp>(got));
                EXPECT_NEAR(std::get<Timestamp>(got).days, t->days, 1e-9);
            } else if (auto* d = std::get_if<double>(&want)) {
                ASSERT_TRUE(std::holds_alternative<double>(got));
                EXPECT_DOUBLE_EQ(std::get<double>(got), *d);
            } else {
                EXPECT_EQ(got, want);
            }
        }
    }
}

TEST_F(StatementTest, ColumnsDescribeTypeSizeInCharactersAndNullability) {
    fb::Transaction transaction(*attachment, 10);
    fb::Statement statement(transaction, "select ID, I, B, D, N, TS, DT, V, C, M as MEMO from T");
    // Numeric(15,2) is reported as Float and the date column as Timestamp; size is the character
    // length of the two text columns and 0 for every other type listed.
    const std::vector<std::tuple<std::string, fb::ColumnType, int, bool>> expected = {
        {"ID", fb::ColumnType::Integer, 0, false},  {"I", fb::ColumnType::Integer, 0, true},
        {"B", fb::ColumnType::BigInt, 0, true},     {"D", fb::ColumnType::Float, 0, true},
        {"N", fb::ColumnType::Float, 0, true},      {"TS", fb::ColumnType::Timestamp, 0, true},
        {"DT", fb::ColumnType::Timestamp, 0, true}, {"V", fb::ColumnType::Text, 10, true},
        {"C", fb::ColumnType::Text, 3, true},       {"MEMO", fb::ColumnType::Blob, 0, true},
    };
    const auto& columns = statement.Columns();
    ASSERT_EQ(columns.size(), expected.size());
    for (size_t i = 0; i < columns.size(); ++i) {
        const auto& [name, type, size, nullable] = expected[i];
        EXPECT_EQ(columns[i].name, name);
        EXPECT_EQ(columns[i].type, type) << name;
        EXPECT_EQ(columns[i].size, size) << name;
        EXPECT_EQ(columns[i].nullable, nullable) << name;
    }
    EXPECT_EQ(statement.ParamCount(), 0);
}

TEST_F(StatementTest, TheEngineConvertsBoundValuesToTheColumnType) {
    // Strings go to integer columns and integers to the varchar and double precision columns; the
    // engine converts each, so 12345 reads back as text and 3 as 3.0.
    Run("insert into T (ID, I, V, D) values (?, ?, ?, ?)",
        {std::string("5"), std::string("42"), int64_t{12345}, int64_t{3}});
    auto rows = Run("select ID, I, V, D from T");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (fb::Row{int64_t{5}, int64_t{42}, std::string("12345"), 3.0}));
}

TEST_F(StatementTest, ErrorsCarryTheEnginesOwnText) {
    // A null into the not-null ID, a misspelled keyword, 11 characters into varchar(10) and a
    // parameter left unbound each give the engine's own message.
    EXPECT_NE(Message([&] {
                  Run("insert into T (ID) values (?)", {Value{}});
              }).find("validation error for column \"T\".\"ID\", value \"*** null ***\""),
              std::string::npos);
    EXPECT_NE(Message([&] { Run("selec * from T"); }).find("Token unknown"), std::string::npos);
    EXPECT_NE(Message([&] {
                  Run("insert into T (V, ID) values (?, 1)", {std::string(11, 'v')});
              }).find("string right truncation"),
              std::string::npos);
    EXPECT_NE(Message([&] { Run("select * from T where ID = ?", {}); }).find("parameters"),
              std::string::npos);
    // The failed statements left nothing behind: the attachment still works.
    EXPECT_TRUE(Run(select).empty());
}

TEST_F(StatementTest, FailuresLeaveNoStatementOrTransactionBehind) {
    // Three rounds, so anything a failure left open would pile up in the final count; the blob row
    // gives the selects something to fetch.
    for (int i = 0; i < 3; ++i) {
        Run("insert into T (ID, M) values (?, ?)", {int64_t{i}, std::string(70000, 'm')});
        EXPECT_THROW(Run("selec * from T"), fb::Error);                            // prepare
        EXPECT_THROW(Run("insert into T (ID) values (?)", {Value{}}), fb::Error);  // execute
        // ID - ID is 0 on every row, so the division fails only while rows are fetched.
        EXPECT_THROW(Run("select 1 / (ID - ID) from T"), fb::Error);               // fetch
        EXPECT_THROW(Run("select M, 1 / (ID - ID) from T"), fb::Error);  // fetch after a blob
    }
    auto open =
        Run("select (select count(*) from mon$statements s where s.mon$attachment_id = "
            "current_connection), (select count(*) from mon$transactions t where "
            "t.mon$attachment_id = current_connection) from rdb$database");
    // The counting statement itself and Run's transaction are the only entries the monitoring
    // tables may show.
    EXPECT_EQ(open[0], (fb::Row{int64_t{1}, int64_t{1}}))
        << "only this statement and its transaction";
}

TEST_F(StatementTest, OnePreparedStatementRunsInManyTransactions) {
    // The statement is prepared in the first transaction and then executed in two later ones;
    // three rows prove that each run inserted.
    fb::Transaction first(*attachment, 10);
    fb::Statement statement(first, "insert into T (ID) values (?)");
    statement.Execute(first, {int64_t{1}});
    first.Commit();
    for (int64_t id : {2, 3}) {
        fb::Transaction next(*attachment, 10);
        statement.Execute(next, {id});
        next.Commit();
    }
    EXPECT_EQ(Run("select count(*) from T")[0][0], Value(int64_t{3}));
}

TEST_F(StatementTest, GeneratorAdvancesThroughASelect) {
    // Each Run commits separately, so the second gen_id sees the first increment and returns 2.
    db.Execute("create generator G");
    EXPECT_EQ(Run("select gen_id(G, 1) from rdb$database")[0][0], Value(int64_t{1}));
    EXPECT_EQ(Run("select gen_id(G, 1) from rdb$database")[0][0], Value(int64_t{2}));
}

}  // namespace
