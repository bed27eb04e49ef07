// The union tree of the main query: statements with set operators and
// brackets load into members and groups and regenerate; members and groups
// are added, bracketed and removed as the menus and the navigation bar do,
// with the member list kept in statement order.
#include <gtest/gtest.h>

#include "QueryModelFixture.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "model/SelectList.h"
#include "platform/ui/Menus.h"

namespace {

// Set operators with ALL, brackets nested two deep, DISTINCT and ALL on a member, and a SELECT
// without FROM must each regenerate as loaded.
TEST_F(QueryModelTest, UnionsWriteBackAsLoaded) {
    const char* statements[] = {
            "SELECT a FROM t",
            "SELECT a FROM t UNION SELECT b FROM u",
            "SELECT a FROM t UNION ALL SELECT b FROM u EXCEPT SELECT c FROM v INTERSECT ALL SELECT d FROM w",
            "SELECT a FROM t UNION (SELECT b FROM u INTERSECT SELECT c FROM v)",
            "(SELECT a FROM t EXCEPT SELECT b FROM u) UNION SELECT c FROM v",
            "SELECT a FROM t UNION ((SELECT b FROM u UNION SELECT c FROM v) EXCEPT SELECT d FROM w)",
            "SELECT DISTINCT a FROM t UNION SELECT ALL b FROM u",
            "SELECT 1",
    };
    for (const char* sql : statements) {
        Load(sql);
        EXPECT_EQ(Generated(), Parsed(sql)) << sql;
    }
}

TEST_F(QueryModelTest, MembersAndGroupsFollowTheStatement) {
    // The top level holds member a, a group and member d; the group holds member b and an inner
    // group around c.
    Load("SELECT a FROM t UNION (SELECT b FROM u INTERSECT (SELECT c FROM v)) EXCEPT SELECT d FROM w");
    TvnQuery* query = Builder->Query;
    ASSERT_EQ(query->GetCount(), 3);
    // GetItems(1) is the bracketed group, not the second member.
    auto* group = dynamic_cast<TvnUnionGroup*>(query->GetItems(1));
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->GetCount(), 2);
    EXPECT_TRUE(Is<TvnUnionGroup>(group->GetItems(1)));
    EXPECT_EQ(group->ParentQuery, query);
    EXPECT_EQ(group->RootQuery, query);

    // UnionSubQueries is flat: it lists all four members in statement order while the top level
    // counts three items.
    ASSERT_EQ(query->UnionSubQueries.size(), 4u);
    const char* firstColumn[] = {"SELECT a FROM t", "SELECT b FROM u", "SELECT c FROM v", "SELECT d FROM w"};
    for (int i = 0; i < 4; ++i) {
        TastNode* tree = Member(i)->GetASTTree();
        // The text is cut at its first SELECT, so anything printed before the member's own SELECT
        // is left out of the comparison.
        EXPECT_EQ(tree->GetSimpleSQL().substr(tree->GetSimpleSQL().find("SELECT")), firstColumn[i]) << i;
        // Each tree from GetASTTree is freed here by the test once it has been read.
        FreeNode(tree);
        EXPECT_EQ(Member(i)->RootQuery, query);
        EXPECT_EQ(Member(i)->UnionSubQuery, nullptr);  // no SELECT encloses the main query
    }
    // After a load the first member is both the first SELECT and the one shown.
    EXPECT_EQ(query->FirstSelect(), Member(0));
    EXPECT_EQ(query->ActiveUnionSubQuery, Member(0));
    EXPECT_TRUE(query->GetIsMainQuery());
}

TEST_F(QueryModelTest, OrderByGoesToTheFirstMemberAndIsWrittenOnce) {
    Load("SELECT a FROM t UNION SELECT b FROM u ORDER BY a");
    EXPECT_EQ(Generated(), Parsed("SELECT a FROM t UNION SELECT b FROM u ORDER BY a"));
    // The trailing ORDER BY belongs to the first member's sort list; the second member's stays
    // empty, so the clause is written once at the end.
    ASSERT_EQ(Member(0)->SelectList->SortList.size(), 1u);
    EXPECT_TRUE(Member(1)->SelectList->SortList.empty());
}

