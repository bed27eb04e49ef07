// The BDE metadata provider over SQLite files built from the sample script and the test
// objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/Names.h"
#include "metadata/BDEMetadataProvider.h"
#include "metadata/MetadataRelation.h"
#include "platform/db/DBTables.h"
#include "tests/db/Owned.h"
#include "tests/db/SampleDatabaseTest.h"
#include "tests/metadata/ProviderTestSupport.h"

namespace {

// The base fixture supplies File, the database file these tests read; each test gets a fresh
// database component, provider and list.
class BDEMetadataProviderTest : public SampleDatabaseTest {
protected:
    void SetUp() override {
        Database->SetDatabaseName(File->Path());
        Provider->SetConnection(Database.get());
    }

    // Members are destroyed in reverse order, so the list and then the provider go before the
    // database; the last test frees the database first on purpose.
    Owned<TDatabase> Database{TDatabase::Create(nullptr)};
    Owned<TvnBDEMetadataProvider> Provider{TvnBDEMetadataProvider::Create(nullptr)};
    Owned<TStringList> List{TStringList::Create()};
};

TEST_F(BDEMetadataProviderTest, TablesAndViewsAreListedApart) {
    const std::vector<std::string> tables = {"categories", "suppliers",  "products",    "customers",
                                             "employees",  "orders",     "order_items", "Lieferanten_Größe",
                                             "Ausgabe",    "order2items"};
    // A leftover entry, so the comparison below shows the list is replaced and not appended to.
    List->Add("stale");
    Provider->GetTableNames(List.get(), false);
    EXPECT_EQ(Entries(List.get()), tables);
    auto withSystem = tables;
    // Asking for system tables adds the statistics table, at the end of the list.
    withSystem.push_back("sqlite_stat1");
    Provider->GetTableNames(List.get(), true);
    EXPECT_EQ(Entries(List.get()), withSystem);
    // The one view comes back whether or not system objects are asked for.
    for (bool system : {false, true}) {
        Provider->GetViewNames(List.get(), system);
        EXPECT_EQ(Entries(List.get()), std::vector<std::string>{"order_totals"});
    }
}

TEST_F(BDEMetadataProviderTest, FieldsAndTheEnginesErrors) {
    // A doubly parenthesised subquery over a self-join: the names reported are the select list's
    // output names, so the alias manager stands in place of last_name.
    Provider->GetFields(
            "select * from ((select e.first_name, m.last_name as manager from employees e "
            "left join employees m on m.employee_id = e.reports_to)) q",
            List.get());
    EXPECT_EQ(Entries(List.get()), (std::vector<std::string>{"first_name", "manager"}));
    try {
        Provider->GetFields("select * from nosuch n", List.get());
        ADD_FAILURE() << "no error";
    } catch (const EDBEngineError& e) {
        // The engine's message reaches the caller unchanged.
        EXPECT_EQ(e.Message(), "no such table: nosuch");
    }
    // After the failure the list is empty and its update bracket is closed.
    EXPECT_EQ(List->Count(), 0);
    EXPECT_EQ(List->UpdateCount(), 0);

    // The database now names a file that does not exist, so the next question fails when the
    // database opens.
    Database->SetDatabaseName(File->Path() + ".missing");
    List->Add("stale");
    EXPECT_THROW(Provider->GetTableNames(List.get(), false), EDBEngineError);
    EXPECT_EQ(List->Count(), 0) << "the list is emptied before the database opens";
    EXPECT_EQ(List->UpdateCount(), 0);
}

TEST_F(BDEMetadataProviderTest, NoRelationsEverAndTheListKeepsWhatItHolds) {
    // This provider reports no relations for any of the sample cases, although those cases list
    // foreign keys.
    for (const RelationCase& c : SampleRelationCases())
        EXPECT_EQ(RelationTexts(Provider.get(), c.Parts), std::vector<std::string>{});
    TObjectList relations;
    TSQLMetadataRelation* earlier = TSQLMetadataRelation::Create();
    relations.Add(earlier);
    TSQLDatabaseObject* table = TSQLDatabaseObject::Create(nullptr);
    table->AddName("order_items");
    // A list that already holds an entry is neither cleared nor added to.
    Provider->GetTableRelations(table, &relations);
    FreeNode(table);
    ASSERT_EQ(relations.Count(), 1);
    EXPECT_EQ(relations[0], earlier);
}

TEST_F(BDEMetadataProviderTest, ADestroyedDatabaseIsForgotten) {
    Database.reset();
    // Freeing the database clears the provider's reference to it.
    EXPECT_EQ(Provider->Connection(), nullptr);
    List->Add("stale");
    // Without a connection GetFields only empties the list, while GetTableNames raises.
    Provider->GetFields("select * from orders o", List.get());
    EXPECT_EQ(List->Count(), 0);
    List->Add("stale");
    try {
        Provider->GetTableNames(List.get(), false);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No connection");
    }
    EXPECT_EQ(List->Count(), 0);
}

}  // namespace
