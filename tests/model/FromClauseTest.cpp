// The FROM clause in the query model: every join shape loads into FROM items
// and writes back to the same SQL, and the items answer the membership and
// naming questions the rest of the model asks.
#include <gtest/gtest.h>

#include "FromClauseFixture.h"
#include "ast/Statements.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"

namespace {

// Each statement is printed twice; the second print checks that writing leaves the model as it
// was.
TEST_F(FromClauseTest, EveryJoinShapeWritesBackAsLoaded) {
    const char* statements[] = {
            "SELECT * FROM a",
            "SELECT * FROM a, b x, c AS y",
            "SELECT * FROM a INNER JOIN b ON a.id = b.id",
            "SELECT * FROM a LEFT OUTER JOIN b ON a.id = b.id AND b.t = 1 RIGHT JOIN c ON c.k = b.k",
            "SELECT * FROM a FULL JOIN b ON NOT (a.x = b.x OR a.y = 1)",
            "SELECT * FROM a CROSS JOIN b, c",
            "SELECT * FROM (a JOIN b ON a.id = b.id) JOIN c ON c.id = a.id",
            "SELECT * FROM a JOIN (b JOIN (c JOIN d ON c.i = d.i) ON b.i = c.i) ON a.i = b.i",
            "SELECT * FROM a JOIN b JOIN c ON 1 = 1 JOIN d ON 2 = 2 ON 3 = 3",
            "SELECT * FROM (SELECT x FROM t WHERE x > 1) q, u",
            "SELECT * FROM f(1) x, s.g() AS y, t",
            "SELECT * FROM srv.db..tbl z, \"quoted \"\"x\"\"\" v",
    };
    for (const char* sql : statements) {
        std::string expected;
        TvnFromClause* clause = Load(sql, &expected);
        EXPECT_EQ(Print(clause), expected) << sql;
        EXPECT_EQ(Print(clause), expected) << sql << " (written twice)";
        clause->Free();
    }
}

TEST_F(FromClauseTest, MembersBecomeModelObjectsInFromOrder) {
    TvnFromClause* clause = Load("SELECT * FROM (a JOIN b ON a.i = b.i), c LEFT JOIN f(1) x ON x.i = c.i");
    // Three members: the bracketed group, c, and the function source x joined to c.
    ASSERT_EQ(clause->GetCount(), 3);
    auto* group = dynamic_cast<TvnDatasourceGroup*>(clause->GetItems(0));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetCount(), 2);
    EXPECT_TRUE(Is<TvnDataSourceObject>(group->GetItems(0)));
    // A bare JOIN loads as an inner join, and that join kind belongs to the later member of the
    // pair.
    EXPECT_EQ(group->GetItems(1)->GetJoinKind()->ClassName(), "TSQLJoinKindInner");
    EXPECT_NE(group->GetItems(1)->JoinCondition, nullptr);
    EXPECT_EQ(group->ParentGroup, clause);
    EXPECT_EQ(clause->GetItems(1)->GetJoinKind(), nullptr);  // after a comma
    // A function in FROM is kept as a datasource that prints its own node.
    TvnDatasourceBase* function = clause->GetItems(2);
    EXPECT_EQ(function->ClassType(), TvnDatasource::StaticClass());
    // The parsed source points back to the model object that wraps it.
    EXPECT_EQ(function->FromSource->Data, function);
    EXPECT_EQ(static_cast<TvnDatasource*>(function)->GetCaption(), "x");
    EXPECT_EQ(clause->ParentGroup, nullptr);
}

TEST_F(FromClauseTest, LoadingDeliversOneNotice) {
    int before = Root->Notices;
    Load("SELECT * FROM (a JOIN b ON a.i = b.i), c, d");
    // Loading a group and two tables raises a single notice, not one per member.
    EXPECT_EQ(Root->Notices, before + 1);
}

TEST_F(FromClauseTest, MembershipQuestions) {
    TvnFromClause* clause = Load("SELECT * FROM (a JOIN (b JOIN c ON b.i = c.i) ON a.i = b.i), d, e");
    auto* outer = static_cast<TvnDatasourceGroup*>(clause->GetItems(0));
    auto* inner = static_cast<TvnDatasourceGroup*>(outer->GetItems(1));
    TvnDatasourceBase* a = outer->GetItems(0);
    TvnDatasourceBase* c = inner->GetItems(1);
    TvnDatasourceBase* d = clause->GetItems(1);
    TvnDatasourceBase* e = clause->GetItems(2);

    // Only the deep search reaches c, which sits two groups down; the clause also counts as
    // containing itself.
    EXPECT_TRUE(clause->ContainsDatasource(c, true));
    EXPECT_FALSE(clause->ContainsDatasource(c, false));
    EXPECT_TRUE(clause->ContainsDatasource(clause, false));
    // True when the first datasource comes before the second in FROM order; c, inside the first
    // member, precedes e.
    EXPECT_TRUE(clause->ContainsDatasourceBefore(c, e));
    EXPECT_TRUE(clause->ContainsDatasourceBefore(d, e));
    EXPECT_FALSE(clause->ContainsDatasourceBefore(e, d));
    EXPECT_FALSE(clause->ContainsDatasourceBefore(a, outer));  // nothing comes before the first member

    std::vector<TSQLFromSource*> scope;
    // Only the five tables are listed, not the groups, in FROM order a, b, c, d, e, so c is third.
    clause->GetDatasourcesBottomUp(scope);
    ASSERT_EQ(scope.size(), 5u);
    EXPECT_EQ(scope.front(), a->FromSource);
    EXPECT_EQ(scope[2], c->FromSource);
    EXPECT_EQ(scope.back(), e->FromSource);

    std::vector<TvnDatasourceBase*> groups;
    // The inner group is nested in outer and is still found, so the search reaches nested items.
    clause->GetItemsByType(groups, TvnDatasourceGroup::StaticClass(), false);
    EXPECT_EQ(groups, (std::vector<TvnDatasourceBase*>{outer, inner}));
    std::vector<TvnDatasourceBase*> all;
    clause->GetItemsByType(all, TvnDatasourceBase::StaticClass(), true);
    EXPECT_EQ(all.size(), 8u);  // the clause, two groups, five tables
}

