/*
 * Keeps an ordered list of unique_ptr slots that either owns its objects or only points at them,
 * as chosen at construction. Every removal goes through Release, which destroys the object or lets
 * go of it by that choice; Extract instead hands it to the caller. Add and Insert mark the list
 * unsorted, and only Sort marks it sorted, which FindObject requires.
 */
#include "FiscalObjectList.h"

#include <algorithm>

#include "rtl/Exceptions.h"

namespace nfe {

TFiscalObjectList::TFiscalObjectList(bool FreeObjects) : ownsObjects_(FreeObjects) {}

// Runs this class's Clear so that a non-owning list lets go of its objects; otherwise the vector's
// unique_ptrs would destroy them.
TFiscalObjectList::~TFiscalObjectList() {
    TFiscalObjectList::Clear();
}

void TFiscalObjectList::Release(std::unique_ptr<TFiscalObject>& slot) {
    // For a non-owning list the slot only forgets the pointer, leaving the object alive for
    // whoever owns it.
    if (ownsObjects_)
        slot.reset();
    else
        (void)slot.release();
}

void TFiscalObjectList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= Count()) throw rtl::EArgumentOutOfRangeException();
}

int TFiscalObjectList::Add(std::unique_ptr<TFiscalObject> AObject) {
    items_.push_back(std::move(AObject));
    fIsSorted = false;
    return Count() - 1;
}

void TFiscalObjectList::Insert(int Index, std::unique_ptr<TFiscalObject> AObject) {
    if (Index < 0 || Index > Count()) throw rtl::EArgumentOutOfRangeException();
    items_.insert(items_.begin() + Index, std::move(AObject));
    fIsSorted = false;
}

void TFiscalObjectList::Sort(const TObjectComparer& AComparer) {
    // The stable sort keeps equal items in the order they were added, so the first of a run that
    // FindObject returns is the earliest added.
    std::stable_sort(items_.begin(), items_.end(),
                     [&](const auto& l, const auto& r) { return AComparer(*l, *r) < 0; });
    fIsSorted = true;
}

int TFiscalObjectList::FindObject(const TFiscalObject& Item, const TObjectComparer& AComparer,
                                  bool Nearest) const {
    if (!fIsSorted)
        throw rtl::Exception("Lista de Objetos não foi ordenada por chamada ao método \"Sort\"");
    int low = 0, high = Count() - 1, result = -1;
    // With items 1, 2, 2, 3 and Item 2.5 under Nearest: middle 1 gives low 2, middle 2 gives low
    // 3, middle 3 gives high 2, and the loop ends with result 3.
    while (result == -1 && high >= low) {
        const int middle = (low + high) / 2;
        const int c = AComparer(Item, *items_[middle]);
        if (c == -1) {
            high = middle - 1;
        } else if (c == 1) {
            low = middle + 1;
        } else {
            result = middle;
            while (result > low && AComparer(Item, *items_[result - 1]) == 0) --result;
        }
    }
    if (result == -1 && Nearest) result = low;
    return result;
}

void TFiscalObjectList::Assign(const TFiscalObjectList& ObjectListSource) {
    Clear();
    items_.reserve(ObjectListSource.items_.size());
    for (const auto& object : ObjectListSource.items_)
        Add(std::unique_ptr<TFiscalObject>(object.get()));
}

void TFiscalObjectList::Clear() {
    for (auto& slot : items_) Release(slot);
    items_.clear();
}

TFiscalObject& TFiscalObjectList::Get(int Index) const {
    CheckIndex(Index);
    return *items_[Index];
}

void TFiscalObjectList::Set(int Index, std::unique_ptr<TFiscalObject> AObject) {
    CheckIndex(Index);
    // The list already holds this pointer, so the incoming unique_ptr gives it up rather than have
    // two owners.
    if (items_[Index] == AObject) {  // the same object again: keep it, own it once
        (void)AObject.release();
        return;
    }
    Release(items_[Index]);
    items_[Index] = std::move(AObject);
}

void TFiscalObjectList::Delete(int Index) {
    CheckIndex(Index);
    Release(items_[Index]);
    items_.erase(items_.begin() + Index);
}

std::unique_ptr<TFiscalObject> TFiscalObjectList::Extract(int Index) {
    CheckIndex(Index);
    auto object = std::move(items_[Index]);
    items_.erase(items_.begin() + Index);
    return object;
}

}  // namespace nfe
