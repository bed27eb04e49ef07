// The ADO metadata provider over the SQLite ODBC driver, on a database built from the
// sample script and the test objects.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/Names.h"
#include "metadata/ADOMetadataProvider.h"
#include "metadata/MetadataRelation.h"
#include "platform/db/ADODB.h"
#include "tests/db/Owned.h"
#include "tests/db/SampleDatabaseTest.h"
#include "tests/metadata/ProviderTestSupport.h"

namespace {

// The order in which the provider is expected to list the tables, non-ASCII names included.
const std::vector<std::string> SampleTables = {"categories", "suppliers",  "products",    "customers",
                                               "employees",  "orders",     "order_items", "Lieferanten_Größe",
                                               "Ausgabe",    "order2items"};

class ADOMetadataProviderTest : public SampleDatabaseTest {
protected:
    // Points the connection at the test database through the ODBC connection string and hands it
    // to the provider before each test.
    void SetUp() override {
        Connection->SetConnectionString(File->OdbcConnectionString());
        Provider->SetConnection(Connection.get());
    }

    Owned<TADOConnection> Connection{TADOConnection::Create(nullptr)};
    Owned<TvnADOMetadataProvider> Provider{TvnADOMetadataProvider::Create(nullptr)};
    Owned<TStringList> List{TStringList::Create()};
};

// Each listing replaces what the list held. Asking for system tables adds sqlite_stat1 at the end,
// while views come out the same either way. An UpdateCount of 0 shows that each BeginUpdate was
// matched.
TEST_F(ADOMetadataProviderTest, TablesAndViewsAreListedApart) {
    List->Add("stale");
    Provider->GetTableNames(List.get(), false);
    EXPECT_EQ(Entries(List.get()), SampleTables);

    Provider->GetTableNames(List.get(), true);
    auto withSystem = SampleTables;
    withSystem.push_back("sqlite_stat1");
    EXPECT_EQ(Entries(List.get()), withSystem);

    for (bool system : {false, true}) {
        Provider->GetViewNames(List.get(), system);
        EXPECT_EQ(Entries(List.get()), std::vector<std::string>{"order_totals"});
    }
    EXPECT_EQ(List->UpdateCount(), 0);
}

// Fields are read from whatever SELECT text is given: a plain alias, a doubly bracketed derived
// table with a quoted alias containing a space, and non-ASCII table and column names.
TEST_F(ADOMetadataProviderTest, FieldsOfTheTextsTheQueryBuilderSends) {
    struct Case {
        const char* SQL;
        std::vector<std::string> Fields;
    };
    const Case cases[] = {
            {"select * from customers c", {"customer_id", "company_name", "contact_name", "city", "country"}},
            {"select * from ((select o.order_id, c.company_name from orders o join customers c on "
             "c.customer_id = o.customer_id)) \"q x\"",
             {"order_id", "company_name"}},
            {"select * from \"Lieferanten_Größe\" \"Größe\"", {"Straße", "Größe"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SQL);
        List->Add("stale");
        Provider->GetFields(c.SQL, List.get());
        EXPECT_EQ(Entries(List.get()), c.Fields);
    }
}

// A failing query still leaves the list empty with its update bracket closed. A failing connection
// raises before the list is touched. Relation lookups catch their errors and give nothing.
TEST_F(ADOMetadataProviderTest, ErrorsPassWithTheListEmptiedAndItsBracketClosed) {
    List->Add("stale");
    EXPECT_THROW(Provider->GetFields("select * from nosuch n", List.get()), EODBCError);
    EXPECT_EQ(List->Count(), 0);
    EXPECT_EQ(List->UpdateCount(), 0);

    Connection->SetConnectionString("Driver=SQLite3;Database=" + File->Path() + ".missing;NoCreat=1");
    List->Add("kept");
    EXPECT_THROW(Provider->GetTableNames(List.get(), false), EODBCError);
    EXPECT_EQ(Entries(List.get()), std::vector<std::string>{"kept"})
            << "the connection fails before the list is touched";
    EXPECT_EQ(List->UpdateCount(), 0);
    EXPECT_EQ(RelationTexts(Provider.get(), {"orders"}), std::vector<std::string>{}) << "relation errors are swallowed";
}

TEST_F(ADOMetadataProviderTest, RelationsPairTheKeyColumns) {
    for (const RelationCase& c : SampleRelationCases()) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(RelationTexts(Provider.get(), c.Parts), c.Relations);
    }
}

// Destroying the connection clears the provider's pointer. Field and relation lookups then quietly
// give empty results, while table and view listings raise No connection.
TEST_F(ADOMetadataProviderTest, ADestroyedConnectionIsForgotten) {
    Connection.reset();
    EXPECT_EQ(Provider->Connection(), nullptr);
    List->Add("stale");
    Provider->GetFields("select * from orders o", List.get());
    EXPECT_EQ(List->Count(), 0);
    EXPECT_EQ(RelationTexts(Provider.get(), {"orders"}), std::vector<std::string>{});
    try {
        Provider->GetTableNames(List.get(), false);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No connection");
    }
    EXPECT_THROW(Provider->GetViewNames(List.get(), false), Exception);
}

// GetTableRelations appends: starting from one entry, order_items adds two relations, making
// three.
TEST_F(ADOMetadataProviderTest, RelationsAreAppendedToWhatTheListHolds) {
    TObjectListOf<TSQLMetadataRelation> relations;
    relations.Add(TSQLMetadataRelation::Create());
    TSQLDatabaseObject* table = TSQLDatabaseObject::Create(nullptr);
    table->AddName("order_items");
    Provider->GetTableRelations(table, &relations);
    FreeNode(table);
    EXPECT_EQ(relations.Count(), 3);
}

}  // namespace
