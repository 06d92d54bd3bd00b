/*
 * Fills a combo box from a query, with one item per record. Each item shows the list field, while
 * keys_ keeps the key field's value at the same index. The selected key lives in key_ and is
 * matched against keys_ after each reload, so the shown item follows the key rather than the
 * position. The box's signals are blocked while it is refilled and reselected.
 */
#include "ui/LookupComboBox.h"

#include <QSignalBlocker>
#include <algorithm>

#include "dataset/Query.h"

namespace ui {
namespace {

QString ListText(const dataset::Value& value) {
    if (const auto* text = std::get_if<std::u16string>(&value))
        return QString::fromStdU16String(*text);
    if (const auto* number = std::get_if<int64_t>(&value)) return QString::number(*number);
    if (const auto* real = std::get_if<double>(&value)) return QString::number(*real, 'g', 15);
    return {};
}

}  // namespace

LookupComboBox::LookupComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::activated, this, [this](int index) {
        // An index of -1 or one beyond keys_ leaves key_ as it was.
        if (index >= 0 && index < static_cast<int>(keys_.size())) key_ = keys_[index];
    });
}

void LookupComboBox::setListSource(dataset::DataSource* source) {
    Observe(source);
    Reload();
}

void LookupComboBox::setKeyField(std::string name) {
    keyField_ = std::move(name);
    Reload();
}

void LookupComboBox::setListField(std::string name) {
    listField_ = std::move(name);
    Reload();
}

void LookupComboBox::setKeyValue(dataset::Value key) {
    key_ = std::move(key);
    ShowKey();
}

void LookupComboBox::ActiveChanged() {
    Reload();
}

void LookupComboBox::DataSetChanged() {
    Reload();
}

void LookupComboBox::Reload() {
    const QSignalBlocker blocker(this);
    clear();
    keys_.clear();
    dataset::Query* query = ObservedQuery();
    if (query && query->Active() && !keyField_.empty() && !listField_.empty()) {
        const int key = query->FieldByName(keyField_).Index();
        const int list = query->FieldByName(listField_).Index();
        for (int row = 0; row < query->RecordCount(); ++row) {
            keys_.push_back(query->ValueAt(row, key));
            addItem(ListText(query->ValueAt(row, list)));
        }
    }
    ShowKey();
}

void LookupComboBox::ShowKey() {
    const QSignalBlocker blocker(this);
    // A null key selects nothing, even when some record's key is null; otherwise the first equal
    // key is selected.
    const auto found = dataset::IsNull(key_) ? keys_.end() : std::ranges::find(keys_, key_);
    // An index of -1 empties the displayed text.
    setCurrentIndex(found == keys_.end() ? -1 : static_cast<int>(found - keys_.begin()));
}

}  // namespace ui
