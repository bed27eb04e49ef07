/*
 * Implements the operator expressions: prefix, postfix and binary operators, and the quantified
 * comparisons against a set or a sub-query. A binary node keeps its left operand in Expression and
 * its right operand in RightExpression. LeftSpine collects a left-deep chain of plain binary
 * nodes. Printing, copying, the FROM-source test and the tree walks loop over that spine instead
 * of recursing once per operator. ForEachChildAlongSpine flattens the spine into one child list,
 * and each walk override passes it a lambda.
 */
#include "ast/Expressions.h"

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"

// ---- operators ----------------------------------------------------------------------------

TSQLExpressionOperator::TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, const std::string& AOperatorText)
    : TSQLExpressionOperation(ASyntaxProvider), Operator(TSQLOperator::Create(ASyntaxProvider, AOperatorText)) {}

TSQLExpressionOperator::TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression,
                                               const std::string& AOperatorText)
    : TSQLExpressionOperation(ASyntaxProvider, AExpression),
      Operator(TSQLOperator::Create(ASyntaxProvider, AOperatorText)) {}

TSQLExpressionOperator::TSQLExpressionOperator(TastSyntaxProvider* ASyntaxProvider, TSQLExpressionItem* AExpression,
                                               TSQLOperator* AOperator)
    : TSQLExpressionOperation(ASyntaxProvider, AExpression), Operator(AOperator) {}

void TSQLExpressionOperator::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    BuildSQLExpression(Builder, MultiLine);
}

void TSQLExpressionOperator::BuildSQLExpression(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
}

void TSQLExpressionOperatorPrefix::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    if (Operator) {
        Builder->Space();
        Operator->BuildSQL(Builder, MultiLine);
    }
    // Only the operand follows, because BuildSQLExpression never prints the operator. Without an
    // Operator the output is the bare operand.
    BuildSQLExpression(Builder, MultiLine);
}

void TSQLExpressionOperatorPostfix::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    BuildSQLExpression(Builder, MultiLine);
    Print(Operator, Builder, MultiLine);
}

// ---- binary operators, along the left spine ----------------------------------------------

std::vector<TSQLExpressionOperatorBinary*> TSQLExpressionOperatorBinary::LeftSpine() {
    std::vector<TSQLExpressionOperatorBinary*> spine{this};
    for (;;) {
        TSQLExpressionItem* left = spine.back()->Expression;
        // The walk stops at a null operand, at any other class (the class must match exactly, so
        // subclasses stop it) and at a node with an extender; such a node is treated as an
        // ordinary operand. Example: for ((1+2)+3)+4 the spine is the +4, +3 and +2 nodes, and the
        // last one's Expression is the 1.
        if (!left || left->ClassType() != StaticClass() || left->Extender) break;
        spine.push_back(static_cast<TSQLExpressionOperatorBinary*>(left));
    }
    return spine;
}

// The children of every level in the order the default walk would reach
// them: the level below stands in a level's child list for its operand, so
// the children listed before each operand come first, top down, then all
// children of the lowest level, then those listed after each operand,
// bottom up.
template <class Visit>
void TSQLExpressionOperatorBinary::ForEachChildAlongSpine(Visit visit) {
    const std::vector<TSQLExpressionOperatorBinary*> spine = LeftSpine();
    TastChildList ordered;
    TastChildList after;                  // every level's children after its operand
    std::vector<std::size_t> afterStart;  // where each level's run in `after` begins
    TastChildList children;
    for (std::size_t i = 0; i + 1 < spine.size(); ++i) {
        children.clear();
        spine[i]->GetMyChildren(children);
        // If the next level is not among the children, find returns end. Then all children count
        // as before and none as after, yet afterStart still gets an entry, so its indices keep
        // matching spine levels.
        const auto operand = std::find(children.begin(), children.end(), spine[i + 1]);
        ordered.insert(ordered.end(), children.begin(), operand);
        afterStart.push_back(after.size());
        if (operand != children.end()) after.insert(after.end(), operand + 1, children.end());
    }
    // The lowest level's operand is not on the spine, so all of that level's children are appended
    // in their own order, operand included.
    spine.back()->GetMyChildren(ordered);
    // Goes bottom up; i-- > 0 also ends cleanly for an empty afterStart, as with a one-node spine.
    // Example: levels A, B, C with children [B,a1], [C,b1], [x,c1] give x, c1, b1, a1.
    for (std::size_t i = afterStart.size(); i-- > 0;) {
        const std::size_t end = i + 1 < afterStart.size() ? afterStart[i + 1] : after.size();
        ordered.insert(ordered.end(), after.begin() + static_cast<std::ptrdiff_t>(afterStart[i]),
                       after.begin() + static_cast<std::ptrdiff_t>(end));
    }
    for (TastExtender* child : ordered) visit(child);
}

