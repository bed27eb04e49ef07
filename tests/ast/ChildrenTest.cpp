// Every sub-node a node owns is copied by Clone, reported in its place by
// GetMyChildren and freed with the node: for hand-built trees in which every
// class that owns sub-nodes appears with all of them set, and for the parse
// of every statement of the grammar corpus. Each node gets an extender that
// counts the live ones, so a sub-node left out of a copy, or left alive when
// its owner is freed, changes the count.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>

#include "AstTestSupport.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "parser/ParseProtocol.h"
#include "tests/parser/StatementCorpus.h"

namespace {

// Lives exactly as long as the node it extends.
class TCountingExtender : public TastExtender {
    VNAST_NODE(TCountingExtender, TastExtender)
    explicit TCountingExtender(TastSyntaxProvider* ASyntaxProvider) : TastExtender(ASyntaxProvider) { ++Live; }
    // A node freed without its extender, or an extender left behind after its node, leaves Live
    // off by one from what the checks below expect.
    ~TCountingExtender() override { --Live; }

    // Static and shared by every test case, so a node leaked by one test also stays in the count
    // seen by later tests; each fixture's destructor expects it back at zero.
    static inline int Live = 0;
};

// The original and the copy side by side: the same classes in the same
// places, and every node of the copy a new one.
void ExpectSameShape(TastExtender* Original, TastExtender* Copy, const std::string& Path) {
    // A copy that reuses a node of the original is a shallow copy. Path names the class chain, for
    // example "TSQLSelectStatement/TSQLSubQuerySelectExpression", to locate the fault. A failed
    // ASSERT returns only from this level of the recursion, so siblings are still compared.
    ASSERT_NE(Original, Copy) << Path;
    ASSERT_EQ(Original->ClassName(), Copy->ClassName()) << Path;
    // Children are matched by position, so GetMyChildren must list the copy's children in the same
    // order as the original's.
    TastChildList originals, copies;
    Original->GetMyChildren(originals);
    Copy->GetMyChildren(copies);
    // Equal sizes must hold before copies[i] is indexed in the loop below.
    ASSERT_EQ(originals.size(), copies.size()) << Path;
    for (std::size_t i = 0; i < originals.size(); ++i)
        ExpectSameShape(originals[i], copies[i], Path + "/" + originals[i]->ClassName());
}

// Adds the join kinds of the FROM sources at and below Node (owned or not).
void CollectJoinKinds(TastNode* Node, std::set<TSQLJoinKind*>& Kinds) {
    // A source with no join kind adds nothing. The set keeps a kind met twice counted once, which
    // the arithmetic in ExpectCopiedListedAndFreed depends on.
    if (auto* source = dynamic_cast<TSQLFromSource*>(Node); source && source->JoinKind) Kinds.insert(source->JoinKind);
    // GetChildSlots covers every owned slot, including those GetMyChildren leaves out, so join
    // kinds under unlisted sub-nodes are found as well.
    for (const TastChildSlot& slot : Node->GetChildSlots()) {
        TastChildList held;
        slot.Collect(Node, held);
        for (TastExtender* child : held) CollectJoinKinds(static_cast<TastNode*>(child), Kinds);
    }
}

// Clones Tree (every node of which is alive and counted, the only ones) and
// frees the copy. Join kinds are shared by the copy, not copied.
void ExpectCopiedListedAndFreed(TastNode* Tree) {
    // Baseline: because Tree's nodes are the only counted ones alive, this is the number of nodes
    // in Tree.
    const int nodes = TCountingExtender::Live;
    std::set<TSQLJoinKind*> shared;
    CollectJoinKinds(Tree, shared);
    TastNode* copy = Tree->Clone();
    // Every node is duplicated except the shared join kinds, which the copy points to instead. For
    // example, a 10-node tree holding one join kind must reach 2*10-1 = 19 live nodes after Clone.
    EXPECT_EQ(TCountingExtender::Live, 2 * nodes - static_cast<int>(shared.size())) << "a sub-node was not copied";
    // Shape follows listed children only; unlisted sub-nodes are covered by the count above.
    ExpectSameShape(Tree, copy, Tree->ClassName());
    // Printed text catches copied contents that the shape comparison cannot see.
    EXPECT_EQ(copy->GetSimpleSQL(), Tree->GetSimpleSQL());
    // Freeing the copy must bring the count back to the baseline; the shared join kinds survive
    // because the original still holds them.
    FreeNode(copy);
    EXPECT_EQ(TCountingExtender::Live, nodes) << "a sub-node of the copy was not freed";
}

// Registers the counting extender for TastNode, so nodes created through Provider are counted from
// the moment they exist.
class Children : public testing::Test {
protected:
    Children() { Provider.RegisterExtender(TastNode::StaticClass(), TCountingExtender::StaticClass()); }
    // Runs after the test body, whose NodePtr locals have already freed their trees, so any
    // counted node still alive here was leaked.
    ~Children() override { EXPECT_EQ(TCountingExtender::Live, 0) << "a sub-node was not freed"; }

