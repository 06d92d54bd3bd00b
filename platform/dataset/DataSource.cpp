/*
 * Links queries to views: an observer sits in the list of at most one data source, and a data
 * source sits in the list of at most one query. Observe and SetDataSet keep both sides of each
 * link in step. The query calls the Notify methods, which pass each event to the observers
 * attached at that moment.
 */
#include "dataset/DataSource.h"

#include <algorithm>

#include "dataset/Query.h"

namespace dataset {

DataSourceObserver::~DataSourceObserver() {
    Observe(nullptr);
}

// Detaching before attaching means observing the same source again only moves the observer to the
// end of the list; it is never listed twice.
void DataSourceObserver::Observe(DataSource* source) {
    if (source_) source_->Detach(this);
    source_ = source;
    if (source_) source_->Attach(this);
}

Query* DataSourceObserver::ObservedQuery() const {
    return source_ ? source_->DataSet() : nullptr;
}

DataSource::~DataSource() {
    if (dataSet_) dataSet_->RemoveDataSource(this);
}

void DataSource::SetDataSet(Query* dataSet) {
    if (dataSet_ == dataSet) return;
    if (dataSet_) dataSet_->RemoveDataSource(this);
    dataSet_ = dataSet;
    if (dataSet_) dataSet_->AddDataSource(this);
    NotifyActiveChanged();
}

void DataSource::Attach(DataSourceObserver* observer) {
    observers_.push_back(observer);
}

void DataSource::Detach(DataSourceObserver* observer) {
    std::erase(observers_, observer);
}

// Observers may detach themselves (or others) while being told.
template <class F>
void DataSource::Each(F f) {
    // Walks a copy and checks membership again: an observer detached by an earlier one is skipped,
    // and one attached during the loop waits for the next event.
    std::vector<DataSourceObserver*> observers = observers_;
    for (DataSourceObserver* observer : observers) {
        if (std::find(observers_.begin(), observers_.end(), observer) != observers_.end())
            f(*observer);
    }
}

void DataSource::NotifyActiveChanged() {
    Each([](DataSourceObserver& o) { o.ActiveChanged(); });
}
void DataSource::NotifyDataSetChanged() {
    Each([](DataSourceObserver& o) { o.DataSetChanged(); });
}
void DataSource::NotifyDataSetScrolled() {
    Each([](DataSourceObserver& o) { o.DataSetScrolled(); });
}
void DataSource::NotifyRecordChanged(const Field* field) {
    Each([&](DataSourceObserver& o) { o.RecordChanged(field); });
}
void DataSource::NotifyEditingChanged() {
    Each([](DataSourceObserver& o) { o.EditingChanged(); });
}

}  // namespace dataset
