/*
 * Implements the nodes that wrap one operand: the plain operand holder, brackets, NOT, CAST, field
 * selection, and the left-operand handling that operations share. Printing goes through Print,
 * which writes nothing for a null operand, so a missing operand leaves only the surrounding
 * keywords and symbols. RemoveLExpression, RestoreLExpression and FindExpressionItem pass through
 * brackets and NOT to the operation underneath. That operation compares, frees, refills or reports
 * its left-hand operand.
 */
#include "ast/Expressions.h"

#include <utility>

#include "ast/ExpressionEquality.h"
#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"

// ---- operand-based expressions ----------------------------------------------------------

void TSQLExpressionExpressionItem::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
}

bool TSQLExpressionExpressionItem::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    return Belongs(Expression, FromSource);
}

void TSQLExpressionOperation::RemoveLExpression(TSQLExpressionItem* AExpression) {
    // std::exchange nulls the slot before FreeNode runs, so Expression never points at a freed
    // node. An operand that IsExpressionsEqual does not match is left in place.
    if (IsExpressionsEqual(Expression, AExpression)) FreeNode(std::exchange(Expression, nullptr));
}

void TSQLExpressionOperation::RestoreLExpression(TSQLExpressionItem* AExpression) {
    // Only an empty slot is refilled, and it gets AExpression->Clone() rather than AExpression
    // itself. An operand that is still present is never overwritten.
    if (!Expression && AExpression) Expression = AExpression->Clone();
}

TSQLExpressionItem* TSQLExpressionOperation::FindExpressionItem(TSQLExpressionItem*& Item) {
    Item = Expression;
    return this;
}

void TSQLExpressionBrackets::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteSymbol("(");
    Print(Expression, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

void TSQLExpressionBrackets::RemoveLExpression(TSQLExpressionItem* AExpression) {
    if (Expression) Expression->RemoveLExpression(AExpression);
}

void TSQLExpressionBrackets::RestoreLExpression(TSQLExpressionItem* AExpression) {
    if (Expression) Expression->RestoreLExpression(AExpression);
}

TSQLExpressionItem* TSQLExpressionBrackets::FindExpressionItem(TSQLExpressionItem*& Item) {
    Item = nullptr;
    // The operand may hand back a different node to stand in its place, so the result is stored
    // back into Expression. Item ends up as whatever the operand reported.
    if (Expression) Expression = Expression->FindExpressionItem(Item);
    return this;
}

void TSQLExpressionNot::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteKeyword("Not");
    Builder->Space();
    Print(Expression, Builder, MultiLine);
}

void TSQLExpressionNot::RemoveLExpression(TSQLExpressionItem* AExpression) {
    if (Expression) Expression->RemoveLExpression(AExpression);
}

void TSQLExpressionNot::RestoreLExpression(TSQLExpressionItem* AExpression) {
    if (Expression) Expression->RestoreLExpression(AExpression);
}

TSQLExpressionItem* TSQLExpressionNot::FindExpressionItem(TSQLExpressionItem*& Item) {
    Item = nullptr;
    if (Expression) Expression = Expression->FindExpressionItem(Item);
    return this;
}

void TSQLExpressionCast::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteKeyword("Cast");
    Builder->WriteSymbol("(");
    Print(Expression, Builder, MultiLine);
    Builder->Space();
    Builder->WriteKeyword("As");
    Builder->Space();
    Print(CastType, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

void TSQLExpressionFieldSelection::Assign(const TPersistent* Source) {
    TSQLExpressionExpressionItem::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionFieldSelection*>(Source)) FieldName = source->FieldName;
}

void TSQLExpressionFieldSelection::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    Builder->WriteSymbol(".");
    Builder->WriteIdentifier(FieldName, SyntaxProvider);
}
