// Whole statements through the main query: the select list, WHERE, GROUP BY,
// HAVING and ORDER BY of each SELECT go to its rows, and the statement the
// model writes back means what the loaded one meant.
#include <gtest/gtest.h>

#include "QueryModelFixture.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/SelectList.h"

namespace {

// Each case is loaded and regenerated, then the regenerated text is loaded once more and must
// print unchanged, so any reshaping happens on the first load only. In the second case the last
// alternative "t.b = 3 AND t.a = 4" comes back as "t.a = 4 AND t.b = 3": its parts follow the
// rows, and t.a's row stands before t.b's. A NOT over a bracketed AND comes back split by De
// Morgan's law into ORed NOTs.
TEST_F(QueryModelTest, ClausesOfRowsRegenerateWithTheSameMeaning) {
    struct Case {
        const char* Loaded;
        const char* Regenerated;  // what the rows write back
    };
    const Case cases[] = {
            {"SELECT a FROM t WHERE a = 1", "SELECT a FROM t WHERE a = 1"},
            {"SELECT t.a, t.b FROM t WHERE t.a = 1 AND t.b = 2 OR t.b = 3 AND t.a = 4",
             "SELECT t.a, t.b FROM t WHERE t.a = 1 AND t.b = 2 OR t.a = 4 AND t.b = 3"},
            {"SELECT a, COUNT(*) FROM t GROUP BY a", "SELECT a, COUNT(*) FROM t GROUP BY a"},
            {"SELECT a, COUNT(*) AS n FROM t WHERE a > 0 GROUP BY a HAVING COUNT(*) > 1 AND MAX(b) < 9",
             "SELECT a, COUNT(*) AS n FROM t WHERE a > 0 GROUP BY a HAVING COUNT(*) > 1 AND MAX(b) < 9"},
            {"SELECT a, b FROM t ORDER BY a, b DESC, a", "SELECT a, b FROM t ORDER BY a, b DESC, a"},
            {"SELECT a, b FROM t ORDER BY a, b DESC, a DESC", "SELECT a, b FROM t ORDER BY a, b DESC, a DESC"},
            {"SELECT * FROM t WHERE NOT (a = 1 AND b = 2) AND a > 0",
             "SELECT * FROM t WHERE (NOT a = 1 OR NOT b = 2) AND a > 0"},
            {"SELECT * FROM t x JOIN u ON x.k = u.k AND NOT (u.y = 1 AND u.z = 2)",
             "SELECT * FROM t x JOIN u ON x.k = u.k AND (NOT u.y = 1 OR NOT u.z = 2)"},
            {"SELECT * FROM t WHERE EXISTS (SELECT 1 FROM u)", "SELECT * FROM t WHERE EXISTS (SELECT 1 FROM u)"},
            {"SELECT * FROM t WHERE NOT EXISTS (SELECT 1 FROM u WHERE u.k = t.k) AND t.a = 1",
             "SELECT * FROM t WHERE NOT EXISTS (SELECT 1 FROM u WHERE u.k = t.k) AND t.a = 1"},
            {"SELECT t.a FROM t WHERE t.a IN (SELECT u.b FROM u WHERE u.c > 1)",
             "SELECT t.a FROM t WHERE t.a IN (SELECT u.b FROM u WHERE u.c > 1)"},
            {"SELECT a FROM t WHERE a = 1 UNION SELECT b FROM u WHERE b > 2 OR b < 0 ORDER BY 1",
             "SELECT a FROM t WHERE a = 1 UNION SELECT b FROM u WHERE b > 2 OR b < 0 ORDER BY 1"},
            // Brackets around a whole condition, or around one alternative,
            // group nothing in the grid; what they hold is reshaped at once,
            // not on the next load of the written text.
            {"SELECT t.a FROM t WHERE (NOT (t.a > 1 AND t.b = 2) AND t.c = 'x')",
             "SELECT t.a FROM t WHERE (NOT t.a > 1 OR NOT t.b = 2) AND t.c = 'x'"},
            {"SELECT t.a FROM t WHERE t.a = 1 OR (NOT (t.b = 1 OR t.b = 2) AND t.c = 'x')",
             "SELECT t.a FROM t WHERE t.a = 1 OR NOT t.b = 1 AND NOT t.b = 2 AND t.c = 'x'"},
            {"SELECT t.a FROM t GROUP BY t.a HAVING (NOT (COUNT(*) > 1 AND MAX(t.b) = 2) AND t.a > 0)",
             "SELECT t.a FROM t GROUP BY t.a HAVING t.a > 0 AND (NOT COUNT(*) > 1 OR NOT MAX(t.b) = 2)"},
            {"SELECT t.a FROM t LEFT JOIN u ON (t.a = u.a AND NOT (u.d = 1 AND u.e = 'x'))",
             "SELECT t.a FROM t LEFT JOIN u ON t.a = u.a AND (NOT u.d = 1 OR NOT u.e = 'x')"},
            // A table under its own name and again under an alias: t.* stays
            // the first copy's columns.
            {"SELECT t.*, s.* FROM t, t AS s", "SELECT t.*, s.* FROM t, t AS s"},
    };
    // Generated() is compared with the expectation as Parsed returns it, and the case's loaded
    // text is streamed as the failure message so a failing case can be told apart.
    for (const Case& c : cases) {
        Load(c.Loaded);
        const std::string generated = Generated();
        EXPECT_EQ(generated, Parsed(c.Regenerated)) << c.Loaded;
        // A second load of the written text must change nothing, which proves the first rewrite is
        // already stable.
        Load(generated);
        EXPECT_EQ(Generated(), generated) << c.Loaded << " (loaded again)";
    }
}

// GROUP BY c and WHERE b name columns outside the select list, so those rows also carry
// expressions; only the trailing blank row has none, in each member of the UNION.
TEST_F(QueryModelTest, EveryRowListEndsInOneEmptyRow) {
    Load("SELECT a FROM t WHERE b = 1 GROUP BY a, c UNION SELECT x FROM u ORDER BY 1");
    for (TvnUnionSubQuery* member : Builder->Query->UnionSubQueries) {
        TvnSelectList* list = member->SelectList;
        // Guards the index GetCount() - 1 below from being -1 on an empty list.
        ASSERT_GE(list->GetCount(), 1);
        EXPECT_EQ(list->GetItems(list->GetCount() - 1)->ExpressionNode, nullptr);
        for (int i = 0; i + 1 < list->GetCount(); ++i) EXPECT_NE(list->GetItems(i)->ExpressionNode, nullptr);
    }
}

// The typed expression and its condition bind to the alias o, so renaming that alias rewrites
// every bound name, not just the FROM item.
TEST_F(QueryModelTest, TypedNamesBindToTheTablesOfTheSelect) {
    Load("SELECT o.id FROM orders o");
    TvnSelectList* list = Member(0)->SelectList;
    TvnSelectItem* row = list->AddExpression("o.total * 2");
    // SetSelect puts the row into the select list; SetCondition on column 0 makes "> o.id" a WHERE
    // criterion with the row's expression as its left operand.
    row->SetSelect(true);
    row->SetCondition(0, "> o.id");
    EXPECT_EQ(Generated(), Parsed("SELECT o.id, o.total * 2 FROM orders o WHERE o.total * 2 > o.id"));
    // Renaming the table's alias renames the names bound to it.
    static_cast<TvnDatasource*>(Member(0)->FromClause->GetItems(0))->SetAlias("x");
    EXPECT_EQ(Generated(), Parsed("SELECT x.id, x.total * 2 FROM orders x WHERE x.total * 2 > x.id"));
}

// The sub-query count tracks the argument: main query plus one sub-query while the SELECT is the
// argument, unchanged when only the aggregate's name changes, and back to 1 once the argument is
// plain text.
TEST_F(QueryModelTest, AnAggregateRowTakesASubQueryAsItsArgument) {
    Load("SELECT SUM(x) FROM t");
    TvnSelectItem* row = Member(0)->SelectList->GetItems(0);
    row->SetExpression("(SELECT MAX(y) FROM u)");
    EXPECT_EQ(Generated(), Parsed("SELECT SUM((SELECT MAX(y) FROM u)) FROM t"));
    EXPECT_EQ(Builder->GetSubQueriesCount(), 2);
    // The aggregate name is written as given, "Max", not upper-cased.
    row->SetGroupByTypeName("Max");
    EXPECT_EQ(Generated(), Parsed("SELECT Max((SELECT MAX(y) FROM u)) FROM t"));
    EXPECT_EQ(Builder->GetSubQueriesCount(), 2);
    row->SetExpression("x + 1");
    EXPECT_EQ(Generated(), Parsed("SELECT Max(x + 1) FROM t"));
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
}

TEST_F(QueryModelTest, RemovingATableRemovesTheRowsThatOnlyItUses) {
    Load("SELECT t.a, u.b, t.a + u.b AS s FROM t, u WHERE t.a = 1 AND u.b > 2");
    // Freeing t drops the rows and criteria that name only t (t.a and t.a = 1); row s also names
    // u, so it stays with its text t.a + u.b.
    Member(0)->FromClause->GetItems(0)->Free();
    EXPECT_EQ(Generated(), Parsed("SELECT u.b, t.a + u.b AS s FROM u WHERE u.b > 2"));
}

TEST_F(QueryModelTest, ATypoInACellLeavesTheStatementAsItIs) {
    Load("SELECT a, b FROM t WHERE a > 1");
    const std::string before = Generated();
    TvnSelectItem* row = Member(0)->SelectList->GetItems(0);
    // A cell text that does not parse throws, and the check after it shows that neither failed
    // call left a partial change.
    EXPECT_THROW(row->SetExpression("a +* 1"), Exception);
    EXPECT_THROW(row->SetCondition(0, "> > 1"), Exception);
    EXPECT_EQ(Generated(), before);
}

}  // namespace
