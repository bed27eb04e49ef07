#include "ast/Expressions.h"

// ---- TSQLExpressionItem -------------------------------------------------------------

bool TSQLExpressionItem::ContainsOnlyItemsWithFromSource(TSQLFromSource*) { return false; }
void TSQLExpressionItem::RemoveLExpression(TSQLExpressionItem*) {}
void TSQLExpressionItem::RestoreLExpression(TSQLExpressionItem*) {}
bool TSQLExpressionItem::IsLogical() { return false; }

// A value that is no predicate has no left operand to find; it is kept whole
// rather than turned into a synthetic comparison.
TSQLExpressionItem* TSQLExpressionItem::FindExpressionItem(TSQLExpressionItem*& Item) {
    Item = nullptr;
    return this;
}

TSQLExpressionItem* TSQLExpressionItem::Clone() { return static_cast<TSQLExpressionItem*>(TastNode::Clone()); }
