/*
 * Builds a fresh builder with an SQL-92 syntax provider and a test root node for each test. Load
 * turns a parsed SELECT into a model FROM clause under that root. Print and Written render model
 * items back to SQL so tests can compare texts.
 */
#include "FromClauseFixture.h"

void FromClauseTest::SetUp() {
    Builder = TvnQueryBuilder::Create(nullptr);
    Provider = TvnSQL92SyntaxProvider::Create(Builder);
    Builder->SetSyntaxProvider(Provider);
    Root = TTestModelNode::Create(Builder->Query);
}

void FromClauseTest::TearDown() { FreeAndNil(Builder); }

TvnFromClause* FromClauseTest::Load(const std::string& SQL, std::string* Expected, bool Links) {
    TSQLSelectStatement* statement = Provider->ParseSelect(SQL);
    if (Links) {
        TSQLFromSourceScope scope;
        statement->FixupObjects(scope);
    }
    auto* select = static_cast<TSQLSubQuerySelectExpression*>(statement->GetItems(0));
    TSQLFromClause* node = select->FromClause;
    // The FROM clause is detached before FreeNode, so freeing the statement leaves it for
    // LoadFromAST to take over.
    select->FromClause = nullptr;
    if (Expected) *Expected = node->GetSimpleSQL();
    FreeNode(statement);
    TvnFromClause* clause = TvnFromClause::Create(Root);
    clause->LoadFromAST(node);
    // Links are loaded only after the names were bound by FixupObjects above, since splitting ON
    // conditions needs to know which source each field belongs to.
    if (Links) clause->LoadJoins(nullptr, nullptr);
    return clause;
}

std::string FromClauseTest::Print(TvnDatasourceBase* Item) {
    TastNode* tree = Item->GetASTTree();
    std::string text = tree->GetSimpleSQL();
    // Each call builds a new tree and frees it, so Print can be repeated without changing the
    // item.
    FreeNode(tree);
    return text;
}

std::string FromClauseTest::Written(const std::string& SQL) {
    TvnFromClause* clause = Load(SQL);
    std::string text = Print(clause);
    clause->Free();
    return text;
}
