/*
 * Checks cursors and transactions on a two-row table. A cursor fetches rows one at a time, closes
 * itself after the last row or when destroyed, and blocks a second cursor on its statement. A
 * read-only transaction sees later commits and refuses writes.
 */
#include "DatabaseFixture.h"
#include "firebird/Cursor.h"

namespace {

using fb::Value;

class CursorTest : public DatabaseTest {
  protected:
    void SetUp() override {
        db.Execute("create table T (ID integer not null primary key)");
        Run("insert into T values (1)");
        Run("insert into T values (2)");
    }
};

TEST_F(CursorTest, ReadsRowByRowAndClosesAtTheEnd) {
    fb::Transaction transaction(*attachment, 10);
    fb::Statement select(transaction, "select ID from T where ID >= ? order by ID");
    {
        fb::Cursor cursor(select, transaction, {int64_t{1}});
        EXPECT_TRUE(select.HasOpenCursor());
        // A second cursor on a statement that already has one open throws.
        EXPECT_THROW(fb::Cursor(select, transaction, {int64_t{1}}), fb::Error);
        EXPECT_EQ(cursor.Fetch(), fb::Row{Value(int64_t{1})});
        EXPECT_EQ(cursor.Fetch(), fb::Row{Value(int64_t{2})});
        EXPECT_EQ(cursor.Fetch(), std::nullopt);
        // Fetching past the last row closes the cursor, and later fetches keep returning nullopt.
        EXPECT_FALSE(cursor.IsOpen());
        EXPECT_FALSE(select.HasOpenCursor());
        EXPECT_EQ(cursor.Fetch(), std::nullopt);
    }
    {
        fb::Cursor unfinished(select, transaction, {int64_t{2}});
        EXPECT_EQ(unfinished.Fetch(), fb::Row{Value(int64_t{2})});
    }
    // The unfinished cursor is closed by its destructor, so the statement can run again.
    EXPECT_FALSE(select.HasOpenCursor()) << "destroying a cursor closes it";
    EXPECT_EQ(select.Execute(transaction, {int64_t{2}}).size(), 1u);
    transaction.Commit();
}

TEST_F(CursorTest, AReadOnlyTransactionSeesCommitsAndRefusesWrites) {
    fb::Transaction reader(*attachment, 10, fb::Transaction::Mode::ReadOnly);
    fb::Statement count(reader, "select count(*) from T");
    Run("insert into T values (3)");
    // The row inserted after the reader began is counted, making 3.
    EXPECT_EQ(count.Execute(reader, {})[0][0], Value(int64_t{3}));
    try {
        fb::Statement(reader, "insert into T values (4)").Execute(reader, {});
        FAIL() << "a read-only transaction wrote";
    } catch (const fb::Error& e) {
        EXPECT_NE(std::string(e.what()).find("read-only"), std::string::npos) << e.what();
    }
    reader.Commit();
}

}  // namespace