TEST_F(FromClauseTest, TablesAreFoundByTheirDatabaseName) {
    TvnFromClause* clause = Load("SELECT * FROM Orders o JOIN (orders p JOIN items i ON i.o = p.id) ON o.id = p.id");
    TSQLDatabaseObject* name = Provider->ParseObjectName("ORDERS");
    std::vector<TvnDataSourceObject*> found;
    // Names match without regard to case, so "ORDERS" finds Orders o and the nested orders p, in
    // FROM order; items i does not match.
    clause->FindTablesByDBName(name, found);
    FreeNode(name);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->GetCaption(), "o");
    EXPECT_EQ(found[1]->GetCaption(), "p");
}

TEST_F(FromClauseTest, AliasesAndCaptions) {
    TvnFromClause* clause = Load("SELECT * FROM a, b x, (SELECT 1 FROM t) q");
    auto* a = static_cast<TvnDataSourceObject*>(clause->GetItems(0));
    auto* b = static_cast<TvnDataSourceObject*>(clause->GetItems(1));
    EXPECT_EQ(a->GetCaption(), "a");
    EXPECT_EQ(b->GetCaption(), "x");
    EXPECT_EQ(static_cast<TvnDatasource*>(clause->GetItems(2))->GetCaption(), "q");

    // Clearing an alias that is absent sends no notice; each of the two real changes below sends
    // one.
    const int notices = Root->Notices;
    a->SetAlias("");  // none to remove
    EXPECT_EQ(Root->Notices, notices);
    a->SetAlias("first");
    b->SetAlias("");
    EXPECT_EQ(Root->Notices, notices + 2);
    EXPECT_EQ(a->GetCaption(), "first");
    // With no alias, the caption falls back to the table name.
    EXPECT_EQ(b->GetCaption(), "b");
    b->SetAlias("second");
    EXPECT_EQ(Print(clause), Written("SELECT * FROM a first, b second, (SELECT 1 FROM t) q"));
    // A derived table keeps its alias: SQL needs one.
    auto* q = static_cast<TvnDatasource*>(clause->GetItems(2));
    EXPECT_THROW(q->SetAlias(""), Exception);
    q->SetAlias("r");
    EXPECT_EQ(Print(clause), Written("SELECT * FROM a first, b second, (SELECT 1 FROM t) r"));
    // Nor may two sources share a name.
    EXPECT_THROW(b->SetAlias("FIRST"), Exception);
    EXPECT_THROW(q->SetAlias("\"first\""), Exception);
    EXPECT_EQ(b->GetCaption(), "second");
    // Nor may a table, its alias removed, go by the name another goes by.
    b->SetAlias("a");
    // Without its alias, a would go by "a", which b now uses, so the removal is refused and the
    // caption stays "first".
    EXPECT_THROW(a->SetAlias(""), Exception);
    EXPECT_EQ(a->GetCaption(), "first");

    // A datasource created with no source behind it refuses any alias.
    TvnDatasource* empty = TvnDatasource::Create(Root);
    EXPECT_THROW(empty->SetAlias("z"), Exception);
}

TEST_F(FromClauseTest, RemovedMembersLeaveTheChainAndEmptyGroupsGo) {
    TvnFromClause* clause = Load("SELECT * FROM (a JOIN b ON a.i = b.i), c");
    auto* group = static_cast<TvnDatasourceGroup*>(clause->GetItems(0));
    TvnDatasourceBase* a = group->GetItems(0);
    TvnDatasourceBase* b = group->GetItems(1);
    TvnDatasourceBase* c = clause->GetItems(1);

    // Freeing a member takes it out of its group, and b moves up to first place.
    a->Free();
    ASSERT_EQ(group->GetCount(), 1);
    EXPECT_EQ(group->GetItems(0), b);

    // The removal walk drops the datasource from its group and frees the
    // group it emptied; the FROM clause stays even when it is emptied.
    EXPECT_FALSE(clause->NotifyDatasourceDestroying(b));
    ASSERT_EQ(clause->GetCount(), 1);
    EXPECT_EQ(clause->GetItems(0), c);
    EXPECT_EQ(Print(clause), "c");
    EXPECT_FALSE(clause->NotifyDatasourceDestroying(c));
    EXPECT_EQ(clause->GetCount(), 0);
    // The emptied group is gone and the clause remains as Root's only component.
    EXPECT_EQ(Root->ComponentCount(), 1);
}

}  // namespace
