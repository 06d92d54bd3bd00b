#pragma once
// A lookup combo box over a data source: lists the list field of every row of its query and
// holds the key field's value of the entry the user picked. The key is null until a pick; a
// reopened list keeps the key and shows its entry again.
#include <QComboBox>
#include <string>

#include "dataset/DataSource.h"
#include "dataset/Value.h"

namespace ui {

class LookupComboBox : public QComboBox, private dataset::DataSourceObserver {
    Q_OBJECT
  public:
    explicit LookupComboBox(QWidget* parent = nullptr);

    void setListSource(dataset::DataSource* source);
    void setKeyField(std::string name);
    void setListField(std::string name);

    // Null until an entry is picked (or set).
    const dataset::Value& keyValue() const { return key_; }
    // Selects the entry with this key; a key the list lacks shows no entry.
    void setKeyValue(dataset::Value key);

  private:
    void ActiveChanged() override;
    void DataSetChanged() override;

    void Reload();
    void ShowKey();

    std::string keyField_;
    std::string listField_;
    dataset::Value key_;
    std::vector<dataset::Value> keys_;  // of each entry
};

}  // namespace ui
