// Loading a parsed SELECT into the rows: the select list, WHERE and HAVING
// criteria, GROUP BY and ORDER BY go to rows, and the clauses built from the
// rows mean what the loaded ones meant.
#include <gtest/gtest.h>

#include "SelectListFixture.h"
#include "ast/Statements.h"

namespace {

// The rows as "expression|output|kind|cells", the trailing empty row left out.
std::vector<std::string> LoadedRows(TvnSelectList* List) {
    std::vector<std::string> rows;
    for (TvnSelectItem* item : List->Items) {
        if (!item->ExpressionNode) continue;
        std::string row = item->GetExpression() + (item->Select ? "|out|" : "|-|") + item->GetGroupByTypeName();
        for (int k = 0; k < item->GetConditionsCount(); ++k) row += "|" + item->GetCondition(k);
        rows.push_back(row);
    }
    return rows;
}

using Texts = std::vector<std::string>;

TEST_F(SelectListTest, WhereConditionsRegenerateWithTheSameMeaning) {
    struct Case {
        const char* Loaded;
        const char* Regenerated;  // what the criteria grid writes back
    };
    const Case cases[] = {
            {"a = 1", "a = 1"},
            {"a = 1 AND b = 2", "a = 1 AND b = 2"},
            {"a = 1 AND a < 9", "a = 1 AND a < 9"},
            {"a = 1 AND b = 2 OR c = 3 AND a = 4", "a = 1 AND b = 2 OR a = 4 AND c = 3"},
            {"a IS NULL OR a BETWEEN 1 AND 2", "a IS NULL OR a BETWEEN 1 AND 2"},
            {"(a = 1 OR b = 2) AND c = 3", "(a = 1 OR b = 2) AND c = 3"},
            {"(a = 1 OR a = 2) AND (b = 1 OR b = 2)", "(a = 1 OR a = 2) AND (b = 1 OR b = 2)"},
            {"(a = 1)", "(a = 1)"},
            {"b > a AND a > 1", "b > a AND a > 1"},
            // Double negation and De Morgan: an OR made inside an AND keeps its brackets.
            {"NOT (a = 1 AND b = 2) AND a > 0", "(NOT a = 1 OR NOT b = 2) AND a > 0"},
            {"a > 0 AND NOT (a = 1 AND b = 2)", "a > 0 AND (NOT a = 1 OR NOT b = 2)"},
            {"NOT (a = 1 OR b = 2)", "NOT a = 1 AND NOT b = 2"},
            {"NOT NOT a = 1", "a = 1"},
            // Predicates without a left operand are kept whole.
            {"EXISTS (SELECT 1 FROM t)", "EXISTS (SELECT 1 FROM t)"},
            {"NOT EXISTS (SELECT 1 FROM t)", "NOT EXISTS (SELECT 1 FROM t)"},
            {"NOT EXISTS (SELECT 1 FROM t) AND a = 1", "NOT EXISTS (SELECT 1 FROM t) AND a = 1"},
            {"a = 1 OR EXISTS (SELECT 1 FROM t)", "a = 1 OR EXISTS (SELECT 1 FROM t)"},
            {"a = 1 AND EXISTS (SELECT 1 FROM t) OR NOT EXISTS (SELECT 2 FROM u)",
             "a = 1 AND EXISTS (SELECT 1 FROM t) OR NOT EXISTS (SELECT 2 FROM u)"},
    };
    for (const Case& c : cases) {
        List->Clear();
        LoadCondition(c.Loaded);
        const std::string generated = Where();
        EXPECT_EQ(generated, Condition(c.Regenerated)) << c.Loaded;
        EXPECT_EQ(Having(), "") << c.Loaded;
        // Loading what was generated generates it again.
        List->Clear();
        LoadCondition(generated);
        EXPECT_EQ(Where(), generated) << c.Loaded;
    }
}

TEST_F(SelectListTest, HavingConditionsRegenerateWithTheSameMeaning) {
    LoadSelect("SELECT a, COUNT(*) FROM t GROUP BY a HAVING COUNT(*) > 1 AND SUM(x) < 5 OR a = 2");
    EXPECT_EQ(Having(), Condition("COUNT(*) > 1 AND SUM(x) < 5 OR a = 2"));
    EXPECT_EQ(Where(), "");
    EXPECT_EQ(GroupBy(), "GROUP BY a");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|GroupBy||=2", "*|out|Count|>1", "x|-|Sum|<5"}));
}

TEST_F(SelectListTest, TheReturnedFlagTellsWhoFreesTheCondition) {
    struct Case {
        const char* Condition;
        bool CallerFrees;
    };
    const Case cases[] = {
            {"a = 1", false},           // the row keeps it
            {"a = 1 AND b = 2", true},  // an emptied AND is left over
            {"a = 1 OR b = 2 AND c = 3", true},
            {"NOT NOT a = 1", false},          // reshaped: already freed
            {"NOT (a = 1 AND b = 2)", false},  // reshaped into a new OR, freed by the list
            {"(a = 1 OR b = 2)", false},       // brackets around the whole: dropped while reshaping
    };
    for (const Case& c : cases) {
        List->Clear();
        TSQLExpressionItem* condition = Provider->ParseLogicalExpression(c.Condition, nullptr, true);
        const bool callerFrees = List->LoadConditionFromAST(condition, gtWhere);
        EXPECT_EQ(callerFrees, c.CallerFrees) << c.Condition;
        if (callerFrees) FreeNode(condition);
    }
}

TEST_F(SelectListTest, AConditionOnAnOutputColumnGoesIntoItsRow) {
    LoadSelect("SELECT a, b FROM t WHERE a > 1 AND c < 2");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|Where|>1", "b|out|Expression", "c|-|Where|<2"}));
    EXPECT_EQ(SelectListText(), "a, b");
    EXPECT_EQ(Where(), Condition("a > 1 AND c < 2"));
    EXPECT_EQ(List->Items.size(), 4u);
}

TEST_F(SelectListTest, APredicateWithoutLeftOperandIsItsOwnRowAndCriterion) {
    LoadSelect("SELECT a FROM t WHERE EXISTS (SELECT 1 FROM u) AND a = 1");
    const std::string exists = Condition("EXISTS (SELECT 1 FROM u)");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|Where|=1", exists + "|-|Where|" + exists}));
    EXPECT_FALSE(List->GetItems(1)->IsCanSelect());
    EXPECT_EQ(Where(), Condition("a = 1 AND EXISTS (SELECT 1 FROM u)"));
}

TEST_F(SelectListTest, GroupByMarksOutputColumnsOrAddsRows) {
    LoadSelect("SELECT a, COUNT(*) FROM t GROUP BY a, b");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|GroupBy", "*|out|Count", "b|-|GroupBy"}));
    EXPECT_EQ(GroupBy(), "GROUP BY a, b");
    EXPECT_EQ(SelectListText(), "a, COUNT(*)");
}

// No database groups on an aggregate, but the text says so: the entry gets a
// row of its own instead of vanishing into the output row of that aggregate.
TEST_F(SelectListTest, AnAggregateInGroupByKeepsItsEntry) {
    LoadSelect("SELECT COUNT(*), SUM(a) FROM t GROUP BY COUNT(*), SUM(a)");
    EXPECT_EQ(LoadedRows(List), (Texts{"*|out|Count", "a|out|Sum", "COUNT(*)|-|GroupBy", "SUM(a)|-|GroupBy"}));
    EXPECT_EQ(GroupBy(), "GROUP BY COUNT(*), SUM(a)");
}

TEST_F(SelectListTest, ARowWithWhereCriteriaIsNotAGroupByRow) {
    LoadSelect("SELECT a FROM t WHERE a > 0 GROUP BY a");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|Where|>0", "a|-|GroupBy"}));
    EXPECT_EQ(Where(), Condition("a > 0"));
    EXPECT_EQ(GroupBy(), "GROUP BY a");
}

TEST_F(SelectListTest, TheSelectListLoadsRowByRow) {
    const char* statement = "SELECT a, b AS x, t.*, *, a + 1 y, (SELECT 1 FROM u) FROM t";
    TSQLSelectStatement* parsed = Provider->ParseSelect(statement);
    const std::string expected =
            static_cast<TSQLSubQuerySelectExpression*>(parsed->GetItems(0))->SelectItems->GetSimpleSQL();
    FreeNode(parsed);
    LoadSelect(statement);
    EXPECT_EQ(SelectListText(), expected);
    EXPECT_EQ(List->GetCount(), 7);
    EXPECT_EQ(List->GetItems(1)->GetAlias(), "x");
    EXPECT_EQ(List->SelectItemsNode->GetCount(), 0);
}

TEST_F(SelectListTest, OrderByEntriesSortTheirRows) {
    LoadSelect("SELECT a, b FROM t ORDER BY b DESC, c, a");
    EXPECT_EQ(OrderBy(), "b DESC, c, a");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|Expression", "b|out|Expression", "c|-|Expression"}));
    EXPECT_EQ(List->GetItems(2)->GetSortOrderName(), "2");
}

TEST_F(SelectListTest, TheSameExpressionAgainInOrderByGetsARowOfItsOwn) {
    // Each entry keeps its direction, so the text reads back as written.
    LoadSelect("SELECT a, b FROM t ORDER BY a, b DESC, a DESC");
    EXPECT_EQ(LoadedRows(List), (Texts{"a|out|Expression", "b|out|Expression", "a|-|Expression"}));
    EXPECT_EQ(List->SortList, (std::vector<TvnSelectItem*>{List->GetItems(0), List->GetItems(1), List->GetItems(2)}));
    EXPECT_EQ(List->GetItems(0)->SortType, stAsc);
    EXPECT_EQ(List->GetItems(2)->SortType, stDesc);
    EXPECT_EQ(OrderBy(), "a, b DESC, a DESC");
}

}  // namespace
