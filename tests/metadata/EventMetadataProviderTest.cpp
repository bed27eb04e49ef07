/*
 * Tests the provider whose lists and relations come only from handlers assigned to it. The
 * ListOperations table pairs, for table names, view names and field names, a way to install a
 * handler around a shared fill callback with a way to ask, so each check loops over all three. The
 * checks cover a missing handler (the list is emptied), clearing and filling within one update
 * bracket, the bracket being closed when a handler throws, the sender and arguments each handler
 * receives, and the relation list being emptied before its handler runs.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "metadata/EventMetadataProvider.h"

namespace {

// Frees objects made by Create through Free rather than delete.
struct ProviderDeleter {
    void operator()(TObject* object) const { object->Free(); }
};
template <class T>
using Owned = std::unique_ptr<T, ProviderDeleter>;

// The three list-filling operations, each with a way to install a handler that appends
// Added to the list it is given (and records what it was called with), and a way to ask.
struct ListOperation {
    const char* Name;
    // Wraps the shared fill callback in the operation's own handler signature, dropping the
    // arguments fill has no use for.
    std::function<void(TvnEventMetadataProvider&, std::function<void(TStrings*)>)> Install;
    std::function<void(TvnEventMetadataProvider&, TStrings*)> Ask;
};

const std::vector<ListOperation>& ListOperations() {
    // Built once on first use, so the references the test loops hold stay valid for every test.
    static const std::vector<ListOperation> operations = {
            {"GetTableNames",
             [](TvnEventMetadataProvider& p, std::function<void(TStrings*)> fill) {
                 p.OnGetTableNames = [fill](TvnBaseMetadataProvider*, TStrings* names, bool) { fill(names); };
             },
             [](TvnEventMetadataProvider& p, TStrings* list) { p.GetTableNames(list, false); }},
            {"GetViewNames",
             [](TvnEventMetadataProvider& p, std::function<void(TStrings*)> fill) {
                 p.OnGetViewNames = [fill](TvnBaseMetadataProvider*, TStrings* names, bool) { fill(names); };
             },
             [](TvnEventMetadataProvider& p, TStrings* list) { p.GetViewNames(list, false); }},
            {"GetFields",
             [](TvnEventMetadataProvider& p, std::function<void(TStrings*)> fill) {
                 p.OnGetSQLFieldNames = [fill](TvnBaseMetadataProvider*, const std::string&, TStrings* names) {
                     fill(names);
                 };
             },
             [](TvnEventMetadataProvider& p, TStrings* list) { p.GetFields("select * from t", list); }},
    };
    return operations;
}

class EventMetadataProviderTest : public ::testing::Test {
protected:
    Owned<TvnEventMetadataProvider> Provider{TvnEventMetadataProvider::Create(nullptr)};
    Owned<TStringList> List{TStringList::Create()};
};

TEST_F(EventMetadataProviderTest, ListsHoldOnlyWhatTheHandlerAdded) {
    for (const ListOperation& op : ListOperations()) {
        SCOPED_TRACE(op.Name);
        // Two stale lines, so emptying has more than one entry to remove.
        List->SetText("stale\nentries");
        op.Ask(*Provider, List.get());
        EXPECT_EQ(List->Count(), 0) << "no handler: the list is emptied";

        List->SetText("stale");
        op.Install(*Provider, [](TStrings* names) {
            names->Add("first");
            // A non-ASCII entry, checked below to come back unchanged.
            names->Add("zweite Größe");
        });
        int changes = 0;
        // A count above one would mean the clearing and each addition were announced separately.
        List->OnChange = [&](TObject*) { ++changes; };
        op.Ask(*Provider, List.get());
        // Detached before the counter it captures goes out of scope.
        List->OnChange = nullptr;
        // Text ends every entry, the last one included, with CRLF.
        EXPECT_EQ(List->Text(), "first\r\nzweite Größe\r\n");
        EXPECT_EQ(changes, 1) << "clearing and filling happen inside one update bracket";
    }
}

TEST_F(EventMetadataProviderTest, UpdateBracketIsClosedWhenTheHandlerRaises) {
    for (const ListOperation& op : ListOperations()) {
        SCOPED_TRACE(op.Name);
        op.Install(*Provider, [](TStrings* names) {
            names->Add("partial");
            // Raised after one entry has been added; the exception reaches the caller and that
            // entry is not rolled back.
            throw Exception("lookup failed");
        });
        EXPECT_THROW(op.Ask(*Provider, List.get()), Exception);
        EXPECT_EQ(List->UpdateCount(), 0);
        EXPECT_EQ(List->Text(), "partial\r\n");
    }
}

TEST_F(EventMetadataProviderTest, HandlersReceiveTheProviderAndTheArguments) {
    std::vector<std::string> calls;
    Provider->OnGetTableNames = [&](TvnBaseMetadataProvider* sender, TStrings* names, bool system) {
        EXPECT_EQ(sender, Provider.get());
        EXPECT_EQ(names, List.get());
        // Each call is recorded in order, so the check below also shows the system flag passed
        // through as given.
        calls.push_back(std::string("tables ") + (system ? "system" : "user"));
    };
    Provider->OnGetViewNames = [&](TvnBaseMetadataProvider* sender, TStrings*, bool system) {
        EXPECT_EQ(sender, Provider.get());
        calls.push_back(std::string("views ") + (system ? "system" : "user"));
    };
    Provider->OnGetSQLFieldNames = [&](TvnBaseMetadataProvider* sender, const std::string& sql, TStrings*) {
        EXPECT_EQ(sender, Provider.get());
        calls.push_back("fields " + sql);
    };
    Provider->GetTableNames(List.get(), true);
    Provider->GetTableNames(List.get(), false);
    Provider->GetViewNames(List.get(), true);
    Provider->GetFields("select * from ((select a from t)) q", List.get());
    EXPECT_EQ(calls, (std::vector<std::string>{"tables system", "tables user", "views system",
                                               "fields select * from ((select a from t)) q"}));
}

TEST_F(EventMetadataProviderTest, RelationsAreFreedBeforeTheHandlerAdds) {
    TObjectList relations;
    relations.Add(TObject::Create());
    relations.Add(TObject::Create());
    // A null table: no handler is set yet, and the handler installed below ignores it.
    Provider->GetTableRelations(nullptr, &relations);
    EXPECT_EQ(relations.Count(), 0) << "no handler: the owned entries are freed";

    relations.Add(TObject::Create());
    TObject* added = nullptr;
    Provider->OnGetTableRelations = [&](TvnBaseMetadataProvider* sender, TSQLDatabaseObject*, TObjectList* list) {
        EXPECT_EQ(sender, Provider.get());
        // The handler sees an empty list, the earlier entry already freed.
        EXPECT_EQ(list->Count(), 0);
        added = TObject::Create();
        list->Add(added);
    };
    Provider->GetTableRelations(nullptr, &relations);
    ASSERT_EQ(relations.Count(), 1);
    EXPECT_EQ(relations[0], added);
}

}  // namespace
