// The statement corpus through the query model. Every statement the parser
// accepts is loaded into the main query as the control loads it; the SQL the
// model writes for it, gen(S), parses again, the model writes it back
// unchanged, and the tree the model holds for gen(S) is the tree its own text
// reads back as. What the model deliberately rewrites (white space, the
// regrouped conditions, qualified names) is not compared with S itself, and
// an AND (OR) written unbracketed inside another AND (OR) counts as flat.
// The multi-line text of an SQL builder component is the same statement as
// the control's one-line text, up to white space.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ast/Expressions.h"
#include "ast/Node.h"
#include "ast/NodeDescription.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SQLBuilderPlainText.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "parser/SQLError.h"
#include "tests/parser/StatementCorpus.h"

namespace {

// Splices every AND (OR) collection that stands unbracketed in an AND (OR)
// into it, at any depth: both shapes print alike and read back flat.
void FlattenLogicalCollections(TastNode* Root) {
    std::vector<TastExtender*> pending{Root};
    while (!pending.empty()) {
        TastExtender* node = pending.back();
        pending.pop_back();
        if (auto* collection = dynamic_cast<TSQLExpressionLogicalCollection*>(node)) {
            auto& items = collection->Items;
            for (size_t i = 0; i < items.size();) {
                if (!items[i] || items[i]->ClassType() != collection->ClassType()) {
                    ++i;
                    continue;
                }
                auto* inner = static_cast<TSQLExpressionLogicalCollection*>(items[i]);
                std::vector<TSQLExpressionItem*> spliced;
                spliced.swap(inner->Items);
                items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
                items.insert(items.begin() + static_cast<std::ptrdiff_t>(i), spliced.begin(), spliced.end());
                FreeNode(inner);
            }
        }
        TastChildList children;
        node->GetMyChildren(children);
        pending.insert(pending.end(), children.begin(), children.end());
    }
}

// Tree, flattened, one node per line; frees Tree.
std::string FlatDescription(TastNode* Tree) {
    FlattenLogicalCollections(Tree);
    std::string text = DescribeTree(Tree);
    FreeNode(Tree);
    return text;
}

// Text with every run of white space turned into one blank, none at the ends.
std::string Collapsed(const std::string& Text) {
    std::string result;
    for (char c : Text) {
        const bool blank = c == ' ' || c == '\r' || c == '\n' || c == '\t';
        if (blank && (result.empty() || result.back() == ' ')) continue;
        result += blank ? ' ' : c;
    }
    if (!result.empty() && result.back() == ' ') result.pop_back();
    return result;
}

// A main control with the SQL-92 dialect and no metadata provider.
class ModelRoundTrip : public testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        Form = TComponent::Create(nullptr);
        Control = TvnQueryBuilder::Create(Form);
        Control->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(Form));
        Component = TvnSQLBuilderPlainText::Create(Form);
        Component->SetQueryBuilder(Control);
    }
    void TearDown() override { FreeAndNil(Form); }

    TvnQuery* Query() const { return static_cast<TvnQuery*>(Control->Query); }

    // Loads Text into the main query and returns the SQL the model writes.
    std::string Gen(const std::string& Text) {
        LoadMainQuery(Control, ParseStatementForLoading(Control, Text));
        return Query()->GetSQL();
    }

    // The tree the model holds now, and the tree Text reads back as
    // (prepared as for loading), flattened, one node per line.
    std::string ModelTree() { return FlatDescription(Query()->GetASTTree()); }
    std::string ParsedTree(const std::string& Text) { return FlatDescription(ParseStatementForLoading(Control, Text)); }

    TComponent* Form = nullptr;
    TvnQueryBuilder* Control = nullptr;
    TvnSQLBuilderPlainText* Component = nullptr;
};

bool ParserAccepts(TvnBaseSyntaxProvider* Provider, const std::string& Text) {
    try {
        FreeNode(Provider->ParseSelect(Text));
        return true;
    } catch (const EvnSQLError&) {
        return false;
    }
}

TEST_P(ModelRoundTrip, TheWrittenStatementIsAFixpoint) {
    const std::string& statement = GetParam();
    if (!ParserAccepts(Control->SyntaxProvider(), statement)) GTEST_SKIP() << "the parser refuses the statement";
    const std::string once = Gen(statement);
    std::string twice;
    ASSERT_NO_THROW(twice = Gen(once)) << once;
    EXPECT_EQ(twice, once);
    EXPECT_EQ(ModelTree(), ParsedTree(twice)) << once;
    EXPECT_EQ(Collapsed(Component->GetSQL()), Collapsed(once));
}

INSTANTIATE_TEST_SUITE_P(Corpus, ModelRoundTrip, testing::ValuesIn(StatementCorpus()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             return "Statement" + std::to_string(info.index);
                         });

}  // namespace
