/*
 * Lists of expression items, the AND/OR collections built on them, and the node-list based
 * TSQLExpressionsList. Index access is bounds-checked and raises EListError. Delete frees an
 * entry, while Extract hands it back to the caller. Removing references to a FROM source drops the
 * entries that belong to it. When KeepPlaces is set, it leaves null places instead, which printing
 * and the L-expression walks skip.
 */
#include "ast/Expressions.h"

#include <utility>

#include "ast/ExpressionSupport.h"
#include "ast/SQLBuilder.h"
#include "platform/core/Strings.h"

// ---- item lists and AND/OR ------------------------------------------------------------------------

void TSQLExpressionItemsList::CheckIndex(int Index, bool AllowEnd) const {
    // AllowEnd admits Index == GetCount() so that an insert can go at the end. For example, with 3
    // items, Insert(3, x) appends, but GetItems(3) throws.
    if (Index < 0 || Index > GetCount() || (Index == GetCount() && !AllowEnd))
        throw EListError(Format("List index out of bounds (%d)", Index));
}

// Add does no check and also accepts null.
void TSQLExpressionItemsList::Add(TSQLExpressionItem* Item) { Items.push_back(Item); }

void TSQLExpressionItemsList::Insert(int Index, TSQLExpressionItem* Item) {
    CheckIndex(Index, true);
    Items.insert(Items.begin() + Index, Item);
}

// Delete frees the entry it takes out; Extract leaves ownership with the caller.
void TSQLExpressionItemsList::Delete(int Index) { FreeNode(Extract(Index)); }

TSQLExpressionItem* TSQLExpressionItemsList::Extract(int Index) {
    CheckIndex(Index);
    TSQLExpressionItem* item = Items[Index];
    Items.erase(Items.begin() + Index);
    return item;
}

// Finds the first entry with the same pointer as Item. It returns null if there is none, for
// example for an item held by another list.
TSQLExpressionItem* TSQLExpressionItemsList::Extract(TSQLExpressionItem* Item) {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == Item) return Extract(static_cast<int>(i));
    return nullptr;
}

TSQLExpressionItem* TSQLExpressionItemsList::GetItems(int Index) const {
    CheckIndex(Index);
    return Items[Index];
}

void TSQLExpressionItemsList::SetItems(int Index, TSQLExpressionItem* Item) {
    CheckIndex(Index);
    // Setting the same pointer again frees nothing. Otherwise the old entry is freed and replaced,
    // so SetItems(i, nullptr) frees the entry and keeps a null place.
    if (Items[Index] != Item) FreeNode(std::exchange(Items[Index], Item));
}

bool TSQLExpressionItemsList::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // An empty list belongs to no source.
    if (Items.empty()) return false;
    for (TSQLExpressionItem* item : Items)
        if (!Belongs(item, FromSource)) return false;
    return true;
}

void TSQLExpressionItemsList::RemoveReferencesToFromSource(TSQLFromSource* FromSource) {
    // Walks from the end so that Delete does not shift indices still to be visited. For example,
    // with items [a,b,c] where a and c belong, index 2 goes first and then index 0.
    for (int i = GetCount(); i-- > 0;) {
        if (!Belongs(Items[i], FromSource)) continue;
        if (KeepPlaces)
            SetItems(i, nullptr);
        else
            Delete(i);
    }
    // The base class's own cleanup runs after the list entries have been handled.
    TSQLExpressionItem::RemoveReferencesToFromSource(FromSource);
}

// Null entries (kept places) print nothing and no operator of their own.
void TSQLExpressionLogicalCollection::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    bool first = true;
    for (TSQLExpressionItem* item : Items) {
        if (!item) continue;
        if (!first) {
            Builder->Space();
            WriteLogicalOperator(Builder);
            Builder->Space();
        }
        item->BuildSQL(Builder, MultiLine);
        first = false;
    }
}

void TSQLExpressionLogicalCollection::RemoveLExpression(TSQLExpressionItem* AExpression) {
    for (TSQLExpressionItem* item : Items)
        if (item) item->RemoveLExpression(AExpression);
}

void TSQLExpressionLogicalCollection::RestoreLExpression(TSQLExpressionItem* AExpression) {
    for (TSQLExpressionItem* item : Items)
        if (item) item->RestoreLExpression(AExpression);
}

TSQLExpressionItem* TSQLExpressionLogicalCollection::FindExpressionItem(TSQLExpressionItem*& Item) {
    Item = nullptr;
    // Item is reset to null first. A list that is empty, or starts with a null place, returns
    // itself without looking deeper.
    if (Items.empty() || !Items[0]) return this;
    // The first entry is taken out, and what its FindExpressionItem returns is put back at index
    // 0, so that call may replace it. The list itself is always returned.
    TSQLExpressionItem* first = Extract(0);
    Insert(0, first->FindExpressionItem(Item));
    return this;
}

// The operators are passed to the builder as "And" and "Or", in this mixed case.
void TSQLExpressionAnd::WriteLogicalOperator(TSQLBuilder* Builder) { Builder->WriteKeyword("And"); }
void TSQLExpressionOr::WriteLogicalOperator(TSQLBuilder* Builder) { Builder->WriteKeyword("Or"); }

// ---- TSQLExpressionsList --------------------------------------------------------------------------

TSQLExpressionItem* TSQLExpressionsList::GetItems(int Index) const {
    return As<TSQLExpressionItem>(TastNodeWithList::GetItems(Index));
}

void TSQLExpressionsList::SetItems(int Index, TSQLExpressionItem* Item) { TastNodeWithList::SetItems(Index, Item); }

bool TSQLExpressionsList::ContainsOnlyItemsWithFromSource(TSQLFromSource* FromSource) {
    // As with the item list, an empty list belongs to no source.
    if (GetCount() == 0) return false;
    for (int i = 0; i < GetCount(); ++i)
        if (!Belongs(GetItems(i), FromSource)) return false;
    return true;
}

void TSQLExpressionsList::RemoveReferencesToFromSource(TSQLFromSource* FromSource) {
    // There is no KeepPlaces here: entries that belong are always deleted, walking from the end.
    for (int i = GetCount(); i-- > 0;)
        if (Belongs(GetItems(i), FromSource)) Delete(i);
    TastNodeWithList::RemoveReferencesToFromSource(FromSource);
}
