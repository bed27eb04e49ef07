/*
 * Rewrites AND/OR/NOT condition trees, taking ownership of the nodes and freeing those it drops.
 * SimplifyLogicalExpression strips double negation, pushes a NOT over a collection inward by De
 * Morgan, then flattens the resulting collection, simplifying each item by a recursive call. The
 * bracket helpers give every moved item the brackets node it needs, so the rewritten tree prints
 * with the same grouping.
 */
#include "ast/LogicalExpressionUtils.h"

#include <utility>

#include "ast/Expressions.h"

namespace {

TSQLExpressionItem* WrapInBrackets(TSQLExpressionItem* Item) {
    return TSQLExpressionBrackets::Create(Item->SyntaxProvider, Item);
}

// NOT NOT X (under any brackets) becomes X with its own brackets; the
// dropped nodes are freed. X may be null when the inner NOT had no operand.
TSQLExpressionItem* RemoveDoubleNegation(TSQLExpressionItem* E) {
    for (;;) {
        // Brackets around either NOT are looked through. The loop repeats, so NOT NOT NOT NOT X
        // reduces to X, and NOT NOT NOT X reduces to NOT X.
        auto* outer = dynamic_cast<TSQLExpressionNot*>(CoreOfExpression(E));
        if (!outer || !outer->Expression) return E;
        auto* inner = dynamic_cast<TSQLExpressionNot*>(CoreOfExpression(outer->Expression));
        if (!inner) return E;
        // The operand is detached before E is freed, so freeing the NOT nodes and their brackets
        // leaves it in place.
        TSQLExpressionItem* operand = std::exchange(inner->Expression, nullptr);
        FreeNode(E);
        E = operand;
    }
}

// NOT (x AND y) becomes Not x Or Not y, NOT (x OR y) becomes Not x And Not y.
TSQLExpressionItem* ApplyDeMorgan(TSQLExpressionItem* E) {
    auto* negation = dynamic_cast<TSQLExpressionNot*>(CoreOfExpression(E));
    if (!negation || !negation->Expression) return E;
    auto* collection = dynamic_cast<TSQLExpressionLogicalCollection*>(CoreOfExpression(negation->Expression));
    if (!collection) return E;
    TSQLExpressionLogicalCollection* opposite = nullptr;
    if (Is<TSQLExpressionAnd>(collection))
        opposite = TSQLExpressionOr::Create(collection->SyntaxProvider);
    else
        opposite = TSQLExpressionAnd::Create(collection->SyntaxProvider);
    // For example, NOT (a AND (b OR c)) becomes NOT a OR NOT (b OR c). Flatten then simplifies the
    // second item again, giving NOT a OR NOT b AND NOT c.
    opposite->TakeItemsFrom(collection, true);
    // The items were moved out first, so only the NOT, its brackets and the emptied collection are
    // freed here.
    FreeNode(E);
    return opposite;
}

// Simplifies every item of Collection, drops the items that vanish and merges
// unbracketed collections of the same class into it, keeping their order.
void Flatten(TSQLExpressionLogicalCollection* Collection) {
    const bool isAnd = Is<TSQLExpressionAnd>(Collection);
    // Walks from the end, so items inserted at i are not visited again. A nested collection is
    // emptied from its last item, each inserted at i. For example, AND(a, AND(b, c)) at i = 1
    // gives (a, c), then (a, b, c).
    for (int i = Collection->GetCount() - 1; i >= 0; --i) {
        TSQLExpressionItem* item = SimplifyLogicalExpression(Collection->Extract(i));
        // An item that simplified to null is dropped, shrinking the collection.
        if (!item) continue;
        // The comparison is exact. A bracketed nested collection comes back with a brackets node
        // on top, so it is kept whole.
        if (item->ClassType() == Collection->ClassType()) {
            auto* nested = static_cast<TSQLExpressionLogicalCollection*>(item);
            while (nested->GetCount() > 0) Collection->Insert(i, nested->Extract(nested->GetCount() - 1));
            FreeNode(nested);
        } else {
            // Under AND, an unbracketed OR item, such as one produced by De Morgan, gets brackets.
            Collection->Insert(i, isAnd ? BracketForAnd(item) : item);
        }
    }
}

}  // namespace

TSQLExpressionItem* CoreOfExpression(TSQLExpressionItem* E) {
    while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(E)) E = brackets->Expression;
    return E;
}

TSQLExpressionItem* BracketForAnd(TSQLExpressionItem* Item) {
    return Is<TSQLExpressionOr>(Item) ? WrapInBrackets(Item) : Item;
}

TSQLExpressionItem* BracketForNot(TSQLExpressionItem* Item) {
    return Is<TSQLExpressionLogicalCollection>(Item) ? WrapInBrackets(Item) : Item;
}

void TSQLExpressionLogicalCollection::TakeItemsFrom(TSQLExpressionLogicalCollection* Source, bool Negate) {
    // Moving from itself would never empty Source, since each extracted item is added back.
    if (Source == this) return;
    // The extender is copied only when both collections have one.
    if (Extender && Source->Extender) Extender->Assign(Source->Extender);
    while (Source->GetCount() > 0) {
        TSQLExpressionItem* item = Source->Extract(0);
        // Null items are moved unchanged rather than negated.
        if (Negate && item) item = TSQLExpressionNot::Create(SyntaxProvider, BracketForNot(item));
        Add(item);
    }
}

TSQLExpressionItem* SimplifyLogicalExpression(TSQLExpressionItem* E) {
    TSQLExpressionItem* core = CoreOfExpression(E);
    // Anything other than a NOT or a collection is returned untouched, so no nodes are freed.
    if (!Is<TSQLExpressionNot>(core) && !Is<TSQLExpressionLogicalCollection>(core)) return E;
    E = ApplyDeMorgan(RemoveDoubleNegation(E));
    auto* collection = dynamic_cast<TSQLExpressionLogicalCollection*>(E);
    if (!collection) return E;
    Flatten(collection);
    // A collection left empty is freed and null returned, so callers must accept a null condition.
    if (collection->GetCount() > 0) return collection;
    FreeNode(collection);
    return nullptr;
}

TSQLExpressionItem* PrepareLogicalExpressionForLoading(TSQLExpressionItem* E) { return SimplifyLogicalExpression(E); }

TSQLExpressionItem* PrepareUnbracketedForLoading(TSQLExpressionItem* E, bool AlsoAroundOr) {
    E = PrepareLogicalExpressionForLoading(E);
    for (;;) {
        auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(E);
        TSQLExpressionItem* core = CoreOfExpression(E);
        // Each round strips one brackets node and prepares what it held. For example, ((a AND b))
        // loses both brackets nodes over two rounds. The loop stops at brackets around anything
        // other than AND, or OR with AlsoAroundOr.
        if (!brackets || !(Is<TSQLExpressionAnd>(core) || (AlsoAroundOr && Is<TSQLExpressionOr>(core)))) return E;
        TSQLExpressionItem* inner = std::exchange(brackets->Expression, nullptr);
        FreeNode(brackets);
        E = PrepareLogicalExpressionForLoading(inner);
    }
}
