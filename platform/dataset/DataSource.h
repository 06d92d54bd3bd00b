#pragma once
// Binds a query to views. A view implements DataSourceObserver and observes a data source; the
// query calls the data source after every change that a view shows.
#include <vector>

namespace dataset {

class Query;
class Field;
class DataSource;

class DataSourceObserver {
  public:
    DataSourceObserver() = default;
    DataSourceObserver(const DataSourceObserver&) = delete;
    DataSourceObserver& operator=(const DataSourceObserver&) = delete;
    // Stops observing.
    virtual ~DataSourceObserver();

    // Attaches to `source` (null: none) in place of the source observed so far.
    void Observe(DataSource* source);
    DataSource* ObservedSource() const { return source_; }
    // The observed source's query; null without one.
    Query* ObservedQuery() const;

    // Opened or closed: rows and fields are all new.
    virtual void ActiveChanged() {}
    // Rows added, removed or replaced (append, cancel of an append, delete, post).
    virtual void DataSetChanged() {}
    // The current row moved.
    virtual void DataSetScrolled() {}
    // A value of the current row changed (field null: several); the row is RecNo()-1.
    virtual void RecordChanged(const Field* field) { (void)field; }
    // Browse, Edit or Insert state changed.
    virtual void EditingChanged() {}

  private:
    DataSource* source_ = nullptr;
};

class DataSource {
  public:
    DataSource() = default;
    explicit DataSource(Query* dataSet) { SetDataSet(dataSet); }
    ~DataSource();
    DataSource(const DataSource&) = delete;
    DataSource& operator=(const DataSource&) = delete;

    Query* DataSet() const { return dataSet_; }
    void SetDataSet(Query* dataSet);

    // Observers are not owned; an observer detaches itself when it is destroyed.
    void Attach(DataSourceObserver* observer);
    void Detach(DataSourceObserver* observer);

    // Called by the query.
    void NotifyActiveChanged();
    void NotifyDataSetChanged();
    void NotifyDataSetScrolled();
    void NotifyRecordChanged(const Field* field);
    void NotifyEditingChanged();
    void DataSetDestroyed() { dataSet_ = nullptr; }

  private:
    template <class F>
    void Each(F f);

    Query* dataSet_ = nullptr;
    std::vector<DataSourceObserver*> observers_;
};

}  // namespace dataset
