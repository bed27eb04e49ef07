/*
 * SQL printing, copying and source checks for the aggregate expression nodes. Each BuildSQLDirect
 * writes the function name through the builder and the node's SyntaxProvider, then the argument
 * part. That part is "(*)" for the plain aggregate, one parameter optionally led by DISTINCT, or a
 * parameter list.
 */
#include "ast/Expressions.h"

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"

// ---- aggregates -------------------------------------------------------------------------

void TSQLExpressionAggregate::Assign(const TPersistent* Source) {
    TSQLExpressionItem::Assign(Source);
    // The base Assign runs first in every case; the name is copied only when Source is also an
    // aggregate.
    if (const auto* source = dynamic_cast<const TSQLExpressionAggregate*>(Source)) Name = source->Name;
}

void TSQLExpressionAggregate::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    Builder->WriteFunctionName(Name, SyntaxProvider);
    // The plain aggregate has no parameter, so it always prints as NAME(*), for example COUNT(*).
    Builder->WriteSymbol("(*)");
}

void TSQLExpressionAggregate1Param::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteFunctionName(Name, SyntaxProvider);
    Builder->WriteSymbol("(");
    Print(Param, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

bool TSQLExpressionAggregate1Param::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    return Belongs(Param, FromSource);
}

void TSQLExpressionAggregate1ParamWPrefix::Assign(const TPersistent* Source) {
    TSQLExpressionAggregate1Param::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionAggregate1ParamWPrefix*>(Source))
        Distinct = source->Distinct;
}

void TSQLExpressionAggregate1ParamWPrefix::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteFunctionName(Name, SyntaxProvider);
    Builder->WriteSymbol("(");
    // Only a Distinct of exactly 1 prints the keyword. For example, Param x with Distinct 1 prints
    // NAME(DISTINCT x); any other value prints NAME(x).
    if (Distinct == 1) {
        Builder->WriteKeyword("DISTINCT");
        Builder->Space();
    }
    Print(Param, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

void TSQLExpressionAggregateWParams::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteFunctionName(Name, SyntaxProvider);
    Builder->WriteSymbol("(");
    Print(Params, Builder, MultiLine);
    Builder->WriteSymbol(")");
}

bool TSQLExpressionAggregateWParams::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // With no parameter list, the aggregate is not counted as belonging to FromSource.
    return Params && Params->ContainsOnlyItemsWithFromSource(FromSource);
}
