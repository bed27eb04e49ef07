/*
 * Builds one select list per test, owned by a test model node under the query of a builder that
 * uses the SQL-92 syntax provider, and offers helpers that load parsed clauses into the list and
 * print the clauses it builds. Each printing helper frees the tree it is given, so the built
 * clauses can be compared as plain strings. LoadSelect hands each clause of a parsed statement to
 * the list and clears the statement's pointer to it before the statement is freed.
 */
#include "SelectListFixture.h"

#include "ast/Statements.h"
#include "model/SubQuery.h"

void SelectListTest::SetUp() {
    Builder = TvnQueryBuilder::Create(nullptr);
    // The provider is created and installed before the root and list exist, so that every row the
    // tests create can parse its text.
    Provider = TvnSQL92SyntaxProvider::Create(Builder);
    Builder->SetSyntaxProvider(Provider);
    Root = TTestModelNode::Create(Builder->Query);
    List = TvnSelectList::Create(Root);
}

// Only the builder is freed here; the root and the list are not freed separately.
void SelectListTest::TearDown() { FreeAndNil(Builder); }

TvnSelectItem* SelectListTest::Row(const std::string& Text) { return List->AddExpression(Text); }

void SelectListTest::LoadSelect(const std::string& SQL) {
    TSQLSelectStatement* statement = Provider->ParseSelect(SQL);
    // Only the first member of the statement is read; the tests load single SELECTs.
    auto* select = static_cast<TSQLSubQuerySelectExpression*>(statement->GetItems(0));
    List->LoadSelectListFromAST(select->SelectItems);
    // The statement's pointer is cleared after the list takes the clause, so that
    // FreeNode(statement) below no longer reaches it; the same is done for each clause below.
    select->SelectItems = nullptr;
    // LoadConditionFromAST returns true when the caller still owns the condition, for example when
    // an AND was emptied into rows, so only then is it freed here.
    if (select->WhereExpression && List->LoadConditionFromAST(select->WhereExpression, gtWhere))
        FreeNode(select->WhereExpression);
    select->WhereExpression = nullptr;
    List->LoadGroupByListFromAST(select->GroupBy);
    select->GroupBy = nullptr;
    if (select->HavingExpression && List->LoadConditionFromAST(select->HavingExpression, gtHaving))
        FreeNode(select->HavingExpression);
    select->HavingExpression = nullptr;
    List->LoadOrderByListFromAST(statement->OrderBy);
    FreeNode(statement);
}

void SelectListTest::LoadCondition(const std::string& Condition, TvnQueryBuilderGroupByType Kind) {
    TSQLExpressionItem* condition = Provider->ParseLogicalExpression(Condition, nullptr, true);
    ASSERT_NE(condition, nullptr) << Condition;
    // The same ownership rule as in LoadSelect: the node is freed only when the list reports that
    // the caller keeps it.
    if (List->LoadConditionFromAST(condition, Kind)) FreeNode(condition);
}

std::string SelectListTest::SelectListText() { return Printed(List->GetASTTree()); }
std::string SelectListTest::Where() { return Printed(List->GetConditionTree({gtWhere})); }
std::string SelectListTest::Having() {
    // HAVING is built from the rows of every grouping kind, not only gtHaving, because aggregate
    // and group-by rows can carry criteria too.
    return Printed(List->GetConditionTree({gtGroupBy, gtHaving, gtAggregateStar, gtAggregate}));
}
std::string SelectListTest::GroupBy() { return Printed(List->GetGroupByTree()); }
std::string SelectListTest::OrderBy() { return Printed(List->GetOrderByClause()); }

std::string SelectListTest::Condition(const std::string& Text) {
    // The expected text goes through the same parser and printer as the built clause, so
    // comparisons ignore spacing and letter case in the test's text.
    return Printed(Provider->ParseLogicalExpression(Text, nullptr, true));
}

std::string SelectListTest::Printed(TastNode* Node) {
    if (!Node) return std::string();
    std::string text = Node->GetSimpleSQL();
    // The node is freed once it has been printed, so callers pass trees built only for this
    // comparison.
    FreeNode(Node);
    return text;
}
