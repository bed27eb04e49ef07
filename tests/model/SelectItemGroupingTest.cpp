// The grouping cell of a row: the kinds of rows, and the aggregate function
// that choosing a function name wraps around the row's expression.
#include <gtest/gtest.h>

#include "SelectListFixture.h"
#include "ast/Statements.h"
#include "platform/core/StringList.h"

namespace {

struct GroupingCase {
    const char* Expression;
    std::vector<const char*> Choices;  // typed into the grouping cell in turn
    const char* Written;               // the row as a select item afterwards
    const char* ExpressionCell;
    const char* GroupingCell;
    TvnQueryBuilderGroupByType Kind;
};

TEST_F(SelectListTest, GroupingChoicesReshapeTheExpression) {
    // Choices apply in turn: case does not matter ("sum" gives "Sum"), "Group By" is shown as
    // "GroupBy", and a choice the row does not offer is ignored, as "nonsense" after "Having" or
    // "Sum" on "*".
    const GroupingCase cases[] = {
            {"x", {"sum"}, "Sum(x)", "x", "Sum", gtAggregate},
            {"x", {"Sum", "Expression"}, "x", "x", "Expression", gtExpression},
            {"x", {"Sum", "Group By"}, "x", "x", "GroupBy", gtGroupBy},
            {"x", {"Sum Distinct"}, "Sum(DISTINCT x)", "x", "Sum Distinct", gtAggregate},
            {"x", {"Sum Distinct", "Max"}, "Max(x)", "x", "Max", gtAggregate},
            {"x", {"Sum", "count distinct"}, "Count(DISTINCT x)", "x", "Count Distinct", gtAggregate},
            // Counting all rows is offered for "*" only; on a column the name counts its values.
            {"x", {"Count"}, "Count(x)", "x", "Count", gtAggregate},
            {"*", {"Count"}, "Count(*)", "*", "Count", gtAggregateStar},
            {"*", {"Count", "Expression"}, "*", "*", "Expression", gtExpression},
            // All columns cannot be summed, grouped or given criteria.
            {"*", {"Sum", "Where", "Group By"}, "*", "*", "Expression", gtExpression},
            {"*", {"Count", "Having"}, "Count(*)", "*", "Count", gtAggregateStar},
            {"x", {"Where", "Having", "nonsense"}, "x", "x", "Having", gtHaving},
            {"x", {"GroupBy"}, "x", "x", "GroupBy", gtGroupBy},
            {"a IS NULL", {"Where"}, "a IS NULL", "a IS NULL", "Where", gtWhere},
    };
    for (const GroupingCase& c : cases) {
        TvnSelectItem* item = Row(c.Expression);
        // Only the last accepted choice decides the final kind, so earlier choices test how one
        // kind replaces another.
        for (const char* choice : c.Choices) item->SetGroupByTypeName(choice);
        // The written item shows the aggregate wrapped around the expression, while the expression
        // cell below keeps only its argument.
        EXPECT_EQ(Printed(item->GetASTTree()), c.Written) << c.Expression << " / " << c.Choices.back();
        EXPECT_EQ(item->GetExpression(), c.ExpressionCell) << c.Expression << " / " << c.Choices.back();
        EXPECT_EQ(item->GetGroupByTypeName(), c.GroupingCell) << c.Expression << " / " << c.Choices.back();
        EXPECT_EQ(item->GroupByType, c.Kind) << c.Expression << " / " << c.Choices.back();
        // Each row is freed so the next case starts from the same list.
        item->Free();
    }
}

TEST_F(SelectListTest, TypingIntoTheExpressionCellOfAnAggregateRowChangesItsArgument) {
    TvnSelectItem* item = Row("price");
    item->SetGroupByTypeName("Avg");
    // On an aggregate row the expression cell is the argument, so new text replaces what Avg wraps
    // and keeps the function.
    item->SetExpression("price * qty");
    EXPECT_EQ(Printed(item->GetASTTree()), "Avg(price*qty)");
    EXPECT_EQ(item->GetGroupByTypeName(), "Avg");

    // A star row given a column becomes a plain column row.
    TvnSelectItem* star = Row("*");
    star->SetGroupByTypeName("Count");
    // Count(*) exists only for "*", so giving the row a column drops the aggregate and makes the
    // row an expression row.
    star->SetExpression("id");
    EXPECT_EQ(Printed(star->GetASTTree()), "id");
    EXPECT_EQ(star->GroupByType, gtExpression);
}

TEST_F(SelectListTest, GroupingChoicesOfferedPerRow) {
    // The offered names are copied from the string list into a vector so whole lists can be
    // compared.
    auto choices = [](TvnSelectItem* Item) {
        TStringList list;
        Item->GetGroupByNames(&list);
        std::vector<std::string> names;
        for (int i = 0; i < list.Count(); ++i) names.push_back(list.Get(i));
        return names;
    };
    using Names = std::vector<std::string>;
    // A plain column gets the three row kinds plus Group By and the five functions, each also with
    // Distinct, 14 names in all.
    EXPECT_EQ(choices(Row("x")),
              (Names{"Expression", "Where", "Group By", "Having", "Avg", "Avg Distinct", "Count", "Count Distinct",
                     "Max", "Max Distinct", "Min", "Min Distinct", "Sum", "Sum Distinct"}));
    // "*" offers Count only, and the list stays the same after Count has been chosen.
    EXPECT_EQ(choices(Row("*")), (Names{"Expression", "Count"}));
    TvnSelectItem* counted = Row("*");
    counted->SetGroupByTypeName("Count");
    EXPECT_EQ(choices(counted), (Names{"Expression", "Count"}));
    // A condition row can only be an expression, a WHERE row or a HAVING row.
    EXPECT_EQ(choices(Row("a IS NULL")), (Names{"Expression", "Where", "Having"}));
    // The trailing empty row offers no choices.
    EXPECT_TRUE(choices(List->GetItems(List->GetCount() - 1)).empty());
}

TEST_F(SelectListTest, LoadedAggregatesShowTheirArgumentAndFunction) {
    LoadSelect("SELECT SUM(DISTINCT price), count(*) FROM t");
    TvnSelectItem* sum = List->GetItems(0);
    // Loading splits SUM(DISTINCT price) into the argument "price" and the choice "Sum Distinct".
    EXPECT_EQ(sum->GroupByType, gtAggregate);
    EXPECT_EQ(sum->GetExpression(), "price");
    EXPECT_EQ(sum->GetGroupByTypeName(), "Sum Distinct");
    TvnSelectItem* count = List->GetItems(1);
    // count(*) loads as a star aggregate whose expression cell shows "*".
    EXPECT_EQ(count->GroupByType, gtAggregateStar);
    EXPECT_EQ(count->GetExpression(), "*");
    EXPECT_EQ(count->GetGroupByTypeName(), "Count");
}

}  // namespace