void TSQLExpressionOperatorBinary::Assign(const TPersistent* Source) {
    const auto* source = dynamic_cast<const TSQLExpressionOperatorBinary*>(Source);
    if (!source) {
        TSQLExpressionOperator::Assign(Source);
        return;
    }
    // Copy the left spine level by level, each level without its operand, and
    // link the copies; then copy the operand at the bottom.
    TSQLExpressionOperatorBinary* target = this;
    for (;;) {
        {
            TastLeaveOutChild leaveOut(source->Expression);
            // leaveOut lives only for this Assign call, so it has ended before the source operand
            // is examined as the next level.
            target->TSQLExpressionOperator::Assign(source);
        }
        const TSQLExpressionItem* left = source->Expression;
        // Unlike LeftSpine, this test does not look at the extender, so the copy loop also
        // descends through extended binary nodes.
        if (!left || left->ClassType() != StaticClass()) break;
        auto* next = static_cast<TSQLExpressionOperatorBinary*>(CreateNodeOfClass(StaticClass(), left->SyntaxProvider));
        // Whatever target held as its operand is freed and replaced by the fresh level, which the
        // next pass fills.
        FreeNode(std::exchange(target->Expression, next));
        target = next;
        source = static_cast<const TSQLExpressionOperatorBinary*>(left);
    }
    // Only the bottom operand, the first one that is not a binary node, is copied whole with
    // CloneInto.
    CloneInto(target->Expression, source->Expression);
}

void TSQLExpressionOperatorBinary::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    const std::vector<TSQLExpressionOperatorBinary*> spine = LeftSpine();
    // Output goes bottom up. For (1+2)+3 the lowest operand 1 comes first, then the lower level's
    // + and 2, then the top's + and 3, giving 1+2+3.
    Print(spine.back()->Expression, Builder, MultiLine);
    for (std::size_t i = spine.size(); i-- > 0;) {
        Print(spine[i]->Operator, Builder, MultiLine);
        Print(spine[i]->RightExpression, Builder, MultiLine);
    }
}

bool TSQLExpressionOperatorBinary::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    const std::vector<TSQLExpressionOperatorBinary*> spine = LeftSpine();
    for (TSQLExpressionOperatorBinary* node : spine)
        if (node->RightExpression && !node->RightExpression->ContainsOnlyItemsWithFromSource(FromSource)) return false;
    // The loop skips null right operands. The bottom operand must be set and must belong, since
    // Belongs answers false for null.
    return Belongs(spine.back()->Expression, FromSource);
}

void TSQLExpressionOperatorBinary::FixupObjects(TSQLFromSourceScope& Scope) {
    // Every walk override visits children through ForEachChildAlongSpine, so the nodes inside the
    // spine are passed over by the loop and their own methods are not called.
    ForEachChildAlongSpine([&](TastExtender* child) { child->FixupObjects(Scope); });
}

void TSQLExpressionOperatorBinary::SimplifyTree() {
    ForEachChildAlongSpine([](TastExtender* child) { child->SimplifyTree(); });
}

void TSQLExpressionOperatorBinary::MoveSubQueryInProxy(TObject* Owner, const ClassRef* ProxyClass) {
    // This node's own sub-query hook runs before any child is visited.
    MoveSubQueryInProxyInternal(Owner, ProxyClass);
    ForEachChildAlongSpine([&](TastExtender* child) { child->MoveSubQueryInProxy(Owner, ProxyClass); });
}

void TSQLExpressionOperatorBinary::RemoveReferencesToFromSource(TSQLFromSource* FromSource) {
    ForEachChildAlongSpine([&](TastExtender* child) { child->RemoveReferencesToFromSource(FromSource); });
}

void TSQLExpressionOperatorBinary::RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider) {
    ForEachChildAlongSpine([&](TastExtender* child) { child->RefreshFieldsListRecursive(MetadataProvider); });
}

// ---- quantified comparisons -----------------------------------------------------------------

void TSQLExpressionCompWithSet::Assign(const TPersistent* Source) {
    TSQLExpressionOperator::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionCompWithSet*>(Source)) Quantifier = source->Quantifier;
}

void TSQLExpressionCompWithSet::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    Print(Operator, Builder, MultiLine);
    static const char* const quantifiers[] = {"All", "Some", "Any"};
    // A Quantifier of 3 or more prints no keyword. This code writes no space around the operator
    // or the keyword.
    if (Quantifier < 3) Builder->WriteKeyword(quantifiers[Quantifier]);
}

void TSQLExpressionCompWithSubQuery::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    TSQLExpressionCompWithSet::BuildSQLDirect(Builder, MultiLine);
    Builder->WriteSymbol("(");
    Print(SubQuery, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

void TSQLExpressionCompWithSubQuery::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
    TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

void TSQLExpressionCompWithSetExpression::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    TSQLExpressionCompWithSet::BuildSQLDirect(Builder, MultiLine);
    Builder->WriteSymbol("(");
    Print(SetExpression, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

bool TSQLExpressionCompWithSetExpression::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // True as soon as either the left operand or the set expression belongs; a null one counts as
    // not belonging.
    return Belongs(Expression, FromSource) || Belongs(SetExpression, FromSource);
}
