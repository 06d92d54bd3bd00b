/*
 * Checks how a fiscal collection creates, owns, copies and frees its items, and how the object
 * list searches a list after sorting it. A global counter, raised by TCountedItem's constructor
 * and lowered by its destructor, shows which operations free items and which hand them over or
 * only share them. Searches go through FindObject with a comparer, and FindObject needs a Sort
 * after any New, Add or Insert; FillSorted builds and sorts a list for the search tests.
 */
#include <gtest/gtest.h>

#include <string>

#include "FiscalObjectList.h"
#include "rtl/Currency.h"
#include "rtl/Exceptions.h"
#include "support/ErrorMessage.h"

namespace {

// Two kinds, so that a zero-filled item can be checked to hold the first and a copied item can
// hold either.
enum TKind : uint8_t { kFirst, kSecond };

// Count of TCountedItem objects alive, shared by every test in this file and never reset, so each
// test that makes counted items must end with all of them freed.
int liveItems = 0;

// A model item the way the model writes them: value members, no constructor of its own.
class TTestItem : public nfe::TFiscalObject {
  public:
    // None of these members has an initializer, yet NewAppendsAZeroFilledItem expects them all at
    // zero after New.
    int key;
    std::u16string name;
    double rate;
    rtl::Currency value;
    TKind kind;
    // Member-by-member copy of all five values; CopyMakesEqualButDistinctItems checks each of them
    // after the source is destroyed.
    void Assign(const TTestItem& source) {
        key = source.key;
        name = source.name;
        rate = source.rate;
        value = source.value;
        kind = source.kind;
    }
};

// Counts its own lifetime through liveItems, so tests can tell freed items from kept ones.
class TCountedItem : public TTestItem {
  public:
    TCountedItem() { ++liveItems; }
    ~TCountedItem() override { --liveItems; }
};

using TTestCollection = nfe::TFiscalCollection<TTestItem>;
using TCountedCollection = nfe::TFiscalCollection<TCountedItem>;

// Three-way comparison on key that returns only -1, 0 or 1, the values FindObject reads as order;
// both objects are cast to TTestItem without a check.
int CompareKeys(const nfe::TFiscalObject& l, const nfe::TFiscalObject& r) {
    const int a = static_cast<const TTestItem&>(l).key, b = static_cast<const TTestItem&>(r).key;
    return a < b ? -1 : (a > b ? 1 : 0);
}

// New and Add both append, and each returns a reference to the stored item, which Items then gives
// back at the same address.
TEST(FiscalCollection, NewAppendsAZeroFilledItem) {
    TTestCollection c;
    TTestItem& item = c.New();
    EXPECT_EQ(c.Count(), 1);
    EXPECT_EQ(&c.Items(0), &item);
    EXPECT_EQ(item.key, 0);
    EXPECT_EQ(item.name, u"");
    EXPECT_EQ(item.rate, 0.0);
    EXPECT_EQ(item.value.Raw(), 0);
    EXPECT_EQ(item.kind, kFirst);
    TTestItem& added = c.Add();
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(&c.Items(1), &added);
}

// Items and SetItems take 0 to Count-1, while Insert takes 0 to Count; a failing call raises
// EArgumentOutOfRangeException and leaves the items as they were.
TEST(FiscalCollection, IndexOutsideTheItemsIsArgumentOutOfRange) {
    TTestCollection c;
    EXPECT_EQ(MessageOf([&] { c.Items(0); }), "Argument out of range");
    c.New().key = 1;
    c.New().key = 2;
    for (int index : {-1, 2, 100})
        EXPECT_THROW(c.Items(index), rtl::EArgumentOutOfRangeException) << index;
    EXPECT_THROW(c.SetItems(2, std::make_unique<TTestItem>()), rtl::EArgumentOutOfRangeException);
    EXPECT_THROW(c.Insert(3, std::make_unique<TTestItem>()), rtl::EArgumentOutOfRangeException);
    EXPECT_THROW(c.Insert(-1, std::make_unique<TTestItem>()), rtl::EArgumentOutOfRangeException);
    EXPECT_EQ(c.Count(), 2);
    EXPECT_EQ(c.Items(1).key, 2);
    c.Insert(2, std::make_unique<TTestItem>());  // Count itself is a place to insert
    EXPECT_EQ(c.Count(), 3);
}

// Traces liveItems: 4 made; replacing item 0 frees the old one and stores a new one (4); Delete
// frees one (3); Extract hands item 0 to the caller unfreed (3, Count 2); Clear frees the last
// two, leaving only the extracted item (1); leaving the scope frees the new item and the extracted
// one (0).
TEST(FiscalCollection, OwnsItsItemsUntilExtracted) {
    {
        TCountedCollection c;
        for (int i = 0; i < 4; ++i) c.New();
        EXPECT_EQ(liveItems, 4);
        c.SetItems(0, std::make_unique<TCountedItem>());  // the replaced item is freed
        EXPECT_EQ(liveItems, 4);
        c.Delete(1);
        EXPECT_EQ(liveItems, 3);
        auto extracted = c.Extract(0);
        EXPECT_EQ(c.Count(), 2);
        EXPECT_EQ(liveItems, 3);
        c.Clear();
        EXPECT_EQ(liveItems, 1);
        c.New();
    }
    EXPECT_EQ(liveItems, 0);
}

TEST(FiscalCollection, CopyMakesEqualButDistinctItems) {
    // The source lives on the heap so it can be destroyed before the copies are read, showing
    // target keeps no pointer to its items.
    auto source = std::make_unique<TTestCollection>();
    for (int i = 0; i < 3; ++i) {
        TTestItem& item = source->New();
        item.key = i + 1;
        item.name = u"item " + std::u16string(1, char16_t(u'a' + i));
        item.rate = 0.5 * i;
        item.value = rtl::Currency::FromRaw(12345 * i);
        item.kind = i % 2 ? kSecond : kFirst;
    }
    TTestCollection target;
    for (int i = 0; i < 5; ++i) target.New().key = 99;
    // Target starts with 5 items; Assign replaces them, leaving exactly the 3 source items.
    target.Assign(*source);
    ASSERT_EQ(target.Count(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_NE(&target.Items(i), &source->Items(i));
    source.reset();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(target.Items(i).key, i + 1);
        EXPECT_EQ(target.Items(i).name, u"item " + std::u16string(1, char16_t(u'a' + i)));
        EXPECT_EQ(target.Items(i).rate, 0.5 * i);
        EXPECT_EQ(target.Items(i).value.Raw(), 12345 * i);
        EXPECT_EQ(target.Items(i).kind, i % 2 ? kSecond : kFirst);
    }
    // The copy constructor also makes new items instead of sharing them.
    TTestCollection copied(target);
    EXPECT_EQ(copied.Count(), 3);
    EXPECT_NE(&copied.Items(0), &target.Items(0));
}

// The list made with false takes the collection's items by address; destroying it frees none of
// them, so liveItems stays 3 until the owner goes.
TEST(FiscalObjectList, AssignSharesTheObjectsOfTheSource) {
    TCountedCollection owner;
    for (int i = 0; i < 3; ++i) owner.New();
    {
        nfe::TFiscalObjectList view(false);
        view.Assign(owner);
        ASSERT_EQ(view.Count(), 3);
        EXPECT_EQ(&view.Get(2), &owner.Items(2));
    }
    EXPECT_EQ(liveItems, 3);
}

// Appends items with the given keys, then sorts them, which FindObject requires.
void FillSorted(TTestCollection& c, std::initializer_list<int> keys) {
    for (int key : keys) c.New().key = key;
    c.Sort(CompareKeys);
}

// FindObject gives the index of the first equal item, or -1 when none; with nearest set, a missing
// key gives the place where it would be inserted, from 0 up to Count.
TEST(FiscalObjectList, FindObjectSearchesTheSortedList) {
    struct Case {
        std::initializer_list<int> keys;
        int sought;
        bool nearest;
        int expected;
    };
    // For {7, 3, 1, 3, 5, 3}, sorting gives 1 3 3 3 5 7, so the first 3 is at index 1; seeking 4
    // in 1 3 5 7 falls between indices 1 and 2, giving -1, or 2 when nearest.
    const Case cases[] = {
        {{7, 3, 1, 3, 5, 3}, 3, false, 1},  // first of the run of equal items
        {{3, 3, 3, 3}, 3, false, 0},
        {{1, 3, 5, 7}, 7, false, 3},
        {{1, 3, 5, 7}, 4, false, -1},
        {{1, 3, 5, 7}, 4, true, 2},
        {{1, 3, 5, 7}, 9, true, 4},  // above all: Count
        {{1, 3, 5, 7}, 0, true, 0},
        {{}, 1, false, -1},
        {{}, 1, true, 0},
    };
    for (const auto& c : cases) {
        TTestCollection list;
        FillSorted(list, c.keys);
        TTestItem item;
        item.key = c.sought;
        EXPECT_EQ(list.FindObject(item, CompareKeys, c.nearest), c.expected)
            << "seeking " << c.sought << " nearest " << c.nearest;
    }
}

// Only -1 and 1 are read as less and greater, so a comparer returning -2 or 2 counts as equal:
// with keys 1 3 5 the first probe, index 1, is returned though its key is 3.
TEST(FiscalObjectList, FindObjectTakesAnyComparerValueButMinusOneAndOneAsEquality) {
    TTestCollection list;
    FillSorted(list, {1, 3, 5});
    TTestItem item;
    item.key = 5;
    const auto doubled = [](const nfe::TFiscalObject& l, const nfe::TFiscalObject& r) {
        return 2 * CompareKeys(l, r);
    };
    EXPECT_EQ(list.FindObject(item, doubled, false), 1);  // the first probe "matches"
}

// New and Insert make FindObject raise until Sort runs again, while SetItems keeps the sorted
// state and an emptied list can be searched.
TEST(FiscalObjectList, FindObjectNeedsSortSinceTheLastAddOrInsert) {
    const std::string message = "Lista de Objetos não foi ordenada por chamada ao método \"Sort\"";
    TTestItem item;
    TTestCollection list;
    list.New();
    EXPECT_EQ(MessageOf([&] { list.FindObject(item, CompareKeys, false); }), message);
    list.Sort(CompareKeys);
    list.SetItems(0, std::make_unique<TTestItem>());  // replacing keeps the flag
    EXPECT_NO_THROW(list.FindObject(item, CompareKeys, false));
    list.Clear();
    EXPECT_NO_THROW(list.FindObject(item, CompareKeys, false));
    list.New();
    EXPECT_EQ(MessageOf([&] { list.FindObject(item, CompareKeys, false); }), message);
    list.Sort(CompareKeys);
    list.Insert(0, std::make_unique<TTestItem>());
    EXPECT_EQ(MessageOf([&] { list.FindObject(item, CompareKeys, false); }), message);
}

}  // namespace
