// The rows of the select list: one empty row always ends the list, rows are
// added, moved and emptied, the columns of datasources are found and
// removed, and a row's menu removes it or inserts an empty row before it.
#include <gtest/gtest.h>

#include <functional>

#include "SelectListFixture.h"
#include "ast/Statements.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "platform/ui/Menus.h"

namespace {

// The rows as their expression texts, "" for an empty row.
std::vector<std::string> Rows(TvnSelectList* List) {
    // Each row is given by its expression text, so an empty row shows as "".
    std::vector<std::string> rows;
    for (TvnSelectItem* item : List->Items) rows.push_back(item->GetExpression());
    return rows;
}

using Texts = std::vector<std::string>;

TEST_F(SelectListTest, ANewListHasOneEmptyRowAndNoClauses) {
    // A new list already holds one empty row and builds none of its clauses.
    EXPECT_EQ(Rows(List), Texts{""});
    EXPECT_EQ(SelectListText(), "");
    EXPECT_EQ(List->GetConditionTree({gtWhere}), nullptr);
    EXPECT_EQ(List->GetConditionTree({gtGroupBy, gtHaving, gtAggregateStar, gtAggregate}), nullptr);
    EXPECT_EQ(List->GetGroupByTree(), nullptr);
    EXPECT_EQ(List->GetOrderByClause(), nullptr);
}

TEST_F(SelectListTest, OnlyTrailingEmptyRowsCollapseToOne) {
    Row("a");
    Row("b");
    Row("c");
    EXPECT_EQ(Rows(List), (Texts{"a", "b", "c", ""}));
    // An emptied row in the middle stays in place as an empty row.
    List->GetItems(1)->SetExpression("");
    EXPECT_EQ(Rows(List), (Texts{"a", "", "c", ""}));
    // Emptying the row before the trailing empty one leaves two empty rows at the end, and they
    // collapse into one.
    List->GetItems(2)->SetExpression("");
    EXPECT_EQ(Rows(List), (Texts{"a", ""}));
    // An empty row inserted at the front is not trailing, so it stays.
    List->InsertEmptyRow(0);
    EXPECT_EQ(Rows(List), (Texts{"", "a", ""}));
    List->Clear();
    EXPECT_EQ(Rows(List), (Texts{""}));
}

TEST_F(SelectListTest, EveryEditReachesTheRootAsOneNotice) {
    TvnSelectItem* a = Row("a");
    // Each edit, including ones that touch several rows such as loading a condition, must reach
    // the root as exactly one notice.
    const std::vector<std::pair<const char*, std::function<void()>>> edits = {
            {"expression", [&] { a->SetExpression("a + 1"); }},
            {"output", [&] { a->SetSelect(true); }},
            {"alias", [&] { a->SetAlias("x"); }},
            {"sort type", [&] { a->SetSortTypeName("d"); }},
            {"sort order", [&] { a->SetSortOrderName(""); }},
            {"grouping", [&] { a->SetGroupByTypeName("Sum"); }},
            {"criterion", [&] { a->SetCondition(1, "> 2"); }},
            {"new row", [&] { Row("b"); }},
            {"emptied row", [&] { List->GetItems(1)->SetExpression(""); }},
            {"inserted row", [&] { List->InsertEmptyRow(0); }},
            {"removed row", [&] { List->GetItems(0)->Free(); }},
            {"loaded condition", [&] { LoadCondition("c = 1 OR d = 2 AND a > 1"); }},
    };
    for (const auto& [name, edit] : edits) {
        const int notices = Root->Notices;
        edit();
        EXPECT_EQ(Root->Notices, notices + 1) << name;
        // The list must not be left in an update after any edit.
        EXPECT_FALSE(List->GetIsUpdating()) << name;
    }
}

TEST_F(SelectListTest, MovingRowsChangesTheOrderOfTheOutput) {
    for (const char* text : {"a", "b", "c"}) Row(text)->SetSelect(true);
    // Moving index 0 to index 2 puts "a" after "b" and "c" in the output.
    List->Move(0, 2);
    EXPECT_EQ(SelectListText(), "b, c, a");
    // An index out of range raises EListError, both when moving and when reading.
    EXPECT_THROW(List->Move(0, 9), EListError);
    EXPECT_THROW(List->GetItems(-1), EListError);
}

TEST_F(SelectListTest, AddedExpressionsFillTheTrailingRow) {
    // The first expression fills the trailing empty row, so the returned row is item 0.
    TvnSelectItem* first = List->AddExpression("a");
    EXPECT_EQ(first, List->GetItems(0));
    List->AddExpression("b");
    List->InsertExpression(1, "c");
    EXPECT_EQ(Rows(List), (Texts{"a", "c", "b", ""}));
    // A failed text adds no row.
    EXPECT_THROW(List->AddExpression("b +"), Exception);
    EXPECT_EQ(Rows(List), (Texts{"a", "c", "b", ""}));
}

TEST_F(SelectListTest, RowMenuRemovesARowOrInsertsAnEmptyOne) {
    Row("a");
    TvnSelectItem* b = Row("b");
    // The trailing empty row has no menu.
    EXPECT_EQ(List->GetItems(List->GetCount() - 1)->GetPopupMenu(), nullptr);
    TPopupMenu* menu = b->GetPopupMenu();
    ASSERT_NE(menu, nullptr);
    TMenuItem* items = menu->Items();
    ASSERT_GE(items->Count(), 2);
    EXPECT_EQ(items->Items(0)->Caption(), "Remove Row");
    EXPECT_EQ(items->Items(1)->Caption(), "Insert Empty Row");
    // Insert Empty Row puts an empty row before "b".
    items->Items(1)->Click();
    EXPECT_EQ(Rows(List), (Texts{"a", "", "b", ""}));

    // Removing "b" leaves the inserted empty row at the end, where it joins the trailing one.
    menu = b->GetPopupMenu();
    menu->Items()->Items(0)->Click();
    EXPECT_EQ(Rows(List), (Texts{"a", ""}));
}

TEST_F(SelectListTest, RemovingARowTakesItOutOfTheOrdering) {
    TvnSelectItem* a = Row("a");
    TvnSelectItem* b = Row("b");
    a->SetSortTypeName("a");
    b->SetSortTypeName("d");
    // Freeing a row also removes it from SortList, so ORDER BY keeps only b.
    a->Free();
    EXPECT_EQ(List->SortList, std::vector<TvnSelectItem*>{b});
    EXPECT_EQ(OrderBy(), "b DESC");
}

class SelectListColumnsTest : public SelectListTest {
protected:
    void SetUp() override {
        SelectListTest::SetUp();
        // The FROM clause is parsed, handed to the from clause and cleared from the statement
        // before the statement is freed; "orders" gets alias "o".
        TSQLSelectStatement* statement = Provider->ParseSelect("SELECT * FROM orders o, customers");
        auto* select = static_cast<TSQLSubQuerySelectExpression*>(statement->GetItems(0));
        Clause = TvnFromClause::Create(Root);
        Clause->LoadFromAST(select->FromClause);
        select->FromClause = nullptr;
        FreeNode(statement);
        Orders = static_cast<TvnDatasource*>(Clause->GetItems(0));
        Customers = static_cast<TvnDatasource*>(Clause->GetItems(1));
    }

