// A bracket group of the union tree, and the common operations of groups and
// roots: loading and writing back the items, adding members and groups, and
// moving items into and out of brackets.
#include <algorithm>

#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/QueryBase.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"

namespace {

TastSyntaxProvider* TreeProviderOf(TvnQueryBuilder* Builder) {
    // Null when there is no builder or no syntax provider component; CanUnion and CanBracket then
    // answer false.
    TvnBaseSyntaxProvider* component = Builder ? Builder->SyntaxProvider() : nullptr;
    return component ? component->ASTSyntaxProvider : nullptr;
}

}  // namespace

void TvnUnionGroup::Destroy() {
    // The items are owned by the root; a group that goes on its own takes its
    // items with it.
    // The list is taken out first: an item may already have forgotten this
    // group (it hears of the group's destruction before it goes itself).
    std::vector<TvnQueryBase*> items;
    items.swap(Items);
    // ownerGoes is true for a group with no root, or for a group whose root is being destroyed;
    // the root then frees the items as its own components. A root (RootQuery == this), or a group
    // removed on its own, frees its items itself, last first.
    const bool ownerGoes = !RootQuery || (RootQuery != this && RootQuery->IsDestroying());
    if (!ownerGoes)
        for (auto it = items.rbegin(); it != items.rend(); ++it) (*it)->Free();
    inherited::Destroy();
}

