/*
 * Prints and copies the leaf expressions: constants, variables, columns, parameterless and
 * parameterised functions, and scalar sub-queries. Columns and functions also answer the
 * FROM-source test. Leaves that print a single token ignore MultiLine.
 */
#include "ast/Expressions.h"

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"

// ---- leaves -------------------------------------------------------------------------

void TSQLExpressionConstant::Assign(const TPersistent* Source) {
    TSQLExpressionItem::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionConstant*>(Source)) Value = source->Value;
}

// VarToStr turns the Variant into text, and WriteNumber writes that text.
void TSQLExpressionConstant::BuildSQLDirect(TSQLBuilder* Builder, bool) { Builder->WriteNumber(VarToStr(Value)); }

void TSQLExpressionVariable::Assign(const TPersistent* Source) {
    TSQLExpressionItem::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionVariable*>(Source)) Name = source->Name;
}

void TSQLExpressionVariable::BuildSQLDirect(TSQLBuilder* Builder, bool) { Builder->WriteNumber(Name); }

void TSQLExpressionColumn::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) { Print(Column, Builder, MultiLine); }

bool TSQLExpressionColumn::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // This is pointer equality: a column belongs only when its ReferencedSource is exactly
    // FromSource. A null Column never belongs.
    return Column && Column->ReferencedSource == FromSource;
}

void TSQLExpressionParameterlessFunction::Assign(const TPersistent* Source) {
    TSQLExpressionItem::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLExpressionParameterlessFunction*>(Source)) Name = source->Name;
}

void TSQLExpressionParameterlessFunction::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    Builder->WriteFunctionName(Name, SyntaxProvider);
}

void TSQLExpressionFunction::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Function, Builder, MultiLine);
}

bool TSQLExpressionFunction::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    if (!Function || !Function->Params) return false;
    for (int i = 0; i < Function->Params->GetCount(); ++i) {
        // Items are read through the TastNodeWithList accessor, and any item that is not a
        // TSQLFunctionParamExpression is skipped. The first parameter whose expression belongs
        // makes the answer true.
        auto* param = dynamic_cast<TSQLFunctionParamExpression*>(Function->Params->TastNodeWithList::GetItems(i));
        if (param && Belongs(param->Expression, FromSource)) return true;
    }
    return false;
}

void TSQLExpressionSelect::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    Builder->WriteSymbol("(");
    Print(SubQuery, Builder, false);
    Builder->WriteSymbol(")");
}

void TSQLExpressionSelect::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
    TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}
