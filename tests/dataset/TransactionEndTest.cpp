// Queries at the end of an explicit transaction: a commit lets them read on, a rollback leaves
// none showing a row that the database does not hold.
#include "ReadingFixture.h"

namespace {

using dataset::DataSetState;
using dataset::Query;

using TransactionEndTest = ReadingTest;

// Open reads row 1, and 10 is appended after it, so RecNo is 2. After the commit, First and
// reading on give the held rows 1 and 10, then the unread 2, 3, 4. The ordered read-only query
// shows 10 last.
TEST_F(TransactionEndTest, PartlyReadQueriesReadOnAfterACommit) {
    Fill(4);
    Query reader(connection, "qrReader");  // read only: rows are known by all their values
    reader.SQL().Add("select * from ITEM order by CODIGO");
    connection.StartTransaction();
    items.Open();
    reader.Open();
    AppendItem(10);
    connection.Commit();
    // The single transaction left is the one the monitoring query runs in.
    EXPECT_EQ(OpenTransactions(), 1) << "no cursor left in the ended transaction";
    EXPECT_EQ(items.State(), DataSetState::Browse);
    EXPECT_EQ(items.RecNo(), 2) << "nothing read anew yet";

    items.First();
    EXPECT_EQ(ReadOn(items), (std::vector<int>{1, 10, 2, 3, 4}));
    EXPECT_EQ(ReadOn(reader), (std::vector<int>{1, 2, 3, 4, 10})) << "read committed";
    EXPECT_EQ(Committed("select list(CODIGO) from ITEM"), u"1,2,3,4,10");
}

// Items is fully read before the transaction starts. Inside it, 10 is appended, row 1 is edited,
// and a query selects codes 3 and 10. The rollback must undo all three views, while the query
// opened earlier keeps its position.
TEST_F(TransactionEndTest, ARollbackTakesBackWhatQueriesShowOfIt) {
    Fill(3);
    items.Open();  // as a grid shows it, before the transaction
    ASSERT_EQ(items.RecordCount(), 3);
    Query untouched(connection, "qrUntouched");
    untouched.SQL().Add("select * from ITEM order by CODIGO");
    untouched.Open();
    untouched.SetRecNo(2);

    connection.StartTransaction();
    AppendItem(10);
    items.First();
    items.Edit();
    items.FieldByName("DESCRICAO").SetAsString(u"x");
    items.Post();
    Query inside(connection, "qrInside");
    inside.SQL().Add("select * from ITEM where CODIGO >= :c order by CODIGO");
    inside.ParamByName("c").SetAsInteger(3);
    inside.Open();
    ASSERT_EQ(inside.RecordCount(), 2);
    connection.Rollback();

    EXPECT_EQ(items.RecordCount(), 3);
    EXPECT_FALSE(items.Locate("CODIGO", int64_t{10}));
    EXPECT_TRUE(items.Locate("CODIGO", int64_t{1}));
    EXPECT_EQ(items.FieldByName("DESCRICAO").AsString(), u"");
    EXPECT_EQ(ReadOn(inside), (std::vector<int>{3})) << "reopened with its parameter";
    EXPECT_EQ(untouched.RecNo(), 2) << "a query the transaction did not touch is left alone";
}

// The trigger refuses code 2, so items' Post fails and stays in Insert. The rollback must then
// discard the posted 5 and 6 from both queries and return them to Browse with only row 1.
TEST_F(TransactionEndTest, AFailedPostThenARollbackLeavesTheQueriesAsTheDatabaseIs) {
    db.Execute("create exception E_REFUSED 'refused'");
    db.Execute(
        "create trigger ITEM_REFUSE for ITEM before insert as begin "
        "if (new.CODIGO = 2) then exception E_REFUSED; end");
    Fill(1);
    Query other(connection, "qrOther");
    other.SQL().Add("select * from ITEM");
    other.SetUpdateObject(&update);
    other.Open();

    connection.StartTransaction();
    items.Open();
    AppendItem(5);
    other.Append();
    other.FieldByName("CODIGO").SetAsInteger(6);
    other.Post();
    items.Append();
    items.FieldByName("CODIGO").SetAsInteger(2);
    EXPECT_NE(MessageOf([&] { items.Post(); }).find("refused"), std::string::npos);
    EXPECT_EQ(items.State(), DataSetState::Insert);
    connection.Rollback();

    for (Query* query : {&items, &other}) {
        SCOPED_TRACE(query->Name());
        EXPECT_EQ(query->State(), DataSetState::Browse);
        EXPECT_EQ(query->RecordCount(), 1);
        EXPECT_EQ(query->FieldByName("CODIGO").AsInteger(), 1);
    }
    EXPECT_EQ(Committed("select list(CODIGO) from ITEM"), u"1");
}

}  // namespace