    // Binds the names of Item's expression to the two datasources.
    void Bind(TvnSelectItem* Item) {
        // The datasources are collected bottom-up to make one scope level, the names in the
        // expression are bound to them, and the row then works out its column and datasource.
        std::vector<TSQLFromSource*> sources;
        Clause->GetDatasourcesBottomUp(sources);
        TSQLFromSourceScope scope;
        scope.OpenLevel(sources);
        Item->ExpressionNode->FixupObjects(scope);
        Item->CalcColumnAndDatasource();
    }

    TvnFromClause* Clause = nullptr;
    TvnDatasource* Orders = nullptr;
    TvnDatasource* Customers = nullptr;
};

TEST_F(SelectListColumnsTest, FieldsOfDatasourcesAreOutputColumns) {
    // A field row is output at once; an empty name means all columns, printed as "customers.*".
    TvnSelectItem* id = List->AddField(Orders, "id");
    TvnSelectItem* all = List->AddField(Customers, "");
    EXPECT_TRUE(id->Select);
    EXPECT_EQ(id->FieldName, "ID");
    EXPECT_EQ(id->FieldSource, Orders->FromSource);
    EXPECT_EQ(all->FieldSource, Customers->FromSource);
    EXPECT_EQ(SelectListText(), "o.id, customers.*");
    EXPECT_EQ(List->FindField(Orders, "ID"), id);
    EXPECT_EQ(List->FindField(Customers, ""), all);
    // Customers holds only the "*" row, so looking up its "id" finds nothing.
    EXPECT_EQ(List->FindField(Customers, "id"), nullptr);
    TvnSelectItem* inserted = List->InsertField(0, Customers, "name");
    EXPECT_EQ(SelectListText(), "customers.name, o.id, customers.*");
    EXPECT_EQ(List->GetItems(0), inserted);
}

TEST_F(SelectListColumnsTest, UncheckingAFieldEmptiesItsRowsWithoutAlias) {
    List->AddField(Orders, "id");
    List->AddField(Orders, "total");
    // This row gets an alias, so removing the field below only stops it from being output.
    List->AddField(Orders, "id")->SetAlias("key");
    List->AddField(Orders, "id");
    List->AddField(Customers, "name");
    // The "o.id" rows without an alias are emptied and the aliased one is kept but not output.
    List->RemoveFields(Orders, "id");
    // The emptied rows gather after the last filled one, where the settled
    // list keeps one of them.
    EXPECT_EQ(Rows(List), (Texts{"o.total", "o.id", "customers.name", ""}));
    EXPECT_FALSE(List->GetItems(1)->Select);
    EXPECT_EQ(List->GetItems(1)->GetAlias(), "key");
    EXPECT_EQ(SelectListText(), "o.total, customers.name");
}

TEST_F(SelectListColumnsTest, RemovingADatasourceFreesTheRowsThatOnlyItUses) {
    List->AddField(Orders, "id");
    // This row is bound to both datasources, "customers.name" only to Customers, the constant to
    // none, and the last row is all columns of Orders.
    TvnSelectItem* mixed = Row("o.total + customers.bonus");
    Bind(mixed);
    mixed->SetCondition(0, "> 100");
    Bind(Row("customers.name"));
    TvnSelectItem* constant = Row("1");
    List->AddField(Orders, "");

    // Only rows that use Orders alone are removed: "o.id" and "o.*"; the mixed row keeps its
    // criterion and the constant is kept.
    List->NotifyDatasourceDestroying(Orders);
    EXPECT_EQ(Rows(List), (Texts{"o.total+customers.bonus", "customers.name", "1", ""}));
    EXPECT_EQ(mixed->GetCondition(0), ">100");
    EXPECT_EQ(constant->GetExpression(), "1");
}

}  // namespace