TEST_F(QueryModelTest, AddingAndRemovingMembers) {
    Load("SELECT a FROM t");
    TvnQuery* query = Builder->Query;
    // Add appends, and Insert(1) puts the new member at index 1, giving the order first, third,
    // second.
    TvnUnionSubQuery* second = query->Add();
    TvnUnionSubQuery* third = query->Insert(1);
    ASSERT_EQ(query->UnionSubQueries.size(), 3u);
    EXPECT_EQ(query->UnionSubQueries[1], third);
    EXPECT_EQ(query->UnionSubQueries[2], second);
    // Index 5 is past the end of a three-member list; the throw leaves the list at three.
    EXPECT_THROW(query->Insert(5), EListError);
    EXPECT_EQ(query->UnionSubQueries.size(), 3u);

    // Removing the shown member shows the one after it, or the one before the last.
    query->SetActiveUnionSubquery(third);
    // The list is [first, third, second] with third at index 1; after the removal second moves to
    // index 1 and is shown.
    third->RemoveEvent(nullptr);
    EXPECT_EQ(query->ActiveUnionSubQuery, second);
    // second is now last, so freeing it shows the member before it, leaving only Member(0).
    second->Free();
    EXPECT_EQ(query->ActiveUnionSubQuery, Member(0));
    EXPECT_EQ(query->GetCount(), 1);
    EXPECT_EQ(Generated(), Parsed("SELECT a FROM t"));
}

TEST_F(QueryModelTest, BracketsAroundAMemberAndBack) {
    Load("SELECT a FROM t UNION SELECT b FROM u EXCEPT SELECT c FROM v");
    TvnQuery* query = Builder->Query;
    TvnUnionSubQuery* second = Member(1);
    // The member is wrapped in a new group at its own place, index 1, and the member list keeps it
    // at index 1.
    second->BracketsEvent(nullptr);
    ASSERT_EQ(query->GetCount(), 3);
    auto* group = dynamic_cast<TvnUnionGroup*>(query->GetItems(1));
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->GetItems(0), second);
    EXPECT_EQ(Member(1), second);

    // The group takes its neighbours in and lets them go again; the member
    // list stays in statement order throughout.
    group->AddToBegin(Member(0));
    // After both moves the group holds a, b and c, and the top level holds only the group.
    group->AddToEnd(Member(2));
    EXPECT_EQ(query->GetCount(), 1);
    EXPECT_EQ(group->GetCount(), 3);
    // Releasing from item 1 moves b and c, everything from that item to the group's end, out after
    // the group: the group keeps a and the top level holds three items again.
    group->RemoveFromEnd(group->GetItems(1));
    EXPECT_EQ(query->GetCount(), 3);
    EXPECT_EQ(group->GetCount(), 1);
    for (int i = 0; i < 3; ++i) {
        TastNode* tree = Member(i)->GetASTTree();
        // Member i's text must name column 'a' + i, so members 0, 1 and 2 still print a, b and c
        // in that order.
        EXPECT_NE(tree->GetSimpleSQL().find(std::string(1, static_cast<char>('a' + i)) + " FROM"), std::string::npos);
        FreeNode(tree);
    }
    // Dissolving the one-member group puts a back in its place; the top level keeps three items,
    // none of them a group.
    group->RemoveBracketsEvent(nullptr);
    EXPECT_EQ(query->GetCount(), 3);
    EXPECT_FALSE(Is<TvnUnionGroup>(query->GetItems(0)));
    EXPECT_EQ(Generated(), Parsed("SELECT a FROM t UNION SELECT b FROM u EXCEPT SELECT c FROM v"));
}

TEST_F(QueryModelTest, AnEmptiedGroupStaysButIsNotWritten) {
    struct Case {
        const char* SQL;
        int Removed;  // the member enclosed in brackets and then removed
        const char* Expected;
    };
    // Case two removes the first member, so b becomes first and its UNION operator is not written;
    // case three empties a new group inside an existing one and leaves (SELECT c FROM v) in
    // brackets.
    const Case cases[] = {
            {"SELECT a FROM t UNION SELECT b FROM u EXCEPT SELECT c FROM v", 1,
             "SELECT a FROM t EXCEPT SELECT c FROM v"},
            {"SELECT a FROM t UNION SELECT b FROM u", 0, "SELECT b FROM u"},
            {"SELECT a FROM t UNION (SELECT b FROM u EXCEPT SELECT c FROM v)", 1,
             "SELECT a FROM t UNION (SELECT c FROM v)"},
    };
    for (const Case& c : cases) {
        Load(c.SQL);
        TvnUnionSubQuery* removed = Member(c.Removed);
        // The parent is taken before bracketing, because BracketsEvent makes the new group the
        // member's ParentQuery.
        TvnUnionGroup* parent = removed->ParentQuery;
        removed->BracketsEvent(nullptr);
        auto* group = removed->ParentQuery;
        ASSERT_NE(group, parent) << c.SQL;
        // The emptied group stays in its parent with no items, yet Generated() leaves it and its
        // operator out, and the written text reloads unchanged.
        removed->RemoveEvent(nullptr);
        // The brackets stay on the bar for the user to fill or remove.
        EXPECT_EQ(group->GetCount(), 0) << c.SQL;
        EXPECT_GE(parent->IndexOf(group), 0) << c.SQL;
        const std::string written = Generated();
        EXPECT_EQ(written, Parsed(c.Expected)) << c.SQL;
        Load(written);
        EXPECT_EQ(Generated(), written) << c.SQL;
    }
}

