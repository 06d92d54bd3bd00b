/*
 * Checks transaction behaviour with two attachments to the same database: the lock wait timeout,
 * read-committed visibility, and that rollback or destruction without commit discards the work.
 * SetUp leaves one committed row.
 */
#include <chrono>

#include "DatabaseFixture.h"

namespace {

class TransactionTest : public DatabaseTest {
  protected:
    void SetUp() override {
        db.Execute("create table T (ID integer not null primary key, V varchar(10))");
        Run("insert into T values (1, 'a')");
    }
    std::unique_ptr<fb::Attachment> other =
        fb::Attachment::Attach(library, db.ConnectString(), {"SYSDBA", ""});
};

TEST_F(TransactionTest, ALockedRowIsWaitedForOnlyUntilTheTimeout) {
    fb::Transaction holder(*attachment, 10);
    fb::Statement(holder, "update T set V = 'x' where ID = 1").Execute(holder, {});

    // Timeout of 1 on the waiting transaction; while holder keeps the row, the update must fail
    // with a lock error well within five seconds.
    fb::Transaction waiter(*other, 1);
    fb::Statement update(waiter, "update T set V = 'y' where ID = 1");
    auto start = std::chrono::steady_clock::now();
    try {
        update.Execute(waiter, {});
        FAIL() << "the locked row was updated";
    } catch (const fb::Error& e) {
        EXPECT_NE(std::string(e.what()).find("lock"), std::string::npos) << e.what();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(TransactionTest, ReadCommittedSeesOtherCommitsAndNotTheirPendingWork) {
    fb::Transaction reader(*other, 10);
    // Prepared before the writer inserts; the same reader transaction counts 1 while the insert is
    // pending and 2 once it commits.
    fb::Statement count(reader, "select count(*) from T");

    fb::Transaction writer(*attachment, 10);
    fb::Statement(writer, "insert into T values (2, 'b')").Execute(writer, {});
    EXPECT_EQ(count.Execute(reader, {})[0][0], fb::Value(int64_t{1}));
    writer.Commit();
    EXPECT_EQ(count.Execute(reader, {})[0][0], fb::Value(int64_t{2}));
}

TEST_F(TransactionTest, RollbackAndDestructionDiscardTheWork) {
    {
        fb::Transaction t(*attachment, 10);
        fb::Statement(t, "insert into T values (2, 'b')").Execute(t, {});
        t.Rollback();
        EXPECT_FALSE(t.Active());
        EXPECT_THROW(t.Commit(), fb::Error);
    }
    {
        // Destroyed at the end of the block without Commit, so this insert is discarded too and
        // only SetUp's row remains.
        fb::Transaction t(*attachment, 10);
        fb::Statement(t, "insert into T values (3, 'c')").Execute(t, {});
    }
    EXPECT_EQ(Run("select count(*) from T")[0][0], fb::Value(int64_t{1}));
}

}  // namespace
