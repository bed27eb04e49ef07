/*
 * SQL printing and source checks for CASE expressions. The CASE node prints its optional case
 * operand, each WHEN/THEN item, an optional ELSE part and then END, separated by single spaces.
 * GetItems guards indexed access with a bounds check.
 */
#include "ast/Expressions.h"

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "platform/core/Strings.h"

// ---- CASE -----------------------------------------------------------------------------

void TSQLCaseFunctionItem::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteKeyword("WHEN");
    Builder->Space();
    Print(WhenExpression, Builder, MultiLine);
    Builder->Space();
    Builder->WriteKeyword("THEN");
    Builder->Space();
    Print(ThenExpression, Builder, MultiLine);
}

bool TSQLCaseFunctionItem::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // An item counts as belonging when either its WHEN side or its THEN side does; both are not
    // required.
    return Belongs(WhenExpression, FromSource) || Belongs(ThenExpression, FromSource);
}

TSQLCaseFunctionItem* TSQLExpressionCaseFunction::GetItems(int I) const {
    // For example, with 2 items an index of 2 or -1 raises EListError, and the message carries the
    // index.
    if (I < 0 || I >= GetCount()) throw EListError(Format("List index out of bounds (%d)", I));
    return Items[I];
}

void TSQLExpressionCaseFunction::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteKeyword("CASE");
    if (CaseExpression) {
        Builder->Space();
        CaseExpression->BuildSQL(Builder, MultiLine);
    }
    // The space written after CASE (or after the operand) and after each item keeps the parts
    // apart. ELSE also ends in a space, so END always follows one blank, as in CASE x WHEN 1 THEN
    // 'a' ELSE 'b' END.
    Builder->Space();
    for (TSQLCaseFunctionItem* item : Items) {
        Print(item, Builder, MultiLine);
        Builder->Space();
    }
    if (ElseExpression) {
        Builder->WriteKeyword("ELSE");
        Builder->Space();
        ElseExpression->BuildSQL(Builder, MultiLine);
        Builder->Space();
    }
    Builder->WriteKeyword("END");
}

bool TSQLExpressionCaseFunction::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // A CASE with no items is judged by its operand alone. Otherwise only the items count, and the
    // operand and ELSE part are not checked; a null item makes the answer false.
    if (Items.empty()) return Belongs(CaseExpression, FromSource);
    for (TSQLCaseFunctionItem* item : Items)
        if (!item || !item->ContainsOnlyItemsWithFromSource(FromSource)) return false;
    return true;
}