TEST_F(QueryModelTest, MovingMembersKeepsTheStatementOrder) {
    Load("SELECT a FROM t UNION SELECT b FROM u UNION SELECT c FROM v");
    TvnUnionSubQuery* a = Member(0);
    TvnUnionSubQuery* c = Member(2);
    // Member(i) reads the flat member list, so these checks show it follows each move.
    a->InsertBefore(c);  // c moves before a
    EXPECT_EQ(Member(0), c);
    EXPECT_EQ(Member(1), a);
    c->InsertAfter(c);  // nothing
    a->InsertAfter(c);  // c moves back after a
    EXPECT_EQ(Member(0), a);
    EXPECT_EQ(Member(1), c);
}

TEST_F(QueryModelTest, ChoosingAnOperator) {
    Load("SELECT a FROM t UNION SELECT b FROM u");
    TvnUnionSubQuery* second = Member(1);
    // "UNION ALL" is stored as the operator "UNION" plus the UnionAll flag.
    second->SetUnionOperator("UNION ALL");
    EXPECT_EQ(second->QueryNode->UnionOperator, "UNION");
    EXPECT_TRUE(second->QueryNode->UnionAll);
    EXPECT_EQ(Generated(), Parsed("SELECT a FROM t UNION ALL SELECT b FROM u"));
    // The mixed-case "Intersect" is written as INTERSECT, and choosing it clears UnionAll.
    second->SetUnionOperator("Intersect");
    EXPECT_FALSE(second->QueryNode->UnionAll);
    EXPECT_EQ(Generated(), Parsed("SELECT a FROM t INTERSECT SELECT b FROM u"));
}

// A dialect without unions or brackets in unions.
class TastNoUnionsProvider : public TastSQL92SyntaxProvider {
    VN_CLASS(TastNoUnionsProvider, TastSQL92SyntaxProvider)
public:
    using TastSQL92SyntaxProvider::TastSQL92SyntaxProvider;
    // Each capability query answers false.
    bool IsSupportUnions() override { return false; }
    bool IsSupportBracketsInUnions() override { return false; }
    bool IsSupportSubQueryUnions() override { return false; }
};

class TvnNoUnionsProvider : public TvnSQL92SyntaxProvider {
    VN_CLASS(TvnNoUnionsProvider, TvnSQL92SyntaxProvider)
public:
    using TvnSQL92SyntaxProvider::TvnSQL92SyntaxProvider;
    // The model-level provider hands out the AST provider without unions, so setting it on the
    // builder makes the query see these answers.
    TastSyntaxProvider* CreateASTSyntaxProvider() override { return TastNoUnionsProvider::Create(); }
};

TEST_F(QueryModelTest, ADialectWithoutUnionsKeepsOneSelect) {
    Builder->SetSyntaxProvider(TvnNoUnionsProvider::Create(Builder));
    TvnQuery* query = Builder->Query;
    ASSERT_EQ(query->UnionSubQueries.size(), 1u);  // the first member needs no capability
    try {
        query->Add();
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        // The message is compared in full, so any change to its wording fails the test.
        EXPECT_EQ(e.Message(), "This server don't support unions!");
    }
    try {
        // Adding a group is refused with its own message, and neither refusal changes the member
        // list or the top level.
        query->AddGroup();
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "This server don't support brackets in unions!");
    }
    EXPECT_EQ(query->UnionSubQueries.size(), 1u);
    EXPECT_EQ(query->GetCount(), 1);
}

