// A SELECT block's own FROM operations: tables added by name, links drawn
// between two fields, and the removal of a datasource through the block.
#include <gtest/gtest.h>

#include <algorithm>

#include "QueryModelFixture.h"
#include "ast/Statements.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"

namespace {

TEST_F(QueryModelTest, TablesAddedByNamePrintTheirNamesSafely) {
    TvnUnionSubQuery* member = Member(0);
    TvnDataSourceObject* orders = member->AddObject("orders", "o");
    TvnDataSourceObject* keyword = member->AddObject("order", "");
    TvnDataSourceObject* quoted = member->AddObject("my \"odd\" table", "x\"; DROP TABLE t; --");
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(member->FromClause->GetCount(), 3);
    EXPECT_EQ(orders->GetCaption(), "o");
    EXPECT_EQ(keyword->GetCaption(), "order");
    EXPECT_EQ(keyword->GetJoinKind(), nullptr);
    EXPECT_EQ(orders->FromSource->Data, orders);
    const std::string text = Generated();
    EXPECT_NE(text.find("\"order\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"my \"\"odd\"\" table\""), std::string::npos) << text;
    // What the model writes is read back as the same three sources.
    Load(text);
    EXPECT_EQ(Member(0)->FromClause->GetCount(), 3);
    EXPECT_EQ(Generated(), text);
    (void)quoted;
}

// A table added a second time would print under the same name as the first,
// and the conditions written for either would bind to the first once loaded.
TEST_F(QueryModelTest, ATableAddedAgainGetsTheFirstFreeAlias) {
    TvnUnionSubQuery* member = Member(0);
    member->AddObject("employees", "");
    member->AddObject("employees1", "");
    TvnDataSourceObject* second = member->AddObject("Employees", "");
    TvnDataSourceObject* third = member->AddObject("employees", "");
    TvnDataSourceObject* named = member->AddObject("employees", "boss");
    EXPECT_EQ(second->GetCaption(), "Employees2");
    EXPECT_EQ(third->GetCaption(), "employees3");
    EXPECT_EQ(named->GetCaption(), "boss");
    const std::string text = Generated();
    EXPECT_EQ(text,
              "SELECT FROM employees,  employees1,  Employees Employees2,  employees employees3,  employees boss");
    Load(text);
    EXPECT_EQ(Generated(), text);
}

// A quoted table name is numbered by its name, not by its quotes.
TEST_F(QueryModelTest, ASecondQuotedTableIsNumberedByItsBareName) {
    TvnUnionSubQuery* member = Member(0);
    member->AddObject("\"Ausgabe\"", "");
    TvnDataSourceObject* second = member->AddObject("\"Ausgabe\"", "");
    EXPECT_EQ(second->GetCaption(), "Ausgabe1");
    const std::string text = Generated();
    EXPECT_EQ(text, "SELECT FROM \"Ausgabe\",  \"Ausgabe\" Ausgabe1");
    Load(text);
    EXPECT_EQ(Generated(), text);
}

TEST_F(QueryModelTest, AddingTablesWithoutASyntaxProviderDoesNothing) {
    Builder->SetSyntaxProvider(nullptr);
    EXPECT_EQ(Member(0)->AddObject("orders", ""), nullptr);
    EXPECT_EQ(Member(0)->FromClause->GetCount(), 0);
}

TEST_F(QueryModelTest, ALinkGoesOnTheLaterItemWithTheDraggedFieldFirst) {
    Load("SELECT * FROM a, b, (c CROSS JOIN d)");
    TvnFromClause* from = Member(0)->FromClause;
    TvnDatasourceBase* a = from->GetItems(0);
    TvnDatasourceBase* b = from->GetItems(1);
    auto* group = static_cast<TvnDatasourceGroup*>(from->GetItems(2));
    TvnDatasourceBase* c = group->GetItems(0);
    TvnDatasourceBase* d = group->GetItems(1);

    // Dragged from the later b onto the earlier a: on b, b's field on the left.
    TvnLink* ba = Member(0)->AddLink(b, "x", a, "y");
    EXPECT_EQ(ba->OwnerDatasource, b);
    EXPECT_EQ(ba->LeftDatasource, b);
    ASSERT_NE(b->GetJoinKind(), nullptr);  // the comma join became an inner join
    EXPECT_EQ(b->GetJoinKind()->ClassName(), "TSQLJoinKindInner");
    // Into a bracketed group: the group is the later member of the FROM clause.
    TvnLink* ad = Member(0)->AddLink(a, "k", d, "k");
    EXPECT_EQ(ad->OwnerDatasource, group);
    // Inside the group: on d, whose cross join becomes inner.
    Member(0)->AddLink(c, "i", d, "i");
    EXPECT_EQ(d->GetJoinKind()->ClassName(), "TSQLJoinKindInner");
    EXPECT_EQ(Generated(), Parsed("SELECT * FROM a INNER JOIN b ON b.x = a.y INNER JOIN (c INNER JOIN d ON c.i = d.i) "
                                  "ON a.k = d.k"));

    // Links are found in their direction only.
    EXPECT_EQ(Member(0)->FindLink(b, "X", a, "y"), ba);
    EXPECT_EQ(Member(0)->FindLink(a, "y", b, "x"), nullptr);

    // Removing the last link by hand leaves a cross join.
    ba->Free();
    EXPECT_EQ(b->GetJoinKind()->ClassName(), "TSQLJoinKindCross");
}

TEST_F(QueryModelTest, ADatasourceLinkedWithItselfNeverStartsAChainWithOn) {
    Load("SELECT * FROM a, b");
    TvnFromClause* from = Member(0)->FromClause;
    TvnDatasourceBase* a = from->GetItems(0);
    TvnDatasourceBase* b = from->GetItems(1);
    try {
        Member(0)->AddLink(a, "x", a, "y");
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("first datasource"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(a->GetJoinsCount(), 0);
    EXPECT_EQ(Generated(), Parsed("SELECT * FROM a, b"));
    // Later in the chain the condition is valid SQL.
    Member(0)->AddLink(b, "x", b, "y");
    EXPECT_EQ(Generated(), Parsed("SELECT * FROM a INNER JOIN b ON b.x = b.y"));
    Load(Generated());
    EXPECT_EQ(Generated(), Parsed("SELECT * FROM a INNER JOIN b ON b.x = b.y"));
}

TEST_F(QueryModelTest, RemovingADatasourceThroughItsSelectKeepsValidSql) {
    struct Case {
        const char* SQL;
        const char* Removed;  // the caption of the datasource removed
        const char* Expected;
    };
    const Case cases[] = {
            {"SELECT * FROM a JOIN b ON a.i = b.i", "a", "SELECT * FROM b"},
            {"SELECT * FROM a JOIN b ON a.i = b.i", "b", "SELECT * FROM a"},
            {"SELECT * FROM a JOIN b ON a.i = b.i JOIN c ON c.k = a.k AND c.j = b.j", "b",
             "SELECT * FROM a JOIN c ON c.k = a.k"},
            // A condition between whole items that does not name the removed
            // datasource moves to the item now before.
            {"SELECT * FROM a JOIN c ON c.id = a.id LEFT JOIN b ON b.aid = a.id AND b.type = 1", "c",
             "SELECT * FROM a LEFT JOIN b ON b.aid = a.id AND b.type = 1"},
            // With nothing left before the item, such a condition restricts the
            // rows from WHERE, joining every criteria column in use.
            {"SELECT * FROM a JOIN b ON b.type = 1 OR b.type = 2", "a",
             "SELECT * FROM b WHERE b.type = 1 OR b.type = 2"},
            // Within a column the parts stand in the order of their rows as
            // loading the text makes them: b.type's row comes before b.y's.
            {"SELECT * FROM a JOIN b ON b.type = 1 WHERE b.x = 1 OR b.y = 2", "a",
             "SELECT * FROM b WHERE b.x = 1 AND b.type = 1 OR b.type = 1 AND b.y = 2"},
            {"SELECT * FROM x, (a JOIN b ON b.k = 3 AND b.j > 1) WHERE x.i = 1", "a",
             "SELECT * FROM x, (b) WHERE x.i = 1 AND b.k = 3 AND b.j > 1"},
            // A condition of a later item that names only sources of a group
            // before it goes with the source it names.
            {"SELECT * FROM (a JOIN b ON a.i = b.i) JOIN c ON b.k = a.k", "b", "SELECT * FROM (a), c"},
            // A bracketed item left empty goes with its brackets.
            {"SELECT * FROM x, (a) WHERE x.i = 1", "a", "SELECT * FROM x WHERE x.i = 1"},
            {"SELECT * FROM x JOIN ((a)) ON x.i = a.i", "a", "SELECT * FROM x"},
            // A sub-query's names of the removed source lose their binding and
            // keep their text: the user's sub-query stays for them to mend.
            {"SELECT * FROM a, b WHERE a.x IN (SELECT c.y FROM c WHERE c.z = b.z)", "b",
             "SELECT * FROM a WHERE a.x IN (SELECT c.y FROM c WHERE c.z = b.z)"},
            {"SELECT a.x, (SELECT MAX(c.y) FROM c WHERE c.z = b.z) FROM a, b", "b",
             "SELECT a.x, (SELECT MAX(c.y) FROM c WHERE c.z = b.z) FROM a"},
    };
    for (const Case& c : cases) {
        Load(c.SQL);
        std::vector<TvnDatasourceBase*> sources;
        Member(0)->FromClause->GetItemsByType(sources, TvnDatasource::StaticClass(), true);
        const auto removed = std::find_if(sources.begin(), sources.end(), [&](TvnDatasourceBase* source) {
            return static_cast<TvnDatasource*>(source)->GetCaption() == c.Removed;
        });
        ASSERT_NE(removed, sources.end()) << c.SQL;
        (*removed)->Free();
        const std::string left = Generated();
        EXPECT_EQ(left, Parsed(c.Expected)) << c.SQL;
        Load(left);
        EXPECT_EQ(Generated(), left) << "what is left reads back unchanged: " << c.SQL;
    }
}

}  // namespace
