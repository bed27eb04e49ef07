// The control's SQL text: loading an assigned text with both providers
// connected, what a text that cannot be loaded leaves behind, and the query
// going with its dialect.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QueryModelFixture.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "metadata/EventMetadataProvider.h"
#include "model/DatasourceGroup.h"
#include "model/UnionSubQuery.h"
#include "parser/SQLError.h"

namespace {

class QueryBuilderSQLTest : public QueryModelTest {
protected:
    void SetUp() override {
        QueryModelTest::SetUp();
        Builder->SetMetadataProvider(TvnEventMetadataProvider::Create(Builder));
        Builder->OnSQLError = [this](TObject* Sender, const std::string& ASQL, const std::string& AErrors) {
            EXPECT_EQ(Sender, Builder);
            Reports.push_back(ASQL + " | " + AErrors);
        };
    }

    std::vector<std::string> Reports;
};

TEST_F(QueryBuilderSQLTest, ATextThatCannotBeLoadedLeavesTheQueryAsItWas) {
    Builder->LoadSQL("SELECT a FROM t WHERE b = 1");
    const std::string before = Builder->GetSQL();
    TvnUnionSubQuery* member = Member(0);
    Builder->LoadSQL("SELECT a FROM t WHERE");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], "SELECT a FROM t WHERE | Bad SELECT statement");
    EXPECT_EQ(Builder->GetSQL(), before);
    EXPECT_EQ(Member(0), member);

    // Without a handler the error is raised, and the query still stays.
    Builder->OnSQLError = nullptr;
    EXPECT_THROW(Builder->LoadSQL("SELECT a FROM t;"), EvnSQLError);
    EXPECT_EQ(Builder->GetSQL(), before);
}

TEST_F(QueryBuilderSQLTest, OnlyAChangedTextReloads) {
    Builder->LoadSQL("SELECT a FROM t WHERE b = 'Smith'");
    TvnUnionSubQuery* member = Member(0);
    // The same statement, written differently: the model stays as it is.
    Builder->LoadSQL("select a   from t\n where b = 'Smith'");
    EXPECT_EQ(Member(0), member);
    // A literal in another letter case is another statement.
    Builder->LoadSQL("SELECT a FROM t WHERE b = 'SMITH'");
    EXPECT_EQ(Builder->GetSQL(), Parsed("SELECT a FROM t WHERE b = 'SMITH'"));
    EXPECT_TRUE(Reports.empty());
}

TEST_F(QueryBuilderSQLTest, BlanksLoadTheEmptyQuery) {
    Builder->LoadSQL("SELECT a FROM t UNION SELECT b FROM u");
    Builder->LoadSQL("  \n ");
    ASSERT_EQ(Builder->Query->UnionSubQueries.size(), 1u);
    EXPECT_EQ(Member(0)->FromClause->GetCount(), 0);
    EXPECT_EQ(Builder->GetSQL(), "SELECT");
}

TEST_F(QueryBuilderSQLTest, BothProvidersAreNeededAndNamed) {
    Builder->LoadSQL("SELECT a FROM t");
    const std::string before = Builder->GetSQL();
    Builder->SetMetadataProvider(nullptr);
    try {
        Builder->LoadSQL("SELECT b FROM u");
        FAIL() << "loaded without a metadata provider";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "No metadata provider!");
    }
    EXPECT_EQ(Builder->GetSQL(), before);
    Builder->SetSyntaxProvider(nullptr);
    try {
        Builder->LoadSQL("SELECT b FROM u");
        FAIL() << "loaded without a syntax provider";
    } catch (const Exception& error) {
        EXPECT_EQ(error.Message(), "No syntax provider!");
    }
}

TEST_F(QueryBuilderSQLTest, TheQueryGoesWithItsDialect) {
    Builder->LoadSQL("SELECT a FROM t WHERE b IN (SELECT c FROM u)");
    // The same dialect again changes nothing.
    Builder->SetSyntaxProvider(Provider);
    EXPECT_EQ(Builder->GetSQL(), Parsed("SELECT a FROM t WHERE b IN (SELECT c FROM u)"));

    // Freeing the dialect discards the query made of its nodes first: what
    // is left prints without touching the freed dialect.
    FreeAndNil(Provider);
    EXPECT_EQ(Builder->SyntaxProvider(), nullptr);
    ASSERT_EQ(Builder->Query->UnionSubQueries.size(), 1u);
    EXPECT_EQ(Builder->GetSubQueriesCount(), 1);
    Builder->GetSQL();

    // A new dialect starts from the empty query and loads again.
    Provider = TvnSQL92SyntaxProvider::Create(Builder);
    Builder->SetSyntaxProvider(Provider);
    Builder->LoadSQL("SELECT a FROM t");
    EXPECT_EQ(Builder->GetSQL(), Parsed("SELECT a FROM t"));
}

}  // namespace
