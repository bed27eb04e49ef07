/*
 * Implements the behaviour shared by members and groups of the union tree. It keeps each object's
 * ParentQuery and its group's Items in step, follows a group that is freed, reorders items inside
 * a group, and stores the chosen set operator in the template. Membership changes go through
 * SetParentQuery, which unlinks from the old group, appends to the new one, moves the free
 * notification and asks the root to refresh its order and navigation bar.
 */
#include "model/QueryBase.h"

#include <algorithm>

#include "ast/Statements.h"
#include "model/DesignerControls.h"
#include "model/SubQuery.h"
#include "platform/core/Strings.h"
#include "platform/ui/Menus.h"

TvnQueryBase::TvnQueryBase(TComponent* AOwner) : TvnQueryBuilderControlOwner(AOwner) {
    // RootQuery is copied from an owner that is itself part of the tree; under any other owner it
    // stays null.
    if (auto* owner = dynamic_cast<TvnQueryBase*>(AOwner)) RootQuery = owner->RootQuery;
}

void TvnQueryBase::Destroy() {
    // Leaving the group first takes this object out of the group's Items, so the group holds no
    // pointer to a freed object.
    SetParentQuery(nullptr);
    FreeNode(QueryNode);
    QueryNode = nullptr;
    inherited::Destroy();
}

void TvnQueryBase::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent == ParentQuery) {
        // During teardown the link is just dropped; otherwise the object is re-attached to the
        // root, unless it is the root itself.
        if (IsDestroying() || !RootQuery || RootQuery->IsDestroying()) {
            ParentQuery = nullptr;
        } else {
            // The group goes while this object stays: it moves to the root.
            ParentQuery = nullptr;
            if (RootQuery != this) SetParentQuery(RootQuery);
        }
    }
    inherited::Notification(AComponent, Operation);
}

void TvnQueryBase::LoadFromAST(TSQLSubQueryExpression* Node) {
    // Loading the node already held keeps it; a different node frees the old template first.
    if (Node != QueryNode) FreeNode(QueryNode);
    QueryNode = Node;
    if (ControlsCreated) UpdateUnionOperator();
}

void TvnQueryBase::GetDatasourcesBottomUp(std::vector<TSQLFromSource*>&) {}

void TvnQueryBase::GetASTChildren(std::vector<TastNode*>& List) {
    if (QueryNode) List.push_back(QueryNode);
}

TvnSubQuery* TvnQueryBase::GetRootQuery() { return RootQuery; }

void TvnQueryBase::SetParentQuery(TvnUnionGroup* Group) {
    if (Group == ParentQuery) return;
    if (TvnUnionGroup* old = ParentQuery) {
        auto& items = old->Items;
        // Erase-remove drops every occurrence of this object from the old group's list.
        items.erase(std::remove(items.begin(), items.end(), this), items.end());
        old->RemoveFreeNotification(this);
        // ParentQuery is already null when the old group is told its SQL changed; a group that is
        // being destroyed is not told at all.
        ParentQuery = nullptr;
        if (!old->IsDestroying()) old->NotifySQLUpdated();
    }
    ParentQuery = Group;
    if (Group) {
        Group->Items.push_back(this);
        Group->FreeNotification(this);
        Group->NotifySQLUpdated();
        if (RootQuery) RootQuery->AlignNavBar();
    }
    if (RootQuery && !RootQuery->IsDestroying()) RootQuery->UpdateUnionSubQueriesOrder();
}

void TvnQueryBase::InsertAfter(TvnQueryBase* Item) {
    TvnUnionGroup* group = ParentQuery;
    if (!group || !Item || Item == this) return;
    if (Item->ParentQuery != group) {
        Item->SetParentQuery(group);
        group->Move(group->IndexOf(Item), group->IndexOf(this) + 1);
    } else {
        group->Move(group->IndexOf(Item), group->IndexOf(this));
    }
    NotifySQLUpdated();
    if (RootQuery) {
        RootQuery->UpdateUnionSubQueriesOrder();
        RootQuery->AlignNavBar();
    }
}

void TvnQueryBase::InsertBefore(TvnQueryBase* Item) {
    TvnUnionGroup* group = ParentQuery;
    if (!group || !Item || Item == this) return;
    // When Item is already in this group, SetParentQuery returns at once and only the move takes
    // place.
    Item->SetParentQuery(group);
    group->Move(group->IndexOf(Item), group->IndexOf(this));
    NotifySQLUpdated();
    if (RootQuery) {
        RootQuery->UpdateUnionSubQueriesOrder();
        RootQuery->AlignNavBar();
    }
}

void TvnQueryBase::SetUnionOperator(const std::string& Name) {
    if (!QueryNode) return;
    // Both sides are trimmed or upper-cased before comparing, so " union all" and "UNION ALL"
    // count as the same choice.
    std::string current = AnsiUpperCase(QueryNode->GetSimpleUnionOperator());
    std::string chosen = AnsiUpperCase(Trim(Name));
    if (chosen.empty() || chosen == current) return;
    const bool all = chosen.find(" ALL") != std::string::npos;
    // Every " ALL" is erased and remembered in the flag: "UNION ALL" is stored as operator "UNION"
    // with UnionAll true.
    for (std::size_t at; (at = chosen.find(" ALL")) != std::string::npos;) chosen.erase(at, 4);
    WithUpdate([&] {
        QueryNode->UnionOperator = chosen;
        QueryNode->UnionAll = all;
        NotifySQLUpdated();
        // The template is updated even without controls; the glyph is refreshed only when controls
        // exist.
        if (!ControlsCreated) return;
        if (auto* glyph = dynamic_cast<TvnUnionOperatorControl*>(GetUnionOperator())) {
            glyph->SetUnionOperator(chosen);
            glyph->SetAll(all);
            glyph->UpdateContent();
        }
    });
}

void TvnQueryBase::SetUnionOperatorEvent(TObject* Sender) {
    // A Sender that is not a menu item is ignored.
    if (auto* item = dynamic_cast<TMenuItem*>(Sender)) SetUnionOperator(item->Caption());
}
