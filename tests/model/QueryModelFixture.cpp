/*
 * Builds a control with an SQL-92 syntax provider owned by the control, and forwards parsing and
 * loading to the statement-loading functions that the control itself uses. Parsed frees the node
 * it prints. Member reads through at(), so a wrong index throws std::out_of_range.
 */
#include "QueryModelFixture.h"

#include "ast/Statements.h"
#include "model/StatementLoading.h"

void QueryModelTest::SetUp() {
    Builder = TvnQueryBuilder::Create(nullptr);
    Provider = TvnSQL92SyntaxProvider::Create(Builder);
    Builder->SetSyntaxProvider(Provider);
}

void QueryModelTest::TearDown() { FreeAndNil(Builder); }

TSQLSelectStatement* QueryModelTest::Parse(const std::string& SQL) { return ParseStatementForLoading(Builder, SQL); }

void QueryModelTest::Load(const std::string& SQL) { LoadMainQuery(Builder, Parse(SQL)); }

std::string QueryModelTest::Parsed(const std::string& SQL) {
    TSQLSelectStatement* statement = Parse(SQL);
    // The printed text is taken before the node is freed, so Parsed leaves no statement behind.
    std::string text = statement->GetSimpleSQL();
    FreeNode(statement);
    return text;
}

TvnUnionSubQuery* QueryModelTest::Member(int Index) const {
    return Builder->Query->UnionSubQueries.at(static_cast<std::size_t>(Index));
}