    TTestSyntaxProvider Provider;
    TreeMaker M{&Provider};

    // Builds a new column t.a on every call, because each slot owns what it holds and two owners
    // must not share one node.
    TSQLExpressionItem* X() { return M.Col({"t", "a"}); }
    TSQLOperator* Op(const std::string& Text) { return TSQLOperator::Create(&Provider, Text); }
    template <class T>
    T* Operand(TSQLExpressionItem* Expression) {
        T* node = T::Create(&Provider);
        node->Expression = Expression;
        return node;
    }
    template <class T>
    T* WithOperator(TSQLExpressionItem* Expression) {
        // Passes "=" as the operator text alongside the operand.
        return T::Create(&Provider, Expression, "=");
    }
    // Holds one item so the owner's list slot is not empty, which is what NoteCompleteNodes
    // requires for a class to count as complete.
    TSQLExpressionsList* List() {
        auto* list = TSQLExpressionsList::Create(&Provider);
        list->Add(X());
        return list;
    }
    TSQLAlias* Alias(const std::string& Name) {
        auto* alias = TSQLAliasObjectAsAlias::Create(&Provider);
        alias->Name = Name;
        return alias;
    }
    TSQLOrderByClause* OrderBy() {
        auto* clause = TSQLOrderByClause::Create(&Provider);
        clause->Add(Operand<TSQLOrderByItem>(X()));
        return clause;
    }
    TSQLSubSelectStatement* SubQuery() {
        // A one-column sub-select over table u, with an ORDER BY of its own so the sub-statement's
        // OrderBy slot is filled too.
        auto* statement = M.Statement<TSQLSubSelectStatement>({M.Block({M.Item(X())}, M.From({M.Table({"u"})}))});
        statement->OrderBy = OrderBy();
        return statement;
    }
    TSQLFunction* Function() {
        auto* function = TSQLFunction::Create(&Provider);
        // Sets the function's item, its name and its params. The params include both a positional
        // and a named parameter, so both parameter classes appear complete.
        function->Add(X());
        function->Name = M.Name({"s", "f"});
        function->Params = TSQLFunctionParams::Create(&Provider);
        function->Params->Add(Operand<TSQLFunctionParamExpression>(X()));
        auto* named = Operand<TSQLFunctionParamNamedExpression>(X());
        named->Name = "n";
        function->Params->Add(named);
        return function;
    }
    // FromSource with an alias (unless it has one) and a join condition.
    template <class T>
    T* Source(T* FromSource) {
        // An alias already present, such as the "q" given by M.Derived, is kept. The template
        // needs only Alias and JoinCondition members, which is why it also serves the FROM clause
        // itself.
        if (!FromSource->Alias) FromSource->Alias = Alias("s");
        FromSource->JoinCondition = M.Bin(X(), "=", X());
        return FromSource;
    }

