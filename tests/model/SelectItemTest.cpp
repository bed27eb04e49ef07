// One row of the select list: the texts of its grid cells turn into tree
// pieces and back, and the settings of the row stay consistent.
#include <gtest/gtest.h>

#include "SelectListFixture.h"
#include "ast/Statements.h"
#include "platform/core/StringList.h"

namespace {

TEST_F(SelectListTest, SortTypeCellAcceptsAnyPrefixOfAName) {
    struct Case {
        const char* Text;
        TvnQueryBuilderItemSortType Expected;
    };
    // The cases run in order on one row that starts as Descending; text that matches no name keeps
    // the previous type, so "x" stays Descending and later stays None, and "Ascendingly" is longer
    // than the name, not a prefix of it.
    const Case cases[] = {
            {"a", stAsc},  {"asc", stAsc},   {"Ascending", stAsc}, {" ASCENDING ", stAsc},
            {"d", stDesc}, {"DESC", stDesc}, {"x", stDesc},        {"Ascendingly", stDesc},
            {"", stNone},  {"x", stNone},    {"desc", stDesc},
    };
    TvnSelectItem* item = Row("a");
    item->SetSortType(stDesc);
    for (const Case& c : cases) {
        item->SetSortTypeName(c.Text);
        EXPECT_EQ(item->SortType, c.Expected) << '"' << c.Text << '"';
        // The shown name always comes from the name table for the resulting type, whatever text
        // was typed.
        EXPECT_EQ(item->GetSortTypeName(), SortTypeNames[c.Expected]);
    }
}

TEST_F(SelectListTest, SortPositionsAreClampedToTheSortList) {
    TvnSelectItem* a = Row("a");
    TvnSelectItem* b = Row("b");
    TvnSelectItem* c = Row("c");
    // Making rows ascending appends them to SortList in the order they were set.
    for (TvnSelectItem* item : {a, b, c}) item->SetSortTypeName("Ascending");
    ASSERT_EQ(List->SortList, (std::vector<TvnSelectItem*>{a, b, c}));

    // Positions are one-based and clamped: "0" becomes the first place, "99" the last and "-3" the
    // first again.
    c->SetSortOrderName("0");
    EXPECT_EQ(List->SortList, (std::vector<TvnSelectItem*>{c, a, b}));
    a->SetSortOrderName("99");
    EXPECT_EQ(List->SortList, (std::vector<TvnSelectItem*>{c, b, a}));
    a->SetSortOrderName("-3");
    EXPECT_EQ(List->SortList, (std::vector<TvnSelectItem*>{a, c, b}));
    // After the moves SortList is {a, c, b}, so b at index 2 shows as "3".
    EXPECT_EQ(b->GetSortOrderName(), "3");
    EXPECT_EQ(OrderBy(), "a, c, b");

    // A position given to an unsorted row makes it ascending first.
    TvnSelectItem* d = Row("d");
    // A position given to an unsorted row also sets it ascending, so d goes to the front.
    d->SetSortOrderName("1");
    EXPECT_EQ(d->SortType, stAsc);
    EXPECT_EQ(List->SortList.front(), d);
    // An empty position takes the row out of the ordering.
    d->SetSortOrderName("");
    EXPECT_EQ(d->SortType, stNone);
    // An empty position clears both the type and the place; -1 means no place.
    EXPECT_EQ(d->GetSortOrder(), -1);
    EXPECT_EQ(d->GetSortOrderName(), "");
}

TEST_F(SelectListTest, OnlyValuesCanBeSortedAliasedOrOutput) {
    TvnSelectItem* condition = Row("a IS NULL");
    // A condition row ignores a sort type and an alias silently, but refusing output raises an
    // exception.
    condition->SetSortTypeName("Ascending");
    EXPECT_EQ(condition->SortType, stNone);
    condition->SetAlias("x");
    EXPECT_EQ(condition->GetAlias(), "");
    try {
        condition->SetSelect(true);
        FAIL() << "a condition was output";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "Can't select this expression");
    }
    // After the refusal nothing is output and neither the row nor the list is left in an update.
    EXPECT_FALSE(condition->Select);
    EXPECT_FALSE(condition->GetIsUpdating());
    EXPECT_FALSE(List->GetIsUpdating());

