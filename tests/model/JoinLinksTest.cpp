// ON conditions as links: a parsed condition splits into links between an
// earlier datasource and the item, the rest stays whole in one link between
// the items, the condition is rebuilt from the links, and removing a
// datasource drops only the conditions that refer to it.
#include <gtest/gtest.h>

#include "FromClauseFixture.h"
#include "model/Link.h"

namespace {

using JoinLinksTest = FromClauseTest;

TEST_F(JoinLinksTest, ConditionsRebuiltFromLinksReadAsWritten) {
    const char* statements[] = {
            "SELECT * FROM a INNER JOIN b ON a.id = b.id",
            "SELECT * FROM a JOIN b ON a.x = b.x AND a.y = b.y",
            "SELECT * FROM a LEFT OUTER JOIN b ON a.id = b.id AND b.t = 1 RIGHT JOIN c ON c.k = b.k",
            "SELECT * FROM (a JOIN b ON a.id = b.id) JOIN c ON c.id = a.id",
            "SELECT * FROM a JOIN (b JOIN (c JOIN d ON c.i = d.i) ON b.i = c.i) ON a.i = b.i",
            "SELECT * FROM a JOIN b ON a.x = b.x OR a.y = b.y",
            "SELECT * FROM a JOIN b ON a.x = b.x AND (b.y = 1 OR b.y = 2)",
            "SELECT * FROM (SELECT x FROM t) q JOIN u ON u.x = q.x, f(1) z",
    };
    for (const char* sql : statements) {
        std::string expected;
        TvnFromClause* clause = Load(sql, &expected, true);
        EXPECT_EQ(Print(clause), expected) << sql;
        clause->Free();
    }
}

TEST_F(JoinLinksTest, EqualitiesBetweenEarlierAndLaterSourcesBecomeLinks) {
    TvnFromClause* clause = Load("SELECT * FROM a JOIN b ON a.x = b.x AND b.y = a.y", nullptr, true);
    TvnDatasourceBase* a = clause->GetItems(0);
    TvnDatasourceBase* b = clause->GetItems(1);
    EXPECT_EQ(a->GetJoinsCount(), 0);
    ASSERT_EQ(b->GetJoinsCount(), 2);
    for (int i = 0; i < 2; ++i) {
        TvnLink* link = b->GetJoins(i);
        EXPECT_EQ(link->OwnerDatasource, b);
        EXPECT_EQ(link->LeftDatasource, a);  // the earlier end is the left one, as written or not
        EXPECT_EQ(link->RightDatasource, b);
    }
    EXPECT_EQ(b->GetJoins(0)->LeftField, "x");
    EXPECT_EQ(b->GetJoins(1)->LeftField, "y");
    EXPECT_EQ(b->GetJoins(1)->RightField, "y");
    EXPECT_EQ(clause->FindLink(a, "Y", b, "y"), b->GetJoins(1));
    EXPECT_EQ(clause->FindLink(b, "y", a, "y"), nullptr);  // links have a direction
    EXPECT_EQ(b->JoinCondition, nullptr);
}

TEST_F(JoinLinksTest, WhatCannotBeLinkedStaysWholeBetweenTheItems) {
    struct Case {
        const char* SQL;
        int Links;
    };
    const Case cases[] = {
            {"SELECT * FROM a JOIN b ON b.x = b.y", 1},               // both ends in the item
            {"SELECT * FROM a JOIN b ON b.x = 1", 1},                 // a constant
            {"SELECT * FROM a JOIN b ON a.x = b.x OR a.y = b.y", 1},  // an OR is not split
            {"SELECT * FROM a JOIN b ON a.x = b.x AND b.z = 1", 2},
    };
    for (const Case& c : cases) {
        TvnFromClause* clause = Load(c.SQL, nullptr, true);
        TvnDatasourceBase* b = clause->GetItems(1);
        ASSERT_EQ(b->GetJoinsCount(), c.Links) << c.SQL;
        TvnLink* rest = b->GetJoins(c.Links - 1);
        EXPECT_EQ(rest->LeftDatasource, clause->GetItems(0)) << c.SQL;
        EXPECT_EQ(rest->RightDatasource, b) << c.SQL;
        EXPECT_EQ(rest->LeftField, "") << c.SQL;
        EXPECT_EQ(rest->RightField, "") << c.SQL;
        clause->Free();
    }
}

TEST_F(JoinLinksTest, AFirstItemWithAConditionIsRefused) {
    TvnFromClause* clause = Load("SELECT * FROM a, b");
    TStringList errors;
    clause->GetItems(0)->JoinCondition = Provider->ParseLogicalExpression("a.x = 1", &errors, true);
    ASSERT_NE(clause->GetItems(0)->JoinCondition, nullptr);
    try {
        clause->LoadJoins(nullptr, nullptr);
        FAIL() << "no exception";
    } catch (const Exception& e) {
        EXPECT_STREQ(e.what(), "Can't bind join expression (prev=nil)");
    }
}

TEST_F(JoinLinksTest, OuterMarksFollowTheItemsJoinKind) {
    TvnFromClause* clause = Load(
            "SELECT * FROM a LEFT JOIN b ON a.x = b.x RIGHT JOIN c ON b.x = c.x JOIN d ON d.x = c.x", nullptr, true);
    const TvnQueryBuilderLinkConnectType expected[][2] = {{ctOuter, ctInner}, {ctInner, ctOuter}, {ctInner, ctInner}};
    for (int i = 0; i < 3; ++i) {
        TvnLink* link = clause->GetItems(i + 1)->GetJoins(0);
        EXPECT_EQ(link->GetLeftType(), expected[i][0]) << i;
        EXPECT_EQ(link->GetRightType(), expected[i][1]) << i;
    }
}

TEST_F(JoinLinksTest, RemovingTheLastLinkByHandMakesACrossJoin) {
    TvnFromClause* clause = Load("SELECT * FROM a LEFT JOIN b ON a.x = b.x", nullptr, true);
    clause->GetItems(1)->GetJoins(0)->Free();
    EXPECT_EQ(Print(clause), Written("SELECT * FROM a CROSS JOIN b"));
}

TEST_F(JoinLinksTest, RemovingADatasourceKeepsConditionsThatDoNotReferToIt) {
    const std::string sql = "SELECT * FROM a JOIN c ON c.id = a.id LEFT JOIN b ON b.aid = a.id AND b.type = 1";
    struct Case {
        int Removed;
        const char* Left;
    };
    const Case cases[] = {
            // The remaining condition of b moves from c to a.
            {1, "SELECT * FROM a LEFT JOIN b ON b.aid = a.id AND b.type = 1"},
            // The links to a go; c loses its join, b keeps what does not name a.
            {0, "SELECT * FROM c LEFT JOIN b ON b.type = 1"},
            {2, "SELECT * FROM a JOIN c ON c.id = a.id"},
    };
    for (const Case& c : cases) {
        TvnFromClause* clause = Load(sql, nullptr, true);
        TvnDatasourceBase* removed = clause->GetItems(c.Removed);
        clause->NotifyDatasourceDestroying(removed);
        removed->Free();
        EXPECT_EQ(Print(clause), Written(c.Left)) << c.Left;
        clause->Free();
    }
}

}  // namespace