TvnQueryBase* TvnUnionGroup::GetItems(int Index) const {
    if (Index < 0 || Index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Items[static_cast<std::size_t>(Index)];
}

int TvnUnionGroup::IndexOf(TvnQueryBase* Item) const {
    const auto it = std::find(Items.begin(), Items.end(), Item);
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

bool TvnUnionGroup::CanUnion() {
    TastSyntaxProvider* provider = TreeProviderOf(QueryBuilder);
    if (!provider || !RootQuery) return false;
    // The main query and sub-queries use separate support flags of the provider.
    return RootQuery->GetIsMainQuery() ? provider->IsSupportUnions() : provider->IsSupportSubQueryUnions();
}

bool TvnUnionGroup::CanBracket() {
    TastSyntaxProvider* provider = TreeProviderOf(QueryBuilder);
    if (!provider || !RootQuery) return false;
    return RootQuery->GetIsMainQuery() ? provider->IsSupportBracketsInUnions()
                                       : provider->IsSupportSubQueryBracketsInUnions();
}

TvnUnionSubQuery* TvnUnionGroup::Add() {
    // The first member is always allowed; only a further one needs union support.
    if (RootQuery && !RootQuery->UnionSubQueries.empty() && !CanUnion()) {
        if (RootQuery->GetIsMainQuery()) throw Exception("This server don't support unions!");
        throw Exception("This server don't support unions in subqueries!");
    }
    if (IsDestroying()) return nullptr;
    TastSyntaxProvider* provider = TreeProviderOf(QueryBuilder);
    // A new member starts with an empty select list, FROM clause and GROUP BY list; AddAST takes
    // the node over.
    auto* node = TSQLSubQuerySelectExpression::Create(provider);
    node->SelectItems = TSQLSelectItems::Create(provider);
    node->FromClause = TSQLFromClause::Create(provider);
    node->GroupBy = TSQLGroupByList::Create(provider);
    return AddAST(node);
}

TvnUnionGroup* TvnUnionGroup::AddGroup() {
    // Unlike members, even the first group needs bracket support; a group with no root reports the
    // main query's message.
    if (!CanBracket()) {
        if (!RootQuery || RootQuery->GetIsMainQuery()) throw Exception("This server don't support brackets in unions!");
        throw Exception("This server don't support brackets in unions in subqueries!");
    }
    if (IsDestroying()) return nullptr;
    return AddGroupAST(TSQLSubQueryExpressions::Create(TreeProviderOf(QueryBuilder)));
}

TvnUnionSubQuery* TvnUnionGroup::Insert(int Index) {
    // Index may equal the count, to append. With two items, Insert(2) adds the member at index 2,
    // and Move(2, 2) then does nothing.
    if (Index < 0 || Index > GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    TvnUnionSubQuery* member = nullptr;
    WithUpdate([&] {
        member = Add();
        if (!member) return;
        member->SetParentQuery(this);
        Move(IndexOf(member), Index);
        if (member->CanCreateControls()) member->CreateControl();
    });
    return member;
}

TvnUnionGroup* TvnUnionGroup::InsertGroup(int Index) {
    if (Index < 0 || Index > GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    TvnUnionGroup* group = nullptr;
    WithUpdate([&] {
        group = AddGroup();
        if (!group) return;
        group->SetParentQuery(this);
        Move(IndexOf(group), Index);
        if (group->CanCreateControls()) group->CreateControl();
    });
    return group;
}

TvnUnionSubQuery* TvnUnionGroup::AddAST(TSQLSubQuerySelectExpression* SelectNode) {
    TvnUnionSubQuery* member = nullptr;
    // The member is owned by the root as a component, while this group is its parent. The node is
    // freed if the member cannot be made; otherwise the member's LoadFromAST takes it.
    try {
        member = TvnUnionSubQuery::Create(RootQuery);
    } catch (...) {
        FreeNode(SelectNode);
        throw;
    }
    WithUpdate([&] {
        member->WithUpdate([&] {
            member->SetParentQuery(this);
            member->LoadFromAST(SelectNode);
        });
    });
    // Controls are made after the load finishes, and then the union navigation bar is asked to
    // re-arrange.
    if (member->CanCreateControls()) member->CreateControl();
    member->RequestAlignUnionNavbar();
    return member;
}

TvnUnionGroup* TvnUnionGroup::AddGroupAST(TSQLSubQueryExpressions* GroupNode) {
    TvnUnionGroup* group = nullptr;
    try {
        group = TvnUnionGroup::Create(RootQuery);
    } catch (...) {
        FreeNode(GroupNode);
        throw;
    }
    WithUpdate([&] {
        group->WithUpdate([&] {
            group->SetParentQuery(this);
            group->LoadFromAST(GroupNode);
        });
    });
    if (group->CanCreateControls()) group->CreateControl();
    group->RequestAlignUnionNavbar();
    return group;
}

void TvnUnionGroup::LoadFromAST(TSQLSubQueryExpression* GroupNode) {
    auto* chain = As<TSQLSubQueryExpressions>(GroupNode);
    inherited::LoadFromAST(chain);
    WithUpdate([&] {
        // Each item leaves the chain before its model object takes it, so it
        // has one owner at every moment.
        while (chain->GetCount() > 0) {
            TSQLSubQueryExpression* item = chain->Extract(0);
            // Members and nested groups are loaded in chain order; a node of any other kind is
            // freed.
            if (auto* select = dynamic_cast<TSQLSubQuerySelectExpression*>(item))
                AddAST(select);
            else if (auto* group = dynamic_cast<TSQLSubQueryExpressions*>(item))
                AddGroupAST(group);
            else
                FreeNode(item);
        }
        NotifySQLUpdated();
    });
}

void TvnUnionGroup::GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) {
    // A group has no FROM sources of its own, so the request passes to its parent.
    if (ParentQuery) ParentQuery->GetDatasourcesBottomUp(List);
}

TastNode* TvnUnionGroup::GetASTTree() {
    if (!QueryNode) return nullptr;
    // The group's own node is cloned and each item's fresh tree is appended, so for items A, (), B
    // the result holds A and B. Items that build no tree are skipped, and a failure frees the
    // partial tree.
    auto* tree = static_cast<TSQLSubQueryExpressions*>(QueryNode->Clone());
    try {
        for (TvnQueryBase* item : Items) {
            auto* member = static_cast<TSQLSubQueryExpression*>(item->GetASTTree());
            // A group emptied by bracket editing stays in the tree until the user
            // removes it, but brackets around nothing are no SQL: it is left out.
            auto* group = dynamic_cast<TSQLSubQueryExpressions*>(member);
            if (group && group->GetCount() == 0) {
                FreeNode(member);
                continue;
            }
            if (member) tree->Add(member);
        }
    } catch (...) {
        FreeNode(tree);
        throw;
    }
    return tree;
}

TPopupMenu* TvnUnionGroup::GetPopupMenu() {
    if (!QueryBuilder) return nullptr;
    QueryBuilder->PopupMenuClear();
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Remove Brackets", [this](TObject* Sender) { RemoveBracketsEvent(Sender); }, false, false, true,
            nullptr);
    QueryBuilder->PopupMenuCompleted();
    return QueryBuilder->ContextMenu;
}

void TvnUnionGroup::Clear() {
    // The bar re-arranges once, when the tree is gone, not after every item.
    TWinControl* bar = GetUnionNavBar();
    if (bar) bar->DisableAlign();
    try {
        // Freeing one component can free others, as when a group frees its items, so the index is
        // checked again against the shrunken count.
        for (int i = ComponentCount() - 1; i >= 0; --i) {
            if (i >= ComponentCount()) continue;
            if (auto* item = dynamic_cast<TvnQueryBase*>(Components(i))) item->Free();
        }
    } catch (...) {
        if (bar) bar->EnableAlign();
        throw;
    }
    if (bar) bar->EnableAlign();
}

// Delete and Remove detach the item from this group without freeing it; Remove ignores an item
// whose parent is another group.
void TvnUnionGroup::Delete(int Index) { GetItems(Index)->SetParentQuery(nullptr); }

void TvnUnionGroup::Remove(TvnQueryBase* Item) {
    if (Item && Item->ParentQuery == this) Item->SetParentQuery(nullptr);
}

void TvnUnionGroup::Move(int From, int To) {
    TvnQueryBase* item = GetItems(From);
    // To must be an existing index, so To == GetCount() raises. Because the item is erased first,
    // To is its final position: [A, B, C] with Move(0, 2) gives [B, C, A].
    if (To < 0 || To >= GetCount()) throw EListError(Format("List index out of bounds (%d)", To));
    if (From == To) return;
    Items.erase(Items.begin() + From);
    Items.insert(Items.begin() + To, item);
    // The root's member list and navigation bar follow the new order unless the root is being
    // destroyed.
    if (RootQuery && !RootQuery->IsDestroying()) {
        RootQuery->UpdateUnionSubQueriesOrder();
        RootQuery->AlignNavBar();
    }
    NotifySQLUpdated();
}

void TvnUnionGroup::AddToBegin(TvnQueryBase* Item) {
    TvnUnionGroup* parent = ParentQuery;
    // Item must stand in the parent before this group. The items just before the group are pulled
    // in one at a time, each to the front: parent [A, B, G, C] with AddToBegin(A) takes B, then A,
    // giving G = [A, B, ...].
    if (!parent || !Item || parent->IndexOf(Item) < 0 || parent->IndexOf(Item) > parent->IndexOf(this)) return;
    parent->WithUpdate([&] {
        TvnQueryBase* taken = nullptr;
        while (taken != Item) {
            taken = parent->GetItems(parent->IndexOf(this) - 1);
            taken->SetParentQuery(this);
            Move(IndexOf(taken), 0);
        }
    });
    if (RootQuery) RootQuery->UpdateUnionSubQueriesOrder();
}

void TvnUnionGroup::AddToEnd(TvnQueryBase* Item) {
    TvnUnionGroup* parent = ParentQuery;
    // Item must stand after this group. The items right after the group are taken in order until
    // Item is reached, each left where SetParentQuery places it, with no Move.
    if (!parent || !Item || parent->IndexOf(Item) <= parent->IndexOf(this)) return;
    parent->WithUpdate([&] {
        TvnQueryBase* taken = nullptr;
        while (taken != Item) {
            taken = parent->GetItems(parent->IndexOf(this) + 1);
            taken->SetParentQuery(this);
        }
    });
    if (RootQuery) RootQuery->UpdateUnionSubQueriesOrder();
}

void TvnUnionGroup::RemoveFromBegin(TvnQueryBase* Item) {
    TvnUnionGroup* parent = ParentQuery;
    if (!parent || IndexOf(Item) < 0) return;
    parent->WithUpdate([&] {
        // Items from the front go to the parent at the group's old index onward: parent [X, G, Y]
        // with G = [A, B, C] and RemoveFromBegin(B) gives [X, A, B, G, Y] and G = [C].
        const int at = parent->IndexOf(this);
        TvnQueryBase* taken = nullptr;
        for (int k = 0; taken != Item; ++k) {
            taken = GetItems(0);
            taken->SetParentQuery(parent);
            parent->Move(parent->IndexOf(taken), at + k);
        }
    });
    if (RootQuery) RootQuery->UpdateUnionSubQueriesOrder();
}

void TvnUnionGroup::RemoveFromEnd(TvnQueryBase* Item) {
    TvnUnionGroup* parent = ParentQuery;
    if (!parent || IndexOf(Item) < 0) return;
    parent->WithUpdate([&] {
        TvnQueryBase* taken = nullptr;
        while (taken != Item) {
            // Items are taken from the back and each is placed right after the group, so their
            // order is kept: G = [A, B, C] with RemoveFromEnd(B) gives [G, B, C] in the parent and
            // G = [A].
            taken = GetItems(GetCount() - 1);
            taken->SetParentQuery(parent);
            parent->Move(parent->IndexOf(taken), parent->IndexOf(this) + 1);
        }
    });
    if (RootQuery) RootQuery->UpdateUnionSubQueriesOrder();
}

void TvnUnionGroup::RemoveBracketsEvent(TObject*) {
    if (!ParentQuery) return;  // a root has no brackets
    // Moving everything from the front up to the last item empties the group in place and keeps
    // the items' order; the empty group is then freed.
    if (!Items.empty()) RemoveFromBegin(Items.back());
    Free();
}
