// Sub-queries in the model: every sub-select of a loaded statement becomes a
// sub-query of its own, owned by the model object that took over the tree
// piece holding it, listed with the control, captioned, and printed through
// the proxy that stands in its place.
#include <gtest/gtest.h>

#include <map>

#include "QueryModelFixture.h"
#include "ast/Statements.h"
#include "metadata/EventMetadataProvider.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/SelectItem.h"
#include "model/SelectList.h"
#include "platform/ui/Menus.h"

namespace {

TEST_F(QueryModelTest, SubQueriesInEveryPlaceLoadAndRegenerate) {
    struct Case {
        const char* SQL;
        int SubQueries;  // besides the main query
    };
    const Case cases[] = {
            {"SELECT (SELECT MAX(x) FROM u) AS m FROM t", 1},
            {"SELECT a FROM t WHERE a IN (SELECT b FROM u)", 1},
            // A predicate without a left operand is held twice, as its row's
            // expression and as that row's criterion, so its sub-query too.
            {"SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u WHERE u.k = t.k)", 2},
            {"SELECT a FROM t WHERE a > ALL (SELECT b FROM u)", 1},
            {"SELECT q.x FROM (SELECT x FROM u) q", 1},
            {"SELECT t.a FROM t JOIN u ON u.k = t.k AND u.v IN (SELECT v FROM w)", 1},
            {"SELECT q.x FROM (SELECT x FROM (SELECT x FROM (SELECT 1 AS x) r) s) q", 3},
            {"SELECT a FROM t WHERE a IN (SELECT b FROM u UNION SELECT c FROM v) AND EXISTS (SELECT 1)", 3},
            {"SELECT a FROM t UNION SELECT (SELECT 1) FROM u", 1},
    };
    for (const Case& c : cases) {
        Load(c.SQL);
        EXPECT_EQ(Generated(), Parsed(c.SQL)) << c.SQL;
        EXPECT_EQ(Builder->GetSubQueriesCount(), 1 + c.SubQueries) << c.SQL;
        for (int i = 1; i < Builder->GetSubQueriesCount(); ++i) {
            TvnSubQuery* sub = Builder->GetSubQueries(i);
            EXPECT_TRUE(sub->GetIsSubQuery());
            ASSERT_NE(sub->Proxy, nullptr);
            EXPECT_EQ(sub->Proxy->SubQuery, sub);
            EXPECT_EQ(sub->Owner(), sub->Proxy->Owner);
        }
    }
    // Reloading frees every sub-query of the previous statement.
    Load("SELECT 1");
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
}

TEST_F(QueryModelTest, ADerivedTableIsADatasourceOwningItsSubQuery) {
    Load("SELECT q.x, t.a FROM (SELECT x FROM u) q, t");
    TvnUnionSubQuery* member = Member(0);
    auto* derived = dynamic_cast<TvnDataSourceQuery*>(member->FromClause->GetItems(0));
    ASSERT_NE(derived, nullptr);
    ASSERT_NE(derived->SubQuery, nullptr);
    EXPECT_EQ(derived->SubQuery->Owner(), derived);
    EXPECT_EQ(derived->GetCaption(), "q");
    EXPECT_EQ(derived->SubQuery->GetSQL(), Parsed("SELECT x FROM u"));
    // The SELECT of the derived table sees the sources of the enclosing SELECT
    // before its own.
    std::vector<TSQLFromSource*> scope;
    derived->SubQuery->FirstSelect()->GetDatasourcesBottomUp(scope);
    ASSERT_EQ(scope.size(), 3u);
    EXPECT_EQ(scope[0], derived->FromSource);
    EXPECT_EQ(scope[2]->GetSimpleSQL(), "u");

    // An edit inside the sub-query shows in the statement.
    derived->SubQuery->FirstSelect()->AddObject("w", "");
    EXPECT_NE(Generated().find("FROM u,  w) q"), std::string::npos) << Generated();

    // The sub-query goes with its datasource.
    Builder->SetActiveSubquery(derived->SubQuery);
    derived->Free();
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
    EXPECT_EQ(Builder->CurrentSubQuery, Builder->Query);
}

// A derived table's field list comes from describing its whole text; nested
// derived tables must not describe each other again while they load, and an
// edit inside one describes each enclosing derived table once.
TEST_F(QueryModelTest, FieldListsAreFetchedOncePerSource) {
    auto* metadata = TvnEventMetadataProvider::Create(Builder);
    std::map<std::string, int> requests;
    metadata->OnGetSQLFieldNames = [&](TvnBaseMetadataProvider*, const std::string& SQL, TStrings* Names) {
        ++requests[SQL];
        Names->Add("a");
    };
    Builder->SetMetadataProvider(metadata);
    requests.clear();
    Load("SELECT t.a FROM t JOIN (SELECT q1.a FROM (SELECT u.a FROM u) q1) q2 ON q2.a = t.a");
    EXPECT_EQ(requests.size(), 4u);  // t, q2, q1 and u
    for (const auto& [sql, count] : requests) EXPECT_EQ(count, 1) << sql;

    TvnSubQuery* innermost = nullptr;
    for (int i = 0; i < Builder->GetSubQueriesCount(); ++i)
        if (Builder->GetSubQueries(i)->GetSQL().find("FROM u") != std::string::npos &&
            Builder->GetSubQueries(i)->GetSQL().find("q1") == std::string::npos)
            innermost = Builder->GetSubQueries(i);
    ASSERT_NE(innermost, nullptr);
    requests.clear();
    innermost->FirstSelect()->SelectList->GetItems(0)->SetAlias("b");
    EXPECT_EQ(requests.size(), 2u);  // q1, then q2 around it
    for (const auto& [sql, count] : requests) EXPECT_EQ(count, 1) << sql;
}

TEST_F(QueryModelTest, PageCaptionsAndTheSubQueryMenu) {
    Load("SELECT a FROM t WHERE a IN (SELECT bbbbbbbbbbbb FROM uuuuuuuuuu) OR a IN (SELECT 1)");
    ASSERT_EQ(Builder->GetSubQueriesCount(), 3);
    std::string caption;
    Builder->GetTabHeaderText(Builder->GetSubQueries(1), caption);
    EXPECT_EQ(caption, "SEL bbbbbbbbbbbb FRM uuuu ...");  // cut to 25 characters
    Builder->GetTabHeaderText(Builder->GetSubQueries(2), caption);
    EXPECT_EQ(caption, "SEL 1");
    Builder->OnGetTabHeaderText = [](TvnQueryBuilder*, TvnSubQuery* Sub, std::string& Caption) {
        if (Sub->GetIsMainQuery()) Caption = "Everything";
    };
    Builder->GetTabHeaderText(Builder->Query, caption);
    EXPECT_EQ(caption, "Everything");

    // The menu lists the sub-queries of one owner; choosing one shows its page.
    TvnSubQuery* sub = Builder->GetSubQueries(2);
    TvnQueryBuilderControlOwner* owner = sub->Proxy->Owner;
    std::vector<TvnSubSelectStatementProxy*> proxies = owner->SubQueryProxies;
    ASSERT_FALSE(proxies.empty());
    EXPECT_EQ(owner->GetSubqueriesByRootNodeCount(proxies.front()->RootNode),
              static_cast<int>(std::count_if(proxies.begin(), proxies.end(),
                                             [&](auto* p) { return p->RootNode == proxies.front()->RootNode; })));
    EXPECT_EQ(owner->GetSubqueriesByRootNodeCount(nullptr), 0);
    owner->ShowSubQueriesPopup(TPoint{0, 0}, {sub->Proxy});
    TMenuItem* items = Builder->ContextMenu->Items();
    ASSERT_EQ(items->Count(), 3);
    EXPECT_EQ(items->Items(0)->Caption(), "SEL 1");
    items->Items(0)->Click();
    EXPECT_EQ(Builder->CurrentSubQuery, sub);
    Builder->SetActiveSubquery(sub);  // unchanged
    EXPECT_EQ(Builder->CurrentSubQuery, sub);
}

TEST_F(QueryModelTest, AddSubqueryMakesAnEmptyDerivedTable) {
    Load("SELECT a FROM t");
    Member(0)->AddSubQueryEvent(nullptr);
    ASSERT_EQ(Member(0)->FromClause->GetCount(), 2);
    auto* derived = dynamic_cast<TvnDataSourceQuery*>(Member(0)->FromClause->GetItems(1));
    ASSERT_NE(derived, nullptr);
    EXPECT_EQ(derived->GetAlias(), "Query1");
    ASSERT_NE(derived->SubQuery, nullptr);
    EXPECT_EQ(Builder->GetSubQueriesCount(), 2);
    EXPECT_EQ(derived->SubQuery->UnionSubQueries.size(), 1u);
    // Filled in, it is an ordinary derived table.
    derived->SubQuery->FirstSelect()->AddObject("u", "");
    Load(Generated());
    EXPECT_EQ(Builder->GetSubQueriesCount(), 2);
    // The next one takes the next free name.
    Member(0)->AddSubQueryEvent(nullptr);
    ASSERT_EQ(Member(0)->FromClause->GetCount(), 3);
    EXPECT_EQ(dynamic_cast<TvnDataSourceQuery*>(Member(0)->FromClause->GetItems(2))->GetAlias(), "Query2");
}

TEST_F(QueryModelTest, TreesHandedOutOutliveTheModel) {
    Load("SELECT t.a, q.x FROM t LEFT JOIN (SELECT x FROM u WHERE u.y = 1) q ON q.x = t.a WHERE t.b IN (SELECT c "
         "FROM v) ORDER BY t.a");
    TastNode* tree = Builder->Query->GetASTTree();
    const std::string text = tree->GetSimpleSQL();
    EXPECT_EQ(text, Generated());
    // The model changes (the join kind the tree printed is replaced) and then
    // goes, replaced by another statement.
    TvnDatasourceBase* joined = Member(0)->FromClause->GetItems(1);
    joined->SetJoinKind(nullptr);
    EXPECT_EQ(tree->GetSimpleSQL(), text);
    Load("SELECT 1");
    EXPECT_EQ(tree->GetSimpleSQL(), text);
    TastNode* copy = tree->Clone();
    FreeNode(tree);
    EXPECT_EQ(copy->GetSimpleSQL(), text);
    FreeNode(copy);
}

TEST_F(QueryModelTest, ASubQueryAndItsProxyNeverFreeEachOtherTwice) {
    // The proxy goes first: dropping the tree piece frees the sub-query.
    Load("SELECT (SELECT 1) AS x, a FROM t");
    ASSERT_EQ(Builder->GetSubQueriesCount(), 2);
    Member(0)->SelectList->GetItems(0)->Free();
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
    EXPECT_EQ(Generated(), Parsed("SELECT a FROM t"));

    // The sub-query goes first: its proxy stays and prints an empty statement
    // instead of reaching freed memory.
    Load("SELECT a FROM t WHERE a IN (SELECT b FROM u)");
    TvnSubQuery* sub = Builder->GetSubQueries(1);
    TvnSubSelectStatementProxy* proxy = sub->Proxy;
    sub->Free();
    EXPECT_EQ(proxy->SubQuery, nullptr);
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
    EXPECT_NO_THROW(Generated());

    // The owner goes with its sub-queries, whichever frees first.
    Load("SELECT a FROM t WHERE a IN (SELECT b FROM u WHERE b IN (SELECT c FROM v))");
    EXPECT_EQ(Builder->GetSubQueriesCount(), 3);
    Load("SELECT 1");
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
}

}  // namespace
