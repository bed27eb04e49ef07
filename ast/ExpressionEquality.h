#pragma once
// Textual equality of expressions, as the query model compares them.

#include <string>

class TSQLExpressionItem;

// The text expressions are compared by: the single-line print, upper-cased.
// Two expressions are equal exactly when their texts are; a caller that
// compares many expressions can keep the texts.
std::string ExpressionMatchText(TSQLExpressionItem* Expression);

// Both null, or both print the same single-line text apart from letter case.
// Uses the shared single-line builder, so it must not run while a tree is
// printed through it.
bool IsExpressionsEqual(TSQLExpressionItem* A, TSQLExpressionItem* B);