    TvnSelectItem* all = Row("*");
    // "*" can be output but neither sorted nor aliased.
    EXPECT_TRUE(all->IsCanSelect());
    EXPECT_FALSE(all->IsCanSort());
    EXPECT_FALSE(all->IsSupportsAlias());
    all->SetSelect(true);
    EXPECT_EQ(SelectListText(), "*");
}

TEST_F(SelectListTest, SettingACellToItsOwnTextChangesNothing) {
    TvnSelectItem* item = Row("price");
    item->SetAlias("p");
    item->SetSortTypeName("Descending");
    item->SetGroupByTypeName("Sum");
    item->SetCondition(0, "> 100 OR < 10");
    // Cell 2 is set while cell 1 stays empty, so the rewrite loop also covers an empty cell
    // between filled ones.
    item->SetCondition(2, "5");
    TvnSelectItem* other = Row("qty");
    other->SetSortTypeName("a");
    other->SetGroupByTypeName("Group By");

    for (TvnSelectItem* row : {item, other}) {
        const int notices = Root->Notices;
        const std::string where = Where(), having = Having(), order = OrderBy(), group = GroupBy();
        const std::string expression = row->GetExpression();
        row->SetExpression(row->GetExpression());
        row->SetAlias(row->GetAlias());
        row->SetSortTypeName(row->GetSortTypeName());
        row->SetSortOrderName(row->GetSortOrderName());
        row->SetGroupByTypeName(row->GetGroupByTypeName());
        // The loop runs one past the last cell, and writing "" there must not add a cell.
        for (int k = 0; k < row->GetConditionsCount() + 1; ++k) row->SetCondition(k, row->GetCondition(k));
        // Writing back a cell's own text sends no notice and leaves every clause as it was.
        EXPECT_EQ(Root->Notices, notices) << expression;
        EXPECT_EQ(row->GetExpression(), expression);
        EXPECT_EQ(Where(), where);
        EXPECT_EQ(Having(), having);
        EXPECT_EQ(OrderBy(), order);
        EXPECT_EQ(GroupBy(), group);
    }
    EXPECT_EQ(item->GetGroupByTypeName(), "Sum");
    // The typed "Group By" is read back as "GroupBy", and writing that back still keeps the kind.
    EXPECT_EQ(other->GetGroupByTypeName(), "GroupBy");
}

TEST_F(SelectListTest, AnExpressionTypoLeavesTheRowAsItIs) {
    TvnSelectItem* item = Row("price");
    item->SetSelect(true);
    item->SetAlias("p");
    item->SetSortTypeName("Descending");
    item->SetCondition(0, "> 5");
    const int notices = Root->Notices;

    TStringList errors;
    // Parsing the typo directly gives the single message the setter must pass on unchanged.
    ASSERT_EQ(Provider->ParseSelectItem("price +", &errors), nullptr);
    ASSERT_EQ(errors.Count(), 1);
    try {
        item->SetExpression("price +");
        FAIL() << "the typo was accepted";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), errors.Get(0));
    }
    EXPECT_EQ(item->GetExpression(), "price");
    EXPECT_EQ(item->GetAlias(), "p");
    EXPECT_TRUE(item->Select);
    EXPECT_EQ(item->SortType, stDesc);
    EXPECT_EQ(item->GetCondition(0), ">5");
    // The row stays a WHERE row because of the criterion set above, not because of its expression.
    EXPECT_EQ(item->GroupByType, gtWhere);
    EXPECT_EQ(Root->Notices, notices);
    EXPECT_FALSE(item->GetIsUpdating());
}