// Captions and enabled flags of the top-level items of the context menu.
std::vector<std::pair<std::string, bool>> MenuItems(TMenuItem* Parent) {
    // Only direct children are read; submenus are not expanded and separators appear with the
    // caption "-".
    std::vector<std::pair<std::string, bool>> items;
    for (int i = 0; i < Parent->Count(); ++i)
        items.emplace_back(Parent->Items(i)->Caption(), Parent->Items(i)->Enabled());
    return items;
}

TEST_F(QueryModelTest, MenusOfAMember) {
    using Items = std::vector<std::pair<std::string, bool>>;
    TvnUnionSubQuery* only = Member(0);
    // With a single member the full menu is shown, with "Edit..." at index 3 as its default item.
    TPopupMenu* menu = only->GetPopupMenuWA();
    EXPECT_EQ(MenuItems(menu->Items()), (Items{{"Add Table", true},
                                               {"Add Subquery", true},
                                               {"Union", true},
                                               {"Edit...", true},
                                               {"-", true},
                                               {"About Vantor QueryBuilder...", true}}));
    EXPECT_TRUE(menu->Items()->Items(3)->Default());
    // "Remove" is offered only when another member stays.
    EXPECT_EQ(MenuItems(menu->Items()->Items(2)),
              (Items{{"New Union SubQuery", true}, {"Enclose With Brackets", true}, {"Remove", false}}));
    Builder->Query->Add();
    // With two members the menu holds the union items at its top level, and "Remove" is enabled.
    menu = only->GetPopupMenu();
    EXPECT_EQ(MenuItems(menu->Items()), (Items{{"New Union SubQuery", true},
                                               {"Enclose With Brackets", true},
                                               {"Remove", true},
                                               {"-", true},
                                               {"About Vantor QueryBuilder...", true}}));
    // "New Union SubQuery" adds a member after this one's group and shows it.
    menu->Items()->Items(0)->Click();
    ASSERT_EQ(Builder->Query->UnionSubQueries.size(), 3u);
    // After the click the list holds three members and the new one, Member(2), is shown.
    EXPECT_EQ(Builder->Query->ActiveUnionSubQuery, Member(2));
}

TEST_F(QueryModelTest, AStatementTheModelCannotHoldIsRefusedBeforeAnythingChanges) {
    Load("SELECT a FROM t UNION SELECT b FROM u");
    const std::string before = Generated();
    // The parsed statement is changed below so that the first source of the inner join carries an
    // ON condition.
    TSQLSelectStatement* statement = Parse("SELECT x FROM (SELECT y FROM v JOIN w ON v.i = w.i) q");
    // The first source of the inner join gets an ON condition.
    auto* inner = static_cast<TSQLFromQuery*>(
            static_cast<TSQLSubQuerySelectExpression*>(statement->GetItems(0))->FromClause->GetItems(0));
    auto* innerFrom = static_cast<TSQLSubQuerySelectExpression*>(inner->SubQuery->GetItems(0))->FromClause;
    TSQLFromSource* first = innerFrom->GetItems(0);
    first->JoinCondition = innerFrom->GetItems(1)->JoinCondition;
    // The condition is moved, not shared: the second source loses it, so the tree holds it once.
    innerFrom->GetItems(1)->JoinCondition = nullptr;
    try {
        // The model refuses the tree, and the checks that follow show the loaded two-member
        // statement untouched.
        Builder->Query->LoadFromAST(statement);
        ADD_FAILURE() << "no refusal";
    } catch (const Exception& e) {
        EXPECT_NE(e.Message().find("Can't bind join expression"), std::string::npos) << e.Message();
    }
    EXPECT_EQ(Generated(), before);
    EXPECT_EQ(Builder->Query->UnionSubQueries.size(), 2u);
}

// A fresh builder has the main query as its only sub-query and as the current one, holding one
// member that is shown; its tab caption is "Main".
TEST_F(QueryModelTest, TheMainQueryStartsWithOneEmptySelect) {
    TvnQuery* query = Builder->Query;
    EXPECT_EQ(Builder->CurrentSubQuery, query);
    ASSERT_EQ(Builder->GetSubQueriesCount(), 1);
    EXPECT_EQ(Builder->GetSubQueries(0), query);
    ASSERT_EQ(query->GetCount(), 1);
    EXPECT_EQ(query->ActiveUnionSubQuery, query->FirstSelect());
    std::string caption;
    Builder->GetTabHeaderText(query, caption);
    EXPECT_EQ(caption, "Main");
}

}  // namespace