    // One expression of every class that owns sub-nodes, each with all of them.
    TSQLExpressionAnd* EveryExpression() {
        // Every node built here has all of its sub-node members set, so each expression class
        // below is complete for the coverage check.
        auto* function = TSQLExpressionFunction::Create(&Provider);
        function->Function = Function();
        auto* select = TSQLExpressionSelect::Create(&Provider);
        select->SubQuery = SubQuery();
        auto* when = TSQLCaseFunctionItem::Create(&Provider);
        when->WhenExpression = X();
        when->ThenExpression = X();
        auto* kase = TSQLExpressionCaseFunction::Create(&Provider);
        kase->Add(when);
        kase->CaseExpression = X();
        kase->ElseExpression = X();
        auto* sum = TSQLExpressionAggregate1Param::Create(&Provider);
        sum->Name = "SUM";
        sum->Param = X();
        auto* count = TSQLExpressionAggregate1ParamWPrefix::Create(&Provider);
        count->Name = "COUNT";
        count->Distinct = 1;
        count->Param = X();
        auto* many = TSQLExpressionAggregateWParams::Create(&Provider);
        many->Name = "F";
        many->Params = List();
        auto* type = TSQLTypeUser::Create(&Provider);
        type->Name = M.Name({"s", "ty"});
        auto* cast = Operand<TSQLExpressionCast>(X());
        cast->CastType = type;
        auto* field = Operand<TSQLExpressionFieldSelection>(X());
        field->FieldName = "f";
        auto* allOf = WithOperator<TSQLExpressionCompWithSubQuery>(X());
        allOf->SubQuery = SubQuery();
        auto* anyOf = WithOperator<TSQLExpressionCompWithSetExpression>(X());
        anyOf->SetExpression = X();
        auto* inSet = Operand<TSQLExpressionInSet>(X());
        inSet->Values = List();
        auto* inQuery = Operand<TSQLExpressionInSubQuery>(X());
        inQuery->SubQuery = SubQuery();
        auto* between = Operand<TSQLExpressionBetween>(X());
        between->LowExpression = X();
        between->HighExpression = X();
        auto* like = Operand<TSQLExpressionLikeTemplate>(X());
        like->Operation = "Like";
        like->Pattern = X();
        like->EscapeExpression = X();
        auto* exists = TSQLExpressionExists::Create(&Provider);
        exists->SubQuery = SubQuery();
        auto* overlaps = TSQLExpressionOverlaps::Create(&Provider);
        overlaps->Period1Start = X();
        overlaps->Period1End = X();
        overlaps->Period2Start = X();
        overlaps->Period2End = X();
        auto* either = TSQLExpressionOr::Create(&Provider);
        either->Add(X());
        either->Add(X());
        // The nested M.Bin yields a binary operator whose left operand is itself a binary
        // operator, so both operand slots of that class hold sub-nodes.
        return M.And({function,
                      select,
                      kase,
                      sum,
                      count,
                      many,
                      cast,
                      field,
                      M.Brackets(X()),
                      Operand<TSQLExpressionNot>(X()),
                      WithOperator<TSQLExpressionOperatorPrefix>(X()),
                      WithOperator<TSQLExpressionOperatorPostfix>(X()),
                      M.Bin(M.Bin(X(), "+", X()), "-", X()),
                      allOf,
                      anyOf,
                      Operand<TSQLExpressionIsNull>(X()),
                      inSet,
                      inQuery,
                      between,
                      like,
                      exists,
                      overlaps,
                      either});
    }

