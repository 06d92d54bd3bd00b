// The connection: client library, embedded and server databases, auto-commit and explicit
// transactions.
#include "DatasetFixture.h"
#include "dataset/DatabaseError.h"

namespace {

using dataset::Connection;
using dataset::Query;

// The client library path points nowhere, so the open fails before any connection is made. The
// expected text is the client layer's own message, and neither the connection nor the query is
// left active.
TEST(Connection, AMissingClientLibraryGivesTheConnectionMessage) {
    Connection connection;
    connection.SetDatabase("/tmp/never.fdb");
    connection.SetUser("SYSDBA");
    connection.SetLibraryLocation("/opt/nowhere/fbClient.so");
    Query query(connection, "qrUsuario");
    query.SQL().Add("select * from usuarios");
    EXPECT_EQ(MessageOf([&] { query.Open(); }),
              "None of the dynamic libraries can be found or is not loadable: "
              "/opt/nowhere/fbClient.so !\n"
              "Use TZConnection.LibraryLocation if the location is invalid.");
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(query.Active());
}

// The first open fails on the missing file and leaves the connection down. After the path is
// corrected, the second open must connect anew rather than keep the failed state.
TEST(Connection, AMissingDatabaseGivesTheClientsTextAndLaterOpensTryAgain) {
    test_support::TempDatabase db;
    Connection connection;
    db.Configure(connection);
    connection.SetDatabase(db.Path() + ".missing");
    Query query(connection, "qrAux");
    query.SQL().Add("select 1 from rdb$database");
    std::string message = MessageOf([&] { query.Open(); });
    EXPECT_NE(message.find("I/O error"), std::string::npos) << message;
    EXPECT_FALSE(connection.Connected());

    connection.SetDatabase(db.Path());
    query.Open();
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(query.Fields(0).AsInteger(), 1);
}

// Inserts one ITEM row through a query of its own on the fixture's connection, so the row joins
// whatever transaction that connection has open.
class TransactionTest : public DatasetTest {
  protected:
    void Insert(int codigo) {
        Query insert(connection, "qrAux");
        insert.SQL().Add("insert into ITEM (CODIGO) values (:c)");
        insert.ParamByName("c").SetAsInteger(codigo);
        insert.ExecSQL();
    }
};

TEST_F(TransactionTest, WithoutATransactionEveryStatementIsCommittedAtOnce) {
    // Committed reads through a second connection, so a count of one proves the insert was
    // committed without any explicit transaction.
    Insert(1);
    EXPECT_EQ(Committed("select count(*) from ITEM"), u"1");
    EXPECT_FALSE(connection.InTransaction());
}

TEST_F(TransactionTest, AnExplicitTransactionIsAllOrNothing) {
    connection.StartTransaction();
    Insert(1);
    Insert(2);
    EXPECT_EQ(Committed("select count(*) from ITEM"), u"0") << "not visible before the commit";
    connection.Rollback();
    EXPECT_EQ(Committed("select count(*) from ITEM"), u"0");

    connection.StartTransaction();
    Insert(3);
    // A second StartTransaction inside one is refused, and the open transaction survives: the
    // Commit that follows still saves row 3, and a Commit with none open is refused in turn.
    EXPECT_EQ(MessageOf([&] { connection.StartTransaction(); }), "A transaction is already active");
    connection.Commit();
    EXPECT_EQ(Committed("select list(CODIGO) from ITEM"), u"3");
    EXPECT_EQ(MessageOf([&] { connection.Commit(); }), "No transaction is active");

    // A failing statement inside leaves the transaction to be rolled back by its owner.
    connection.StartTransaction();
    Insert(4);
    // Row 3 already exists, so this insert breaks the primary key. Row 4 then goes with the
    // rollback, leaving only 3.
    EXPECT_NE(MessageOf([&] { Insert(3); }).find("PRIMARY"), std::string::npos);
    connection.Rollback();
    EXPECT_EQ(Committed("select list(CODIGO) from ITEM"), u"3");
}

// Only the ends are checked: the first call announces busy before the statement and the last
// clears it, whatever comes between.
TEST_F(TransactionTest, EveryStatementIsAnnouncedForTheWaitCursor) {
    std::vector<bool> calls;
    connection.OnBusy = [&](bool busy) { calls.push_back(busy); };
    Insert(1);
    ASSERT_GE(calls.size(), 2u);
    EXPECT_TRUE(calls.front());
    EXPECT_FALSE(calls.back());
}

TEST(ServerConnection, ReadsAndWritesThroughTheServer) {
    auto server = test_support::ServerFromEnvironment();
    // Runs only when the environment names a server; elsewhere the test is skipped rather than
    // failed.
    if (!server) GTEST_SKIP() << "ARDENTIA_FB_HOST is not set: no server for this run";
    test_support::TempDatabase db("", *server);
    db.Execute("create table ITEM (CODIGO integer not null primary key, DESCRICAO varchar(5))");
    {
        Connection connection;
        db.Configure(connection);
        EXPECT_FALSE(connection.HostName().empty());
        dataset::UpdateSQL update;
        update.InsertSQL().SetText(
            "insert into ITEM (CODIGO, DESCRICAO) values (:CODIGO, :DESCRICAO)");
        Query items(connection, "qrCompraItem");
        items.SQL().Add("select * from ITEM");
        items.SetUpdateObject(&update);
        items.Open();
        items.Append();
        items.FieldByName("CODIGO").SetAsInteger(1);
        items.FieldByName("DESCRICAO").SetAsString(u"Ação demais");
        items.Post();
        items.Close();
        items.Open();
        EXPECT_EQ(items.RecordCount(), 1);
        // The eleven-character text is read back as its first five characters, the width of
        // DESCRICAO, with each accented letter counting as one character.
        EXPECT_EQ(items.FieldByName("DESCRICAO").AsString(), u"Ação ");
    }
}

}  // namespace
