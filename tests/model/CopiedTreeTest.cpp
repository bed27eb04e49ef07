// A tree the model hands out stands alone: it prints the same after the model
// has changed (a datasource removed, a join kind replaced) and after the
// model is gone, and so does the copy an SQL builder component keeps until
// its next refresh.
#include <gtest/gtest.h>

#include <string>

#include "ast/Node.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

namespace {

const char* const Statement =
        "SELECT t.a, u.b, v.c FROM t INNER JOIN u ON t.id = u.id LEFT JOIN v ON v.id = u.id "
        "WHERE u.b > 1 AND v.c IN (SELECT c FROM w WHERE w.id = v.id)";

// A loaded main control; the syntax provider outlives it, since the nodes of
// every tree refer to the dialect it owns.
class CopiedTreeTest : public ::testing::Test {
protected:
    void SetUp() override {
        Provider = TvnSQL92SyntaxProvider::Create(nullptr);
        Control = TvnQueryBuilder::Create(nullptr);
        Control->SetSyntaxProvider(Provider);
        LoadMainQuery(Control, ParseStatementForLoading(Control, Statement));
    }
    void TearDown() override {
        FreeAndNil(Control);
        FreeAndNil(Provider);
    }

    TvnUnionSubQuery* Member() const { return static_cast<TvnQuery*>(Control->Query)->FirstSelect(); }
    TvnDatasourceBase* FromItem(int Index) const { return Member()->FromClause->GetItems(Index); }

    TvnBaseSyntaxProvider* Provider = nullptr;
    TvnQueryBuilder* Control = nullptr;
};

TEST_F(CopiedTreeTest, AHandedOutTreePrintsAfterTheModelChangesAndIsFreed) {
    TastNode* tree = Control->Query->GetASTTree();
    const std::string text = tree->GetSimpleSQL();
    FromItem(1)->Free();                                                               // u, which v's link refers to
    FromItem(1)->SetJoinKind(TSQLJoinKindInner::Create(Provider->ASTSyntaxProvider));  // v's LEFT JOIN
    EXPECT_EQ(tree->GetSimpleSQL(), text);
    FreeAndNil(Control);
    EXPECT_EQ(tree->GetSimpleSQL(), text);
    FreeNode(tree);
}

TEST_F(CopiedTreeTest, AComponentsCopyPrintsUntilItsNextRefresh) {
    auto* component = TvnSQLBuilderPlainText::Create(nullptr);
    component->SetQueryBuilder(Control);
    const std::string before = component->GetSQL();
    Control->BeginUpdate();
    FromItem(1)->Free();
    EXPECT_EQ(component->GetSQL(), before);
    Control->EndUpdate();
    EXPECT_NE(component->GetSQL(), before);
    component->Free();
}

}  // namespace
