// Rows read as they are needed: what opening reads, reading on, writing while rows remain unread,
// two cursors of one text, and the handles left after closing, reading to the end or
// disconnecting.
#include "ReadingFixture.h"

namespace {

using dataset::Query;

// Connect happens before the baseline, so only reads made after it are counted. Fewer than 100
// sequential reads after Open shows that opening does not fetch all 20000 rows, while RecordCount
// does.
TEST_F(ReadingTest, OpeningALargeTableReadsItsFirstRowOnly) {
    Fill(20000);
    connection.Connect();
    // RecordsRead is the sequential-read counter of this attachment only.
    const int64_t before = RecordsRead();
    items.Open();
    EXPECT_EQ(items.FieldByName("CODIGO").AsInteger(), 1);
    EXPECT_FALSE(items.Eof());
    EXPECT_FALSE(items.IsEmpty());
    EXPECT_LT(RecordsRead() - before, 100);

    EXPECT_EQ(items.RecordCount(), 20000);
    EXPECT_GE(RecordsRead() - before, 20000);
}

// With n = 0 the query is empty and at Eof at once. With 1 and 5, reading, counting, Last, Locate
// and SetRecNo all agree on n rows.
TEST_F(ReadingTest, ReadingOnOverNoneOneOrManyRows) {
    for (int n : {0, 1, 5}) {
        SCOPED_TRACE(n);
        db.Execute("delete from ITEM");
        Fill(n);
        items.Open();
        EXPECT_EQ(items.IsEmpty(), n == 0);
        EXPECT_EQ(items.Eof(), n == 0);
        EXPECT_EQ(Sorted(ReadOn(items)).size(), static_cast<size_t>(n));
        // Next at the end keeps Eof, so a second ReadOn yields nothing.
        EXPECT_TRUE(ReadOn(items).empty()) << "at the end it stays there";
        EXPECT_EQ(items.RecordCount(), n);
        items.First();
        EXPECT_EQ(ReadOn(items).size(), static_cast<size_t>(n));
        items.Close();

        items.Open();
        EXPECT_EQ(items.RecordCount(), n) << "counting reads the rest";
        items.Close();

        items.Open();
        items.Last();
        // Last leaves RecNo at the row count and sets Eof. For n = 0, RecNo is 0.
        EXPECT_EQ(items.RecNo(), n);
        EXPECT_TRUE(items.Eof());
        items.Close();

        items.Open();
        // For n = 0 the search is for code 0, which fails and leaves RecNo at 0.
        EXPECT_EQ(items.Locate("CODIGO", int64_t{n}), n > 0);
        EXPECT_EQ(items.RecNo(), n);
        EXPECT_FALSE(items.Locate("CODIGO", int64_t{n + 1}));
        items.SetRecNo(1);
        // On an empty query, SetRecNo(1) leaves RecNo at 0.
        EXPECT_EQ(items.RecNo(), n > 0 ? 1 : 0);
        items.Close();
    }
}

// An open cursor returns rows written after it was opened: without reading anew, the appended
// row would be shown twice.
TEST_F(ReadingTest, WritingWhileRowsRemainUnreadShowsEveryRowOnce) {
    // Trace: 1 and 2 are read, 10 is appended after them, 2 becomes 20 and is deleted, and 11 is
    // appended. The held rows are 1, 10, 11, followed by the unread 3, 4, 5.
    Fill(5);
    items.Open();
    items.Next();  // items 1 and 2 read
    AppendItem(10);
    EXPECT_EQ(items.RecNo(), 3) << "an appended row stands after the rows read";
    items.First();
    items.Next();
    items.Edit();
    items.FieldByName("CODIGO").SetAsInteger(20);
    items.Post();
    items.Delete();  // item 20
    AppendItem(11);

    items.First();
    EXPECT_EQ(ReadOn(items), (std::vector<int>{1, 10, 11, 3, 4, 5}));
    EXPECT_EQ(items.RecordCount(), 6);
}

// Only row 1 has been read. Deleting it fetches row 2 to become current, so RecNo stays 1.
TEST_F(ReadingTest, DeletingTheLastRowReadMakesTheNextRowCurrent) {
    Fill(3);
    items.Open();
    items.Delete();
    EXPECT_EQ(items.RecNo(), 1);
    EXPECT_FALSE(items.Eof());
    EXPECT_EQ(Sorted(ReadOn(items)), (std::vector<int>{2, 3}));
}

// The held rows are 1, 7, 8, with 8 current. RecordCount fetches 2 and 3 once, giving 5 rows, and
// reading on from 8 gives 8, 2, 3.
TEST_F(ReadingTest, WritingThenCountingReadsTheRestOnce) {
    Fill(3);
    items.Open();
    AppendItem(7);
    AppendItem(8);
    EXPECT_EQ(items.RecordCount(), 5);
    EXPECT_EQ(ReadOn(items), (std::vector<int>{8, 2, 3})) << "the rest follows the rows held";
    items.First();
    EXPECT_EQ(Sorted(ReadOn(items)), (std::vector<int>{1, 2, 3, 7, 8}));
}

// Two queries with the same text keep separate cursors while they are fetched alternately. Next at
// Eof does nothing, so the shorter loop side is harmless.
TEST_F(ReadingTest, TwoQueriesOfOneTextReadInTurn) {
    Fill(4);
    Query other(connection, "qrOther");
    other.SQL().Add("select * from ITEM");
    items.Open();
    other.Open();
    std::vector<int> first, second;
    while (!items.Eof() || !other.Eof()) {
        if (!items.Eof()) first.push_back(items.FieldByName("CODIGO").AsInteger());
        if (!other.Eof()) second.push_back(other.FieldByName("CODIGO").AsInteger());
        items.Next();
        other.Next();
    }
    EXPECT_EQ(Sorted(first), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(second, first);

    // Reopened while the other still reads.
    items.Close();
    other.Close();
    other.Open();
    items.Open();
    items.Close();
    items.Open();
    EXPECT_EQ(Sorted(ReadOn(other)), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(Sorted(ReadOn(items)), (std::vector<int>{1, 2, 3, 4}));
}

// The count includes the transaction of the monitoring query itself, hence 1 at rest. Closing the
// query, or reading it to the end with RecordCount, ends the cursor's own transaction.
TEST_F(ReadingTest, NoTransactionOutlivesAClosedOrExhaustedCursor) {
    Fill(3);
    connection.Connect();
    EXPECT_EQ(OpenTransactions(), 1);
    items.Open();
    EXPECT_EQ(OpenTransactions(), 2) << "the cursor's own";
    items.Close();
    EXPECT_EQ(OpenTransactions(), 1);
    items.Open();
    EXPECT_EQ(items.RecordCount(), 3);
    EXPECT_EQ(OpenTransactions(), 1);
}

// Disconnect with two open cursors, one opened inside an explicit transaction. Committed then sees
// no other user attachment. Reading on afterwards connects again and returns every row.
TEST_F(ReadingTest, DisconnectingReleasesEveryCursorAndReadingOnReconnects) {
    Fill(3);
    Query other(connection, "qrOther");
    other.SQL().Add("select * from ITEM order by CODIGO desc");
    items.Open();
    connection.StartTransaction();
    other.Open();
    connection.Disconnect();
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(connection.InTransaction());
    EXPECT_EQ(Committed("select count(*) from mon$attachments where mon$system_flag = 0 and "
                        "mon$attachment_id <> current_connection"),
              u"0")
        << "the attachment has ended";

    EXPECT_EQ(ReadOn(other), (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(Sorted(ReadOn(items)), (std::vector<int>{1, 2, 3}));
    EXPECT_TRUE(connection.Connected());
}

}  // namespace
