#pragma once
// The owning object list behind every repeated group of the NF-e model, and the typed
// collection that gives its items their class.
#include <functional>
#include <memory>
#include <vector>

namespace nfe {

// Root of everything a TFiscalObjectList holds.
class TFiscalObject {
  public:
    virtual ~TFiscalObject() = default;
};

// Returns exactly -1, 0 or 1; FindObject reads any other value as equality.
using TObjectComparer = std::function<int(const TFiscalObject& left, const TFiscalObject& right)>;

class TFiscalObjectList {
  public:
    explicit TFiscalObjectList(bool FreeObjects);
    TFiscalObjectList(const TFiscalObjectList&) = delete;
    TFiscalObjectList& operator=(const TFiscalObjectList&) = delete;
    virtual ~TFiscalObjectList();

    bool OwnsObjects() const { return ownsObjects_; }
    int Count() const { return static_cast<int>(items_.size()); }
    int Capacity() const { return static_cast<int>(items_.capacity()); }

    // Takes the object (destroyed with the list when it owns its objects); returns its index.
    int Add(std::unique_ptr<TFiscalObject> AObject);
    // Index 0 to Count, else "Argument out of range".
    void Insert(int Index, std::unique_ptr<TFiscalObject> AObject);
    void Sort(const TObjectComparer& AComparer);
    // Binary search over a sorted list: the first of a run of equal items, or -1 (or, with
    // Nearest, the index at which Item would be inserted).
    int FindObject(const TFiscalObject& Item, const TObjectComparer& AComparer, bool Nearest) const;
    // Shares the source's objects: only for lists that do not own their items.
    void Assign(const TFiscalObjectList& ObjectListSource);
    virtual void Clear();

    // Index 0 to Count - 1, else "Argument out of range".
    TFiscalObject& Get(int Index) const;
    // Replaces (and, when owning, destroys) the object at Index; same index test as Get.
    void Set(int Index, std::unique_ptr<TFiscalObject> AObject);
    void Delete(int Index);
    std::unique_ptr<TFiscalObject> Extract(int Index);

  protected:
    void CheckIndex(int Index) const;

  private:
    void Release(std::unique_ptr<TFiscalObject>& slot);

    std::vector<std::unique_ptr<TFiscalObject>> items_;
    bool ownsObjects_;
    bool fIsSorted = false;
};

// A collection of one item class. Copying a collection copies every item into new items
// (the model's deep copy); no two collections share an item.
template <class Item>
class TFiscalCollection : public TFiscalObjectList {
  public:
    TFiscalCollection() : TFiscalObjectList(true) {}
    TFiscalCollection(const TFiscalCollection& source) : TFiscalCollection() { Assign(source); }
    TFiscalCollection& operator=(const TFiscalCollection& source) {
        if (this != &source) Assign(source);
        return *this;
    }

    Item& New() {
        auto item = std::make_unique<Item>();
        Item& ref = *item;
        TFiscalObjectList::Add(std::move(item));
        return ref;
    }
    Item& Add() { return New(); }

    Item& Items(int Index) const { return static_cast<Item&>(Get(Index)); }
    void SetItems(int Index, std::unique_ptr<Item> Value) { Set(Index, std::move(Value)); }

    // The collection copy: empty this one, then a new item per source item, copied in order.
    void Assign(const TFiscalCollection& Source) {
        if (this == &Source) return;
        Clear();
        for (int i = 0; i < Source.Count(); ++i) New().Assign(Source.Items(i));
    }
};

}  // namespace nfe
