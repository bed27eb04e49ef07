// Criteria cells: a condition is stored without the row's expression as its
// left operand and gets it back when WHERE and HAVING are built; combining
// cells never changes what a condition means.
#include <gtest/gtest.h>

#include "SelectListFixture.h"
#include "ast/Statements.h"
#include "platform/core/StringList.h"

namespace {

// Each case pairs a criterion written without its left operand with the same criterion written in
// full on "price"; in "> 1 AND < 9" the left operand is filled in on both sides.
TEST_F(SelectListTest, ACriterionWithOrWithoutTheRowsExpressionIsStoredLeftOpen) {
    struct Case {
        const char* LeftOpen;
        const char* WithExpression;
    };
    const Case cases[] = {
            {"> 5", "price > 5"},
            {"IS NULL", "price IS NULL"},
            {"IS NOT NULL", "price IS NOT NULL"},
            {"IN (1, 2)", "price IN (1, 2)"},
            {"BETWEEN 1 AND 9", "price BETWEEN 1 AND 9"},
            {"LIKE '1%'", "price LIKE '1%'"},
            {"> 1 AND < 9", "price > 1 AND price < 9"},
            {"= TRUE", "price = TRUE"},
    };
    for (const Case& c : cases) {
        TvnSelectItem* item = Row("price");
        item->SetCondition(0, c.LeftOpen);
        // The text the cell stores for the left-open form becomes the reference for the full form.
        const std::string stored = item->GetCondition(0);
        // Emptying the cell first means the next write starts from an empty cell rather than one
        // that already holds the same text.
        item->SetCondition(0, "");
        item->SetCondition(0, c.WithExpression);
        // Both spellings must be stored as the same left-open text, for example "price > 5" as
        // what "> 5" gave.
        EXPECT_EQ(item->GetCondition(0), stored) << c.WithExpression;
        // WHERE puts the row's expression back as the left operand, so it must match the full
        // form.
        EXPECT_EQ(Where(), Condition(c.WithExpression)) << c.WithExpression;
        // Freeing the row keeps each case's WHERE down to its own criterion.
        item->Free();
    }
}

TEST_F(SelectListTest, ANumberCriterionMeansEqualsAndMakesTheRowAWhereRow) {
    TvnSelectItem* item = Row("qty");
    ASSERT_EQ(item->GroupByType, gtExpression);
    // The spaces are trimmed and a bare value gets "=", so " 5 " is stored as "=5".
    item->SetCondition(0, " 5 ");
    EXPECT_EQ(item->GetCondition(0), "=5");
    // A criterion on an expression row turns the row into a WHERE row, which is why WHERE below is
    // not empty.
    EXPECT_EQ(item->GroupByType, gtWhere);
    EXPECT_EQ(Where(), Condition("qty = 5"));
}

TEST_F(SelectListTest, ACriteriaTypoLeavesTheCellAsItIs) {
    TvnSelectItem* item = Row("qty");
    item->SetCondition(1, "> 5");
    // The notice count is taken before the failed writes to show that a refused criterion sends no
    // notice.
    const int notices = Root->Notices;
    TStringList errors;
    // Parsing the typo directly gives the single message the setter is expected to raise
    // unchanged.
    ASSERT_EQ(Provider->ParseLogicalExpression("> (5", &errors, false), nullptr);
    ASSERT_EQ(errors.Count(), 1);
    // Cell 0 is empty, cell 1 holds a criterion and cell 3 lies past the last one; each must
    // refuse the typo.
    for (int cell : {0, 1, 3}) {
        try {
            item->SetCondition(cell, "> (5");
            FAIL() << "the typo was accepted in cell " << cell;
        } catch (const Exception& error) {
            EXPECT_EQ(error.Message(), errors.Get(0));
        }
    }
    // The count stays at 2, so the failed write to cell 3 did not add padding cells.
    EXPECT_EQ(item->GetConditionsCount(), 2);
    EXPECT_EQ(item->GetCondition(0), "");
    EXPECT_EQ(item->GetCondition(1), ">5");
    EXPECT_EQ(Root->Notices, notices);
    // The row must not be left in an update after the exception.
    EXPECT_FALSE(item->GetIsUpdating());
}

// A criterion is kept only when the row's expression can be its left
// operand: an EXISTS row is a condition of its own. Written out, such a
// criterion would be SQL that does not load again.
TEST_F(SelectListTest, ACriterionTheRowsExpressionCannotTakeIsRefused) {
    struct Case {
        const char* Expression;
        const char* Criterion;
        bool Accepted;
    };
    const Case cases[] = {
            {"EXISTS (SELECT 1 FROM t)", "= 1", false},       {"EXISTS (SELECT 1 FROM t)", "1", false},
            {"EXISTS (SELECT 1 FROM t)", "IN (1, 2)", false}, {"EXISTS (SELECT 1 FROM t)", "IS NULL", false},
            {"(SELECT MAX(t.x) FROM t)", "IN (1, 2)", true},  {"(SELECT MAX(t.x) FROM t)", "BETWEEN 1 AND 2", true},
            {"(SELECT MAX(t.x) FROM t)", "> 1", true},        {"qty", "IN (1, 2)", true},
    };
    for (const Case& c : cases) {
        TvnSelectItem* item = Row(c.Expression);
        // WHERE and the notice count are recorded before the write so a refusal can be shown to
        // change neither.
        const std::string where = Where();
        const int notices = Root->Notices;
        try {
            item->SetCondition(0, c.Criterion);
            EXPECT_TRUE(c.Accepted) << c.Expression << " " << c.Criterion << " was accepted: " << Where();
        } catch (const Exception& error) {
            EXPECT_FALSE(c.Accepted) << c.Expression << " " << c.Criterion << " was refused: " << error.Message();
            // Only the wording "cannot be applied" is checked, not the whole message.
            EXPECT_NE(error.Message().find("cannot be applied"), std::string::npos) << error.Message();
            EXPECT_EQ(item->GetConditionsCount(), 0);
            EXPECT_EQ(Where(), where);
            EXPECT_EQ(Root->Notices, notices);
        }
        item->Free();
    }
}

TEST_F(SelectListTest, CellsAreJoinedByAndInAColumnAndByOrAcrossColumns) {
    TvnSelectItem* price = Row("price");
    TvnSelectItem* qty = Row("qty");
    // An OR inside one cell is bracketed when it is joined by AND to the other row's cell in the
    // same column.
    price->SetCondition(0, "> 100 OR < 10");
    qty->SetCondition(0, "> 5");
    EXPECT_EQ(Where(), Condition("(price > 100 OR price < 10) AND qty > 5"));

    // A cell in a second column starts an OR branch of its own.
    qty->SetCondition(1, "= 0");
    EXPECT_EQ(Where(), Condition("(price > 100 OR price < 10) AND qty > 5 OR qty = 0"));

    // Trailing empty cells are dropped; a row's cells stay in their columns.
    qty->SetCondition(1, "");
    price->SetCondition(3, "= 1");
    // Writing cell 3 pads cells 1 and 2 with empty cells, giving a count of 4; the empty cells add
    // nothing to WHERE.
    EXPECT_EQ(price->GetConditionsCount(), 4);
    EXPECT_EQ(Where(), Condition("(price > 100 OR price < 10) AND qty > 5 OR price = 1"));
    price->SetCondition(3, "");
    // Emptying the last cell drops the trailing empty cells, so the count falls from 4 back to 1.
    EXPECT_EQ(price->GetConditionsCount(), 1);
}

TEST_F(SelectListTest, AddingToACellKeepsTheMeaningOfBoth) {
    struct Case {
        std::vector<const char*> Added;  // conditions on the row's expression a, in turn
        const char* Expected;
    };
    const Case cases[] = {
            {{"a = 1", "a > 0"}, "a = 1 AND a > 0"},
            {{"a = 1 OR a = 2", "a > 0"}, "(a = 1 OR a = 2) AND a > 0"},
            {{"a > 0", "a = 1 OR a = 2"}, "a > 0 AND (a = 1 OR a = 2)"},
            {{"a = 1 AND a < 9", "a = 1 OR a = 2"}, "a = 1 AND a < 9 AND (a = 1 OR a = 2)"},
            {{"(a = 1 AND a < 9)", "a > 0"}, "(a = 1 AND a < 9) AND a > 0"},
            {{"a > 0", "a < 9", "NOT a = 5"}, "a > 0 AND a < 9 AND NOT a = 5"},
    };
    for (const Case& c : cases) {
        TvnSelectItem* item = Row("a");
        // A new row is an expression row, and WHERE reads only gtWhere rows, so the kind is set
        // directly because AddCondition is given no text to infer it from.
        item->GroupByType = gtWhere;
        for (const char* condition : c.Added)
            item->AddCondition(0, Provider->ParseLogicalExpression(condition, nullptr, true));
        EXPECT_EQ(Where(), Condition(c.Expected)) << c.Expected;
        item->Free();
    }
}

TEST_F(SelectListTest, CriteriaOfExpressionRowsReachNeitherWhereNorHaving) {
    TvnSelectItem* item = Row("a");
    item->SetCondition(0, "> 1");
    // Switching the row to Expression keeps the cell's text but leaves it out of both clauses.
    item->SetGroupByTypeName("Expression");
    EXPECT_EQ(item->GetCondition(0), ">1");
    EXPECT_EQ(Where(), "");
    EXPECT_EQ(Having(), "");
    // Once the row is a Having row the same cell shows up in HAVING only.
    item->SetGroupByTypeName("Having");
    EXPECT_EQ(Having(), Condition("a > 1"));
    EXPECT_EQ(Where(), "");
}

TEST_F(SelectListTest, RowsWithoutAnExpressionTakeNoCriteria) {
    // Item 0 of a new list is its one empty row.
    TvnSelectItem* empty = List->GetItems(0);
    empty->SetCondition(0, "> 1");
    // A row with no expression refuses the criterion silently, without an exception.
    EXPECT_EQ(empty->GetConditionsCount(), 0);
    EXPECT_EQ(Where(), "");
}

}  // namespace
