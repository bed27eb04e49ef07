#pragma once
// The parse entry points of TastSyntaxProvider run the dialect's scanner and
// parser, so they are defined here, in the layer where parser and tree meet
// (SyntaxProviderParse.cpp): ParseSelect, ParseExpression, ParseObjectName and
// ParseSelectItem as declared in ast/SyntaxProvider.h, and the condition parse
// below, with which every dialect answers the abstract ParseLogicalExpression.

#include <string>

class TastSyntaxProvider;
class TSQLExpressionItem;

// Parses a condition with Provider's scanner and parser; RequireLeftOperand
// false lets predicates omit their left operand (criteria cells). Raises
// EvnSQLError "Bad logical expression". The caller owns the result.
TSQLExpressionItem* vnParseLogicalExpression(TastSyntaxProvider* Provider, const std::string& Text,
                                             bool RequireLeftOperand);
