// TList and TObjectList: index errors, ownership on every removal path,
// Extract, and growth with nulls.
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/Classes.h"

namespace {

// Counts live TTracked objects through the constructor and destructor. Each ownership test resets
// it, then compares it with the number of objects it expects to be still alive.
int gLive = 0;

class TTracked : public TObject {
    VN_CLASS(TTracked, TObject)

public:
    TTracked() { ++gLive; }
    ~TTracked() override { --gLive; }
};

TEST(List, BadIndexesRaiseListErrorWithTheIndex) {
    TList list;
    int a = 1, b = 2;
    list.Add(&a);
    list.Add(&b);
    struct Case {
        const char* what;
        std::function<void()> op;
        const char* message;
    } cases[] = {
            {"Items", [&] { list.Items(2); }, "List index out of bounds (2)"},
            {"Items negative", [&] { list.Items(-1); }, "List index out of bounds (-1)"},
            {"Delete", [&] { list.Delete(5); }, "List index out of bounds (5)"},
            {"Insert past end", [&] { list.Insert(3, &a); }, "List index out of bounds (3)"},
            {"SetItem", [&] { list.SetItem(2, &a); }, "List index out of bounds (2)"},
            {"Move", [&] { list.Move(0, 2); }, "List index out of bounds (2)"},
    };
    for (const auto& c : cases) {
        try {
            c.op();
            ADD_FAILURE() << c.what << ": no exception";
        } catch (const EListError& e) {
            EXPECT_EQ(e.Message(), c.message) << c.what;
        }
    }
    // None of the failed operations changed the list.
    EXPECT_EQ(list.Count(), 2);
}

TEST(List, EditingKeepsOrder) {
    int v[4] = {0, 1, 2, 3};
    TListOf<int> list;
    for (int& x : v) list.Add(&x);
    // Trace: 0,1,2,3 -> Move(0,3) gives 1,2,3,0 -> Exchange gives 2,1,3,0 -> Insert(0,null) gives
    // null,2,1,3,0. Remove(&v[3]) then returns index 3, and Pack drops the null, leaving 2,1,0.
    list.Move(0, 3);
    list.Exchange(0, 1);
    list.Insert(0, nullptr);
    EXPECT_EQ(list.Remove(&v[3]), 3);
    list.Pack();
    std::vector<int> seen;
    for (int* p : list) seen.push_back(*p);
    EXPECT_EQ(seen, (std::vector<int>{2, 1, 0}));
    // The comparator returns negative, zero or positive, like a three-way compare, and the list
    // ends up ascending.
    list.Sort([](int* a, int* b) { return *a - *b; });
    EXPECT_EQ(*list.First(), 0);
    EXPECT_EQ(*list.Last(), 2);
}

TEST(ObjectList, EveryRemovalPathFreesOwnedObjectsButExtract) {
    gLive = 0;
    struct Case {
        const char* what;
        std::function<void(TObjectListOf<TTracked>&)> op;
        int liveAfter;  // of three objects
    } cases[] = {
            {"Delete", [](auto& l) { l.Delete(0); }, 2},
            {"Remove", [](auto& l) { l.Remove(l.Items(1)); }, 2},
            {"SetItem", [](auto& l) { l.SetItem(2, TTracked::Create()); }, 3},
            {"SetCount shrink", [](auto& l) { l.SetCount(1); }, 1},
            {"Clear", [](auto& l) { l.Clear(); }, 0},
            {"Extract", [](auto& l) { l.Extract(l.Items(0))->Free(); }, 2},
    };
    for (const auto& c : cases) {
        {
            TObjectListOf<TTracked> list;
            for (int i = 0; i < 3; ++i) list.Add(TTracked::Create());
            c.op(list);
            EXPECT_EQ(gLive, c.liveAfter) << c.what;
        }
        // When the list goes out of scope it frees whatever it still owns, so every case ends at
        // zero.
        EXPECT_EQ(gLive, 0) << c.what << ": the list's own end frees the rest";
    }
}

TEST(ObjectList, ExtractLeavesTheObjectAlive) {
    gLive = 0;
    auto* list = New<TObjectListOf<TTracked>>();
    TTracked* kept = TTracked::Create();
    list->Add(kept);
    list->Add(TTracked::Create());
    EXPECT_EQ(list->Extract(kept), kept);
    // Extracting an object that is no longer in the list returns nullptr instead of raising.
    EXPECT_EQ(list->Extract(kept), nullptr);
    list->Free();
    EXPECT_EQ(gLive, 1);
    kept->Free();
    EXPECT_EQ(gLive, 0);
}

TEST(ObjectList, SetCountGrowsWithNullsAndNotOwningListFreesNothing) {
    gLive = 0;
    // The false argument makes the list non-owning. Clear then leaves the object alive, and the
    // test frees it.
    TObjectList list(false);
    TTracked* a = TTracked::Create();
    list.Add(a);
    // Growing the count pads with null items.
    list.SetCount(3);
    EXPECT_EQ(list.Count(), 3);
    EXPECT_EQ(list.Items(2), nullptr);
    list.Clear();
    EXPECT_EQ(gLive, 1);
    a->Free();
}

}  // namespace
