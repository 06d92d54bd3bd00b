// Append, edit, post, cancel and delete through the update statements; navigation.
#include "DatasetFixture.h"
#include "firebird/FbError.h"

namespace {

using dataset::DataSetState;
using dataset::Query;

// Every test here gets a PESSOA query ordered by document, with its update statements attached;
// the query stays closed until the test opens it.
class EditingTest : public DatasetTest {
  protected:
    EditingTest() {
        PessoaStatements(update);
        query.SQL().SetText("select * from PESSOA order by PESDOCUMENTO");
        query.SetUpdateObject(&update);
    }
    // Each row is posted at once, and posting commits it, so it is visible to Committed before the
    // next call.
    void AppendPessoa(const std::u16string& doc, const std::u16string& nome) {
        query.Append();
        query.FieldByName("PESDOCUMENTO").SetAsString(doc);
        query.FieldByName("PESNOME").SetAsString(nome);
        query.Post();
    }
    dataset::UpdateSQL update;
    Query query{connection, "qrPessoa"};
};

TEST_F(EditingTest, OpeningConnectsFirstAndReadingOnGivesEveryRow) {
    Query insert(connection, "qrAux");
    insert.SQL().Add("insert into ITEM (CODIGO, DESCRICAO) values (:c, :d)");
    for (int i = 1; i <= 300; ++i) {
        insert.ParamByName("c").SetAsInteger(i);
        insert.ParamByName("d").SetAsString(
            u"i" + std::u16string(1, static_cast<char16_t>(u'0' + i % 10)));
        insert.ExecSQL();
    }
    // Dropping the connection after the inserts shows that Open reconnects by itself.
    connection.Disconnect();

    Query items(connection, "qrCompraItem");
    items.SQL().Add("select * from ITEM order by CODIGO");
    items.Open();
    EXPECT_TRUE(connection.Connected());
    EXPECT_EQ(items.RecordCount(), 300);
    int seen = 0;
    // Walking from First until Eof must meet the codes 1 to 300 in order and end with RecNo on the
    // last row.
    for (items.First(); !items.Eof(); items.Next()) EXPECT_EQ(items.Fields(0).AsInteger(), ++seen);
    EXPECT_EQ(seen, 300);
    EXPECT_EQ(items.RecNo(), 300);

    // Locate stops at the first match: i7 is also the description of 17, 27 and so on, and row 7
    // is expected.
    EXPECT_TRUE(items.Locate("DESCRICAO", std::u16string(u"i7")));
    EXPECT_EQ(items.RecNo(), 7);
    EXPECT_TRUE(items.Locate("CODIGO", int64_t{123}));
    EXPECT_EQ(items.FieldByName("DESCRICAO").AsString(), u"i3");
    // Code 999 matches no row, so the cursor stays at 123, where the last successful locate left
    // it.
    EXPECT_FALSE(items.Locate("CODIGO", int64_t{999}));
    EXPECT_EQ(items.RecNo(), 123) << "a failed locate does not move";
}

TEST_F(EditingTest, AppendedRowsArePostedThroughTheInsertStatementAndCommittedAtOnce) {
    query.Open();
    EXPECT_TRUE(query.IsEmpty());
    query.Append();
    EXPECT_EQ(query.State(), DataSetState::Insert);
    EXPECT_EQ(query.RecordCount(), 1) << "the appended row is the last row";
    query.FieldByName("PESDOCUMENTO").SetAsString(u"111");
    query.FieldByName("PESNOME").SetAsString(u"Ana");
    query.FieldByName("VALOR").SetAsFloat(0.1 + 0.2);
    // Five thousand accented characters go into the text blob, and the length read back checks
    // that none were lost.
    query.FieldByName("OBS").SetAsString(std::u16string(5000, u'é'));
    query.Post();

    EXPECT_EQ(query.State(), DataSetState::Browse);
    EXPECT_EQ(query.FieldByName("PESNOME").AsString(), u"Ana") << "the row stays as sent";
    EXPECT_EQ(Committed("select PESNOME from PESSOA where PESDOCUMENTO = '111'"), u"Ana");
    EXPECT_EQ(Committed("select char_length(OBS) from PESSOA"), u"5000");
    EXPECT_EQ(Committed("select FORCODIGO from PESSOA"), u"") << "unset columns are null";
}

// The key itself is edited, so the update must find its row by the old value, OLD_PESDOCUMENTO,
// and not by the new one.
TEST_F(EditingTest, EditLocatesTheRowByItsValuesAsRead) {
    query.Open();
    AppendPessoa(u"111", u"Ana");
    AppendPessoa(u"222", u"Bia");
    query.First();
    query.Edit();
    query.FieldByName("PESDOCUMENTO").SetAsString(u"999");
    query.FieldByName("FORCODIGO").SetAsInteger(5);
    EXPECT_EQ(query.FieldByName("PESDOCUMENTO").OldValue(), dataset::Value(u"111"));
    query.Post();

    EXPECT_EQ(Committed("select count(*) from PESSOA where PESDOCUMENTO = '111'"), u"0");
    EXPECT_EQ(Committed("select FORCODIGO from PESSOA where PESDOCUMENTO = '999'"), u"5");
    // Bia's row, 222, is untouched, so its FORCODIGO stays null.
    EXPECT_EQ(Committed("select FORCODIGO from PESSOA where PESDOCUMENTO = '222'"), u"");

    // The cursor is still on the edited row, now 999, so Cancel must restore Ana in the row while
    // the database never saw Outra.
    query.Edit();
    query.FieldByName("PESNOME").SetAsString(u"Outra");
    query.Cancel();
    EXPECT_EQ(query.FieldByName("PESNOME").AsString(), u"Ana");
    EXPECT_EQ(Committed("select PESNOME from PESSOA where PESDOCUMENTO = '999'"), u"Ana");
}

TEST_F(EditingTest, DeleteRemovesTheCurrentRow) {
    query.Open();
    // Delete on an open but empty query is refused, and the message is prefixed with the query's
    // name.
    EXPECT_EQ(MessageOf([&] { query.Delete(); }),
              "qrPessoa: Cannot perform this operation on an empty dataset");
    AppendPessoa(u"111", u"Ana");
    AppendPessoa(u"222", u"Bia");
    query.First();
    // Deleting the first row leaves the cursor on the next one, Bia. Deleting the last row leaves
    // the set empty and at its end.
    query.Delete();
    EXPECT_EQ(query.RecordCount(), 1);
    EXPECT_EQ(query.FieldByName("PESNOME").AsString(), u"Bia");
    EXPECT_EQ(Committed("select list(PESDOCUMENTO) from PESSOA"), u"222");
    query.Delete();
    EXPECT_TRUE(query.IsEmpty());
    EXPECT_TRUE(query.Eof());
}

TEST_F(EditingTest, ANullInANotNullColumnIsRefusedWithTheDatabasesMessage) {
    query.Open();
    query.Append();
    query.FieldByName("PESNOME").SetAsString(u"Sem doc");
    std::string message = MessageOf([&] { query.Post(); });
    EXPECT_NE(message.find("validation error for column \"PESSOA\".\"PESDOCUMENTO\", value "
                           "\"*** null ***\""),
              std::string::npos)
        << message;
    EXPECT_EQ(query.State(), DataSetState::Insert) << "the row stays to be mended";
    EXPECT_EQ(Committed("select count(*) from PESSOA"), u"0");

    // The failed post kept the row in Insert with its values, so setting the missing key and
    // posting again succeeds with the name already given.
    query.FieldByName("PESDOCUMENTO").SetAsString(u"1");
    query.Post();
    EXPECT_EQ(Committed("select PESNOME from PESSOA"), u"Sem doc");
}

// The hook sets CODIGO to one more than the table's largest code, so the three rows get 1, 2 and
// 3. Outside inserts it returns at once.
TEST_F(EditingTest, BeforePostRunsJustBeforeTheWriteAndCanAssignTheKey) {
    Query items(connection, "qrCompraItem");
    Query aux(connection, "qrAux");
    dataset::UpdateSQL itemStatements;
    itemStatements.InsertSQL().Add("INSERT INTO ITEM (CODIGO, DESCRICAO, QTD)");
    itemStatements.InsertSQL().Add("VALUES (:CODIGO, :DESCRICAO, :QTD)");
    items.SQL().Add("select * from ITEM");
    items.SetUpdateObject(&itemStatements);
    items.BeforePost = [&](Query& dataSet) {
        if (items.State() != DataSetState::Insert) return;
        aux.Close();
        aux.SQL().Clear();
        aux.SQL().Add("select coalesce(max(CODIGO), 0) from ITEM");
        aux.Open();
        dataSet.FieldByName("CODIGO").SetAsInteger(aux.Fields(0).AsInteger() + 1);
        aux.Close();
    };
    items.Open();
    for (const char16_t* d : {u"um", u"dois", u"três"}) {
        items.Append();
        items.FieldByName("DESCRICAO").SetAsString(d);
        items.Post();
    }
    EXPECT_EQ(items.FieldByName("CODIGO").AsInteger(), 3) << "the assigned key stays in the row";
    // Ordering by the first column before list puts the codes in the order they were assigned.
    EXPECT_EQ(Committed("select list(CODIGO || DESCRICAO) from (select * from ITEM order by 1)"),
              u"1um,2dois,3três");
    // The hook closes aux after each use, so no open aux query is left behind.
    EXPECT_FALSE(aux.Active());
}

TEST_F(EditingTest, MovingAwayPostsAPendingChangeAndReadOnlyQueriesRefuseChanges) {
    query.Open();
    AppendPessoa(u"111", u"Ana");
    // This append is never posted by hand: First posts it, as the two committed rows show.
    query.Append();
    query.FieldByName("PESDOCUMENTO").SetAsString(u"222");
    query.First();
    EXPECT_EQ(query.State(), DataSetState::Browse);
    EXPECT_EQ(Committed("select count(*) from PESSOA"), u"2");

    query.Append();
    query.First();  // nothing was set: the appended row is dropped
    EXPECT_EQ(query.RecordCount(), 2);

    // This query has no update object, so Append, Edit and Delete are each refused, with the
    // query's name before the message.
    Query readOnly(connection, "qrUsuario");
    readOnly.SQL().Add("select * from PESSOA");
    readOnly.Open();
    for (auto action : {&Query::Append, &Query::Edit, &Query::Delete})
        EXPECT_EQ(MessageOf([&] { (readOnly.*action)(); }),
                  "qrUsuario: Cannot modify a read-only dataset");
}

// A query that was never opened refuses moving and counting alike.
TEST_F(EditingTest, ClosedQueriesRefuseNavigation) {
    EXPECT_EQ(MessageOf([&] { query.Next(); }),
              "qrPessoa: Cannot perform this operation on a closed dataset");
    EXPECT_EQ(MessageOf([&] { query.RecordCount(); }),
              "qrPessoa: Cannot perform this operation on a closed dataset");
}

}  // namespace
