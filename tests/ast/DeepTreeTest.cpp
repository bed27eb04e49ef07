// Very deep trees are printed, copied, walked and freed without exhausting
// the stack (run under AddressSanitizer, whose frames are larger), and
// described one node per line.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "AstTestSupport.h"
#include "ast/NodeDescription.h"

namespace {

// The indentations of the lines of the tree's description that read Line
// after their indentation, in order.
std::vector<size_t> IndentsOf(TastNode* Tree, const std::string& Line) {
    // DescribeTree writes one node per line, indented by its depth.
    std::istringstream text(DescribeTree(Tree));
    std::vector<size_t> indents;
    for (std::string line; std::getline(text, line);) {
        // Empty or all-space lines give npos and are skipped.
        const size_t indent = line.find_first_not_of(' ');
        // The rest of the line must equal Line exactly, so lines that merely begin with it do not
        // match.
        if (indent != std::string::npos && line.compare(indent, std::string::npos, Line) == 0)
            indents.push_back(indent);
    }
    return indents;
}

class DeepTrees : public testing::Test {
protected:
    TTestSyntaxProvider Provider;
    TreeMaker M{&Provider};

    // SELECT <Condition> FROM t
    TSQLSelectStatement* SelectOf(TSQLExpressionItem* Expression) {
        TSQLFromObject* t = M.Table({"t"});
        // Gives t a known field "a", which the column references below bind to.
        t->Fields.Add("a");
        return M.Statement({M.Block({M.Item(Expression)}, M.From({t}))});
    }

    void ExerciseEverything(TSQLSelectStatement* Statement, const std::string& Expected) {
        TTestMetadataProvider* metadata = TTestMetadataProvider::Create(nullptr);
        // Answers the field query for t with "a" when RefreshFieldsListRecursive asks.
        metadata->FieldsBySQL["select * from t"] = {"a"};
        // Runs simplify, field refresh and fixup in that order before printing; the expected
        // text's "t.a" relies on the column being bound to t.
        Statement->SimplifyTree();
        Statement->RefreshFieldsListRecursive(metadata);
        TSQLFromSourceScope scope;
        Statement->FixupObjects(scope);
        EXPECT_EQ(SingleLine(Statement), Expected);

        NodePtr<TastNode> copy(Statement->Clone());
        EXPECT_EQ(SingleLine(copy.get()), Expected);

        TObject owner;
        Statement->MoveSubQueryInProxy(&owner, TTestSubQueryProxy::StaticClass());
        auto* block = static_cast<TSQLSubQuerySelectExpression*>(Statement->GetItems(0));
        auto* item = static_cast<TSQLSelectItemExpression*>(block->SelectItems->GetItems(0));
        // Every column of the deep expression refers to t, the only source.
        EXPECT_TRUE(item->Expression->ContainsOnlyItemsWithFromSource(block->FromClause->GetItems(0)));
        Statement->RemoveReferencesToFromSource(block->FromClause->GetItems(0));
        metadata->Free();
    }
};

TEST_F(DeepTrees, LongLeftDeepOperatorChain) {
    // 100000 operands make 99999 binary nodes, each one the left operand of the next.
    const int operands = 100000;
    TSQLExpressionItem* chain = M.Col({"a"});
    std::string expected = "SELECT t.a";
    for (int i = 1; i < operands; ++i) {
        chain = M.Bin(chain, "+", M.Col({"a"}));
        expected += "+t.a";
    }
    NodePtr<TSQLSelectStatement> statement(SelectOf(chain));
    ExerciseEverything(statement.get(), expected + " FROM t");
}

TEST_F(DeepTrees, DeeplyNestedBrackets) {
    const int depth = 1000;
    TSQLExpressionItem* nested = M.Bin(M.Col({"a"}), "+", M.Col({"a"}));
    for (int i = 0; i < depth; ++i) nested = M.Brackets(nested);
    NodePtr<TSQLSelectStatement> statement(SelectOf(nested));
    // Each bracket is described one level below the one around it.
    const std::vector<size_t> brackets = IndentsOf(statement.get(), "TSQLExpressionBrackets");
    ASSERT_EQ(brackets.size(), static_cast<size_t>(depth));
    // Each nesting step adds two spaces of indent, so 1000 brackets span 2*999 = 1998 columns.
    EXPECT_EQ(brackets.back() - brackets.front(), static_cast<size_t>(2 * (depth - 1)));
    // The expected text still holds all 1000 bracket pairs, so SimplifyTree leaves them in place.
    ExerciseEverything(statement.get(),
                       "SELECT " + std::string(depth, '(') + "t.a+t.a" + std::string(depth, ')') + " FROM t");
}

}  // namespace
