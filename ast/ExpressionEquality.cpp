/*
 * Expressions compare by their upper-cased single-line SQL, so "a" and "A" match; null matches
 * only null.
 */
#include "ast/ExpressionEquality.h"

#include "ast/Expressions.h"
#include "platform/core/Strings.h"

std::string ExpressionMatchText(TSQLExpressionItem* Expression) { return AnsiUpperCase(Expression->GetSimpleSQL()); }

bool IsExpressionsEqual(TSQLExpressionItem* A, TSQLExpressionItem* B) {
    if (!A || !B) return A == B;
    const std::string a = ExpressionMatchText(A);
    return a == ExpressionMatchText(B);
}
