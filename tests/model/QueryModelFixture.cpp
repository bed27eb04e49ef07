#include "QueryModelFixture.h"

#include "ast/FromSourceScope.h"
#include "ast/Statements.h"

void QueryModelTest::SetUp() {
    Builder = TvnQueryBuilder::Create(nullptr);
    Provider = TvnSQL92SyntaxProvider::Create(Builder);
    Builder->SetSyntaxProvider(Provider);
}

void QueryModelTest::TearDown() { FreeAndNil(Builder); }

TSQLSelectStatement* QueryModelTest::Parse(const std::string& SQL) {
    TSQLSelectStatement* statement = Provider->ParseSelect(SQL);
    statement->SimplifyTree();
    if (Metadata) statement->RefreshFieldsListRecursive(Metadata);
    TSQLFromSourceScope scope;
    statement->FixupObjects(scope);
    return statement;
}

void QueryModelTest::Load(const std::string& SQL) {
    TSQLSelectStatement* statement = Parse(SQL);
    Builder->BeginUpdate();
    try {
        Builder->Query->Clear();
        Builder->Query->LoadFromAST(statement);
    } catch (...) {
        Builder->EndUpdate();
        throw;
    }
    Builder->EndUpdate();
}

std::string QueryModelTest::Parsed(const std::string& SQL) {
    TSQLSelectStatement* statement = Parse(SQL);
    std::string text = statement->GetSimpleSQL();
    FreeNode(statement);
    return text;
}

TvnUnionSubQuery* QueryModelTest::Member(int Index) const {
    return Builder->Query->UnionSubQueries.at(static_cast<std::size_t>(Index));
}
