#pragma once
// Helpers shared by the files that implement the expression node classes.

#include "ast/Expressions.h"

// Asks Expression when it is set; a null operand answers false.
inline bool Belongs(TSQLExpressionItem* Expression, TSQLFromSource* FromSource) {
    return Expression && Expression->ContainsOnlyItemsWithFromSource(FromSource);
}

inline void Print(TastNode* Node, TSQLBuilder* Builder, bool MultiLine) {
    if (Node) Node->BuildSQL(Builder, MultiLine);
}
