// Link cardinality from the metadata provider's foreign keys: many at the
// foreign-key end and one at the referenced end of a single-field key, and
// each table's keys fetched once per operation.
#include <gtest/gtest.h>

#include <map>

#include "FromClauseFixture.h"
#include "metadata/EventMetadataProvider.h"
#include "metadata/MetadataRelation.h"
#include "model/Link.h"
#include "platform/core/Strings.h"

namespace {

// Replaces the metadata provider with an event-driven one that answers foreign keys from a fixed
// table. It counts how many times each table's keys are fetched, keyed by the lowercased table
// name.
class LinkCardinalityTest : public FromClauseTest {
protected:
    void SetUp() override {
        FromClauseTest::SetUp();
        Metadata = TvnEventMetadataProvider::Create(Builder);
        // orders.customer_id -> customers.id; lines(a, b) -> parts(a, b).
        Metadata->OnGetTableRelations = [this](TvnBaseMetadataProvider*, TSQLDatabaseObject* Table,
                                               TObjectList* Relations) {
            // Lowercasing makes Orders, ORDERS and orders count as one table in Fetches.
            const std::string name = AnsiLowerCase(Table->GetObjName());
            ++Fetches[name];
            // The relation is returned when either end's table is asked, so a fetch from the
            // referencing side or the referenced side finds the same key.
            if (name == "orders" || name == "customers")
                Relations->Add(Relation("customers", {"id"}, "orders", {"customer_id"}));
            if (name == "lines" || name == "parts") Relations->Add(Relation("parts", {"a", "b"}, "lines", {"a", "b"}));
        };
        Builder->SetMetadataProvider(Metadata);
    }

    // Builds one foreign key: FKTable's FKColumns reference PKTable's PKColumns, pair by pair in
    // list order.
    TSQLMetadataRelation* Relation(const std::string& PKTable, std::initializer_list<const char*> PKColumns,
                                   const std::string& FKTable, std::initializer_list<const char*> FKColumns) {
        auto* relation = TSQLMetadataRelation::Create();
        relation->PKTable = Provider->ParseObjectName(PKTable);
        relation->FKTable = Provider->ParseObjectName(FKTable);
        for (const char* column : PKColumns) relation->PKColumns->Add(column);
        for (const char* column : FKColumns) relation->FKColumns->Add(column);
        return relation;
    }

    TvnEventMetadataProvider* Metadata = nullptr;
    std::map<std::string, int> Fetches;
};

TEST_F(LinkCardinalityTest, SingleFieldKeysGiveManyAtTheForeignKeyEnd) {
    struct Case {
        const char* SQL;
        TvnQueryBuilderLinkCardinality Left, Right;
    };
    // Field names match without regard to case. A join on o.id is on no key column, so both ends
    // stay unknown. Joining one column of the two-field key is not enough. A derived table has no
    // database keys.
    const Case cases[] = {
            {"SELECT * FROM orders o JOIN customers c ON o.customer_id = c.id", qblcMany, qblcOne},
            {"SELECT * FROM customers c JOIN orders o ON c.ID = o.Customer_Id", qblcOne, qblcMany},
            {"SELECT * FROM orders o JOIN customers c ON o.id = c.id", qblcUnknown, qblcUnknown},
            {"SELECT * FROM lines l JOIN parts p ON l.a = p.a", qblcUnknown, qblcUnknown},  // a two-field key
            {"SELECT * FROM (SELECT customer_id FROM orders) o JOIN customers c ON o.customer_id = c.id", qblcUnknown,
             qblcUnknown},
    };
    for (const Case& c : cases) {
        TvnFromClause* clause = Load(c.SQL, nullptr, true);
        // Each statement has one equality, so the second item holds exactly one link.
        TvnLink* link = clause->GetItems(1)->GetJoins(0);
        EXPECT_EQ(link->LeftCardinality, c.Left) << c.SQL;
        EXPECT_EQ(link->RightCardinality, c.Right) << c.SQL;
        clause->Free();
    }
}

TEST_F(LinkCardinalityTest, EachTablesKeysAreFetchedOncePerOperation) {
    // BeginUpdate and EndUpdate make one operation; customers appears twice (c and c2) and four
    // links are made, yet each table's keys are asked only once.
    Builder->BeginUpdate();
    Load("SELECT * FROM customers c JOIN orders o ON c.id = o.customer_id AND c.id = o.id "
         "JOIN customers c2 ON o.customer_id = c2.id AND o.id = c2.id",
         nullptr, true);
    Builder->EndUpdate();
    EXPECT_EQ(Fetches["orders"], 1);
    EXPECT_EQ(Fetches["customers"], 1);

    // The next operation asks again, so it sees keys changed meanwhile.
    Load("SELECT * FROM orders o JOIN customers c ON o.customer_id = c.id", nullptr, true);
    EXPECT_EQ(Fetches["orders"], 2);
}

TEST_F(LinkCardinalityTest, WithoutAMetadataProviderTheCardinalityIsUnknown) {
    // With no provider, no keys are asked and the link still loads, with its cardinality left
    // unknown.
    Builder->SetMetadataProvider(nullptr);
    TvnFromClause* clause = Load("SELECT * FROM orders o JOIN customers c ON o.customer_id = c.id", nullptr, true);
    EXPECT_EQ(clause->GetItems(1)->GetJoins(0)->LeftCardinality, qblcUnknown);
}

}  // namespace
