/*
 * Prints the predicates IS, IS NULL, IN over a list or a sub-query, BETWEEN, LIKE-style templates,
 * EXISTS and OVERLAPS, and copies their flags in Assign. Each Assign lets the base class copy
 * first, then copies the node's own flags only when Source is of the same class. A subclass prints
 * by calling its parent's BuildSQLDirect and appending its tail, so keyword order comes from the
 * parent. The FROM-source tests answer true as soon as one of the operands they check belongs.
 */
#include "ast/Expressions.h"

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"

// ---- IS, IN, BETWEEN, LIKE ------------------------------------------------------------------

void TSQLExpressionIs::Assign(const TPersistent* Source) {
    TSQLExpressionLogicalOperation::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionIs*>(Source)) Negated = source->Negated;
}

void TSQLExpressionIs::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    Builder->Space();
    Builder->WriteKeyword("IS");
    if (Negated) {
        Builder->Space();
        // Here negation comes after IS, giving x IS NOT. IN, BETWEEN and LIKE put NOT before their
        // keyword instead.
        Builder->WriteKeyword("NOT");
    }
}

void TSQLExpressionIsNull::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    TSQLExpressionIs::BuildSQLDirect(Builder, MultiLine);
    Builder->Space();
    // Appended to the parent's output, giving x IS NULL, or x IS NOT NULL when Negated is set.
    Builder->WriteKeyword("NULL");
}

void TSQLExpressionIn::Assign(const TPersistent* Source) {
    TSQLExpressionLogicalOperation::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionIn*>(Source)) Negated = source->Negated;
}

void TSQLExpressionIn::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    if (Negated) {
        Builder->Space();
        Builder->WriteKeyword("NOT");
    }
    Builder->Space();
    Builder->WriteKeyword("IN");
}

void TSQLExpressionInSet::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    TSQLExpressionIn::BuildSQLDirect(Builder, MultiLine);
    Builder->Space();
    Builder->WriteSymbol("(");
    // Values is printed as one node. A null Values prints empty brackets, giving x IN ().
    Print(Values, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

bool TSQLExpressionInSet::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // A null Values list counts as not belonging, and then only the left operand decides.
    return Belongs(Expression, FromSource) || (Values && Values->ContainsOnlyItemsWithFromSource(FromSource));
}

void TSQLExpressionInSubQuery::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    TSQLExpressionIn::BuildSQLDirect(Builder, MultiLine);
    Builder->Space();
    Builder->WriteSymbol("(");
    Print(SubQuery, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

void TSQLExpressionInSubQuery::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
    TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

void TSQLExpressionBetween::Assign(const TPersistent* Source) {
    TSQLExpressionOperation::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionBetween*>(Source)) Negated = source->Negated;
}

void TSQLExpressionBetween::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    if (Negated) {
        Builder->Space();
        Builder->WriteKeyword("Not");
    }
    Builder->Space();
    Builder->WriteKeyword("Between");
    Builder->Space();
    // Example: operand a, Negated set and bounds 1 and 5 print a Not Between 1 And 5. A null bound
    // leaves its slot empty but keeps the keywords.
    Print(LowExpression, Builder, MultiLine);
    Builder->Space();
    Builder->WriteKeyword("And");
    Builder->Space();
    Print(HighExpression, Builder, MultiLine);
}

bool TSQLExpressionBetween::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    return Belongs(Expression, FromSource) || Belongs(LowExpression, FromSource) || Belongs(HighExpression, FromSource);
}

void TSQLExpressionLikeTemplate::Assign(const TPersistent* Source) {
    TSQLExpressionLogicalOperation::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionLikeTemplate*>(Source)) {
        Operation = source->Operation;
        Negated = source->Negated;
    }
}

void TSQLExpressionLikeTemplate::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    if (Negated) {
        Builder->Space();
        Builder->WriteKeyword("Not");
    }
    Builder->Space();
    // Operation is written as the keyword itself, so the node prints whatever keyword it holds.
    Builder->WriteKeyword(Operation);
    Builder->Space();
    Print(Pattern, Builder, MultiLine);
    if (EscapeExpression) {
        Builder->Space();
        Builder->WriteKeyword("Escape");
        Builder->Space();
        // The escape part is printed only when set. The FROM-source test below does not look at
        // it.
        EscapeExpression->BuildSQL(Builder, MultiLine);
    }
}

bool TSQLExpressionLikeTemplate::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    return Belongs(Expression, FromSource) || Belongs(Pattern, FromSource);
}

// ---- EXISTS, OVERLAPS ---------------------------------------------------------------------------

void TSQLExpressionExists::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteKeyword("Exists");
    // No space is written between the keyword and the bracket: Exists(...).
    Builder->WriteSymbol("(");
    Print(SubQuery, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

void TSQLExpressionExists::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
    TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

void TSQLExpressionOverlaps::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // Example output: (a,b) Overlaps (c,d), with no space after either comma.
    Builder->WriteSymbol("(");
    Print(Period1Start, Builder, MultiLine);
    Builder->WriteSymbol(",");
    Print(Period1End, Builder, MultiLine);
    Builder->WriteSymbol(")");
    Builder->Space();
    Builder->WriteKeyword("Overlaps");
    Builder->Space();
    Builder->WriteSymbol("(");
    Print(Period2Start, Builder, MultiLine);
    Builder->WriteSymbol(",");
    Print(Period2End, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

bool TSQLExpressionOverlaps::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    return Belongs(Period1Start, FromSource) || Belongs(Period1End, FromSource) || Belongs(Period2Start, FromSource) ||
           Belongs(Period2End, FromSource);
}