TEST_F(SelectListTest, AnExpressionNeedsASyntaxProvider) {
    TvnSelectItem* item = List->GetItems(0);
    // With no provider the text cannot be parsed, so the setter throws and the empty row keeps no
    // expression.
    Builder->SetSyntaxProvider(nullptr);
    try {
        item->SetExpression("a");
        FAIL() << "no exception";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "No syntax provider specified!");
    }
    EXPECT_EQ(item->ExpressionNode, nullptr);
}

TEST_F(SelectListTest, TheExpressionCellTakesSelectItemsAndConditions) {
    struct Case {
        const char* Text;
        const char* Shown;
    };
    // The printer's spacing shows in the cell; an alias typed into the cell is dropped, and "a =
    // 1" is read as a comparison.
    const Case cases[] = {
            {"a + 1", "a+1"},
            {"t.*", "t.*"},
            {"a AS b", "a"},   // an alias typed here is dropped
            {"a = 1", "a=1"},  // a comparison, not "alias = expression"
            {"a = 1 OR b = 2", "a=1 Or b=2"},
            {"  x  ", "x"},
    };
    for (const Case& c : cases) {
        TvnSelectItem* item = Row(c.Text);
        EXPECT_EQ(item->GetExpression(), c.Shown) << c.Text;
        EXPECT_EQ(item->GetAlias(), "") << c.Text;
    }
}

TEST_F(SelectListTest, EmptyingTheExpressionEmptiesTheRow) {
    TvnSelectItem* item = Row("a");
    // A second row keeps "a" from being the last filled row; otherwise emptying it would collapse
    // it into the trailing empty row.
    Row("b");
    item->SetSelect(true);
    item->SetAlias("x");
    item->SetSortTypeName("a");
    item->SetCondition(0, "1");
    // Emptying the expression resets output, alias, sort, criteria and kind together.
    item->SetExpression("");
    EXPECT_EQ(item->ExpressionNode, nullptr);
    EXPECT_EQ(item->AliasNode, nullptr);
    EXPECT_FALSE(item->Select);
    EXPECT_EQ(item->SortType, stNone);
    EXPECT_TRUE(List->SortList.empty());
    EXPECT_EQ(item->GetConditionsCount(), 0);
    EXPECT_EQ(item->GroupByType, gtExpression);
}

TEST_F(SelectListTest, ReplacingAColumnByAnExpressionOfItForgetsTheField) {
    TvnSelectItem* item = Row("amount");
    // A bare column name fills FieldName, in upper case.
    EXPECT_EQ(item->FieldName, "AMOUNT");
    item->SetExpression("(amount)");
    // Brackets around the column keep the field, while a real expression of it clears both the
    // name and the source.
    EXPECT_EQ(item->FieldName, "AMOUNT");
    item->SetExpression("amount * 2");
    EXPECT_EQ(item->FieldName, "");
    EXPECT_EQ(item->FieldSource, nullptr);
}

TEST_F(SelectListTest, TurningAnExpressionIntoAllColumnsDropsItsCriteria) {
    TvnSelectItem* item = Row("a");
    item->SetCondition(0, "> 1");
    // Replacing one column with another keeps the criteria.
    item->SetExpression("b");
    EXPECT_EQ(item->GetCondition(0), ">1");
    // "*" cannot take criteria, so its cells are dropped and later writes are ignored.
    item->SetExpression("*");
    EXPECT_EQ(item->GetConditionsCount(), 0);
    item->SetCondition(0, "> 1");
    EXPECT_EQ(item->GetConditionsCount(), 0);
}

TEST_F(SelectListTest, WritingBackARow) {
    TvnSelectItem* item = Row("a + b");
    item->SetSelect(true);
    item->SetAlias("total");
    item->SetSortTypeName("Descending");
    // The printer drops spaces, giving "a+b", and the alias appears in the select item.
    EXPECT_EQ(Printed(item->GetASTTree()), "a+b AS total");
    // The ORDER BY item writes the expression rather than the alias.
    EXPECT_EQ(Printed(item->GetOrderByItem()), "a+b DESC");
    // The trailing empty row writes nothing.
    EXPECT_EQ(Printed(List->GetItems(List->GetCount() - 1)->GetASTTree()), "");
}

}  // namespace