    // A statement of two union members in which every statement class that
    // owns sub-nodes appears with all of them.
    TSQLSelectStatement* EveryStatementPart() {
        // Each kind of FROM source gets an alias and a join condition through Source. Both
        // function sources also get a full Function.
        auto* builtIn = Source(TSQLFromBuiltInFunction::Create(&Provider));
        builtIn->Function = Function();
        auto* tableFunction = Source(TSQLFromFunction::Create(&Provider));
        tableFunction->Function = Function();
        // A FROM item holding two sources: the first has neither alias nor condition, the second
        // has both.
        auto* join = Source(TSQLFromItem::Create(&Provider));
        join->Add(M.Table({"v"}));
        join->Add(Source(M.Table({"w"})));
        TSQLFromClause* from = Source(
                M.From({Source(M.Table({"t"})), Source(M.Derived(SubQuery(), "q")), tableFunction, builtIn, join}));
        auto* item = M.Item(X());
        item->Alias = Alias("c");
        // The third argument becomes the WHERE expression, so the whole EveryExpression tree hangs
        // under this block.
        auto* block = M.Block({M.AllOf({"t"}), item}, from, EveryExpression());
        // The select mode is owned but unlisted, so it is reached only through GetChildSlots.
        block->SelectMode = TSQLSubQuerySelectModeDistinct::Create(&Provider);
        block->GroupBy = TSQLGroupByList::Create(&Provider);
        block->GroupBy->Add(X());
        block->HavingExpression = M.Bin(X(), ">", M.Num("1"));
        block->OrderBy = OrderBy();
        // Wrapping a second block in TSQLSubQueryExpressions supplies the second union member and
        // fills that class.
        auto* group = TSQLSubQueryExpressions::Create(&Provider);
        group->Add(M.Block({M.Item(X())}, M.From({M.Table({"u"})})));
        auto* statement = M.Statement({block, group});
        statement->OrderBy = OrderBy();
        return statement;
    }
};

// Walks every owned sub-node (listed or not) and notes, per class, whether an
// instance with every member holding a sub-node was met.
void NoteCompleteNodes(TastNode* Node, std::map<std::string, bool>& Complete) {
    // Starts out true, so a class with no slots at all counts as complete.
    bool complete = true;
    for (const TastChildSlot& slot : Node->GetChildSlots()) {
        TastChildList held;
        slot.Collect(Node, held);
        // An empty slot marks only this instance as incomplete; the descent into the other slots
        // continues regardless.
        complete = complete && !held.empty();
        for (TastExtender* child : held) NoteCompleteNodes(static_cast<TastNode*>(child), Complete);
    }
    // ORs over all instances of the class: one complete instance is enough. operator[] starts
    // unseen classes at false.
    Complete[Node->ClassName()] = Complete[Node->ClassName()] || complete;
}

TEST_F(Children, EveryOwnedSubNodeIsCopiedListedAndFreed) {
    NodePtr<TSQLSelectStatement> tree(EveryStatementPart());
    std::map<std::string, bool> complete;
    // Coverage is checked first, so a gap in the hand-built tree is reported even if the copy test
    // passes.
    NoteCompleteNodes(tree.get(), complete);
    // Every class that owns sub-nodes, so the tree above leaves none untested.
    for (const char* name : {"TSQLExpressionColumn",
                             "TSQLExpressionFunction",
                             "TSQLExpressionSelect",
                             "TSQLCaseFunctionItem",
                             "TSQLExpressionCaseFunction",
                             "TSQLExpressionAggregate1Param",
                             "TSQLExpressionAggregate1ParamWPrefix",
                             "TSQLExpressionAggregateWParams",
                             "TSQLExpressionBrackets",
                             "TSQLExpressionNot",
                             "TSQLExpressionCast",
                             "TSQLExpressionFieldSelection",
                             "TSQLExpressionOperatorPrefix",
                             "TSQLExpressionOperatorPostfix",
                             "TSQLExpressionOperatorBinary",
                             "TSQLExpressionCompWithSubQuery",
                             "TSQLExpressionCompWithSetExpression",
                             "TSQLExpressionIsNull",
                             "TSQLExpressionInSet",
                             "TSQLExpressionInSubQuery",
                             "TSQLExpressionBetween",
                             "TSQLExpressionLikeTemplate",
                             "TSQLExpressionExists",
                             "TSQLExpressionOverlaps",
                             "TSQLExpressionAnd",
                             "TSQLExpressionOr",
                             "TSQLExpressionsList",
                             "TSQLTypeUser",
                             "TSQLFunction",
                             "TSQLFunctionParams",
                             "TSQLFunctionParamExpression",
                             "TSQLFunctionParamNamedExpression",
                             "TSQLSelectItems",
                             "TSQLSelectItemAllTableColumns",
                             "TSQLSelectItemExpression",
                             "TSQLGroupByList",
                             "TSQLOrderByItem",
                             "TSQLOrderByClause",
                             "TSQLSubQuerySelectExpression",
                             "TSQLSubQueryExpressions",
                             "TSQLSubSelectStatement",
                             "TSQLSelectStatement",
                             "TSQLFromObject",
                             "TSQLFromQuery",
                             "TSQLFromFunction",
                             "TSQLFromBuiltInFunction",
                             "TSQLFromItem",
                             "TSQLFromClause"}) {
        // A class never met gets a default false from operator[] and fails the same way as an
        // incomplete one.
        EXPECT_TRUE(complete[name]) << name << " never appears with all its sub-nodes";
    }
    // Nothing else counted is alive during this test, which gives ExpectCopiedListedAndFreed the
    // baseline it needs.
    ExpectCopiedListedAndFreed(tree.get());
}

// The select mode and a user type's name are owned without being children:
// copied and freed, but not reported.
TEST_F(Children, UnlistedSubNodesAreCopiedButNotReported) {
    // Each builder sets exactly one owned but unlisted member: the user type's qualified name, or
    // the block's select mode.
    const std::function<TastNode*()> builders[] = {[&] {
                                                       auto* type = TSQLTypeUser::Create(&Provider);
                                                       type->Name = M.Name({"ty"});
                                                       return type;
                                                   },
                                                   [&] {
                                                       auto* block = M.Block({M.Item(X())}, M.From({M.Table({"t"})}));
                                                       block->SelectMode = TSQLSubQuerySelectModeAll::Create(&Provider);
                                                       return block;
                                                   }};
    for (const auto& build : builders) {
        NodePtr<TastNode> node(build());
        TastChildList children;
        node->GetMyChildren(children);
        for (TastExtender* child : children)
            EXPECT_FALSE(Is<TSQLQualifiedName>(child) || Is<TSQLSubQuerySelectMode>(child)) << node->ClassName();
        // They must still be copied and freed, which the live count checks even though
        // ExpectSameShape never sees them.
        ExpectCopiedListedAndFreed(node.get());
    }
}

// Inherits Children, so the destructor's zero-count check also covers the trees parsed here.
class CorpusChildren : public Children, public testing::WithParamInterface<std::string> {};

TEST_P(CorpusChildren, ParsedTreesAreCopiedListedAndFreedWhole) {
    // A separate SQL92 provider with the same counting extender, so parsed nodes are counted
    // exactly like hand-built ones.
    TastSQL92SyntaxProvider* provider = New<TastSQL92SyntaxProvider>();
    provider->RegisterExtender(TastNode::StaticClass(), TCountingExtender::StaticClass());
    {
        // Parses the corpus statement from the Select entry with default options.
        NodePtr<TastNode> tree(vnParseText(provider, *provider->GetScannerClass(), *provider->GetParserClass(),
                                           GetParam(), TvnParseEntry::Select, TvnParseOptions()));
        ExpectCopiedListedAndFreed(tree.get());
    }
    provider->Free();
}

// Creates one test instance for each statement of the corpus.
INSTANTIATE_TEST_SUITE_P(Corpus, CorpusChildren, testing::ValuesIn(StatementCorpus()));

}  // namespace
