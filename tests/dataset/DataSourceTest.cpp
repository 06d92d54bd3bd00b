// Views learn of every change through the data source.
#include "DatasetFixture.h"
#include "dataset/DataSource.h"

namespace {

// Records each notification by name, adding the field's name for a record change, so the exact
// sequence can be compared. Take empties the list for the next step.
struct Recorder : dataset::DataSourceObserver {
    std::vector<std::string> events;
    void ActiveChanged() override { events.push_back("active"); }
    void DataSetChanged() override { events.push_back("changed"); }
    void DataSetScrolled() override { events.push_back("scrolled"); }
    void RecordChanged(const dataset::Field* field) override {
        events.push_back("record " + field->FieldName());
    }
    void EditingChanged() override { events.push_back("editing"); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

using Events = std::vector<std::string>;

// The recorder observes the source from construction on, before any open, so the first open's
// notification is caught.
class DataSourceTest : public DatasetTest {
  protected:
    DataSourceTest() {
        update.InsertSQL().Add("insert into ITEM (CODIGO) values (:CODIGO)");
        update.DeleteSQL().Add("delete from ITEM where CODIGO = :OLD_CODIGO");
        query.SQL().Add("select * from ITEM");
        query.SetUpdateObject(&update);
        recorder.Observe(&source);
    }
    dataset::UpdateSQL update;
    dataset::Query query{connection, "qrCompraItem"};
    dataset::DataSource source{&query};
    Recorder recorder;
};

TEST_F(DataSourceTest, EveryChangeIsAnnounced) {
    query.Open();
    EXPECT_EQ(recorder.Take(), Events{"active"});
    query.Append();
    // Append announces a changed data set and then the new editing state, in that order; Post
    // gives the same pair.
    EXPECT_EQ(recorder.Take(), (Events{"changed", "editing"}));
    query.FieldByName("CODIGO").SetAsInteger(1);
    EXPECT_EQ(recorder.Take(), Events{"record CODIGO"});
    query.Post();
    EXPECT_EQ(recorder.Take(), (Events{"changed", "editing"}));
    query.First();
    EXPECT_EQ(recorder.Take(), Events{"scrolled"});
    query.Delete();
    // Delete changes the rows without changing the editing state, so only one event comes.
    EXPECT_EQ(recorder.Take(), Events{"changed"});
    query.SQL().Set(0, "select * from ITEM order by CODIGO");
    EXPECT_EQ(recorder.Take(), Events{"active"}) << "a new text closes the query";

    // Observing null detaches the recorder, so the reopen reaches no one.
    recorder.Observe(nullptr);
    query.Open();
    EXPECT_TRUE(recorder.Take().empty());
}

// The short-lived observer goes out of scope while still attached; the following open must reach
// only the remaining recorder.
TEST_F(DataSourceTest, AnObserverStopsObservingWhenItGoes) {
    {
        Recorder shortLived;
        shortLived.Observe(&source);
        EXPECT_EQ(shortLived.ObservedQuery(), &query);
    }
    query.Open();  // would tell the destroyed observer
    EXPECT_EQ(recorder.Take(), Events{"active"});
}

// Destroying the query clears the source still pointing at it, so outliving reads null rather than
// a dangling pointer. shortLived, declared after the query, is destroyed first.
TEST(DataSource, OutlivesItsQueryAndTheOtherWayRound) {
    dataset::Connection connection;
    dataset::DataSource outliving;
    {
        dataset::Query query(connection, "qrTemp");
        outliving.SetDataSet(&query);
        dataset::DataSource shortLived(&query);
    }
    EXPECT_EQ(outliving.DataSet(), nullptr);
}

}  // namespace
