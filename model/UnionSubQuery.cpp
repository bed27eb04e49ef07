// A SELECT block: its life in the union tree, loading and writing back its
// clauses, and its menus.
#include "model/UnionSubQuery.h"

#include <algorithm>

#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "model/SubQuery.h"

// The FROM clause and select list exist before the member registers, so the root can use them as
// soon as it knows the member.
TvnUnionSubQuery::TvnUnionSubQuery(TComponent* AOwner) : TvnQueryBase(AOwner) {
    FromClause = TvnFromClause::Create(this);
    SelectList = TvnSelectList::Create(this);
    if (RootQuery) {
        if (!RootQuery->ActiveUnionSubQuery) RootQuery->SetActiveUnionSubquery(this);
        RootQuery->RegisterUnionSubQuery(this);
    }
}

void TvnUnionSubQuery::Destroy() {
    // While the root itself is being torn down, the member does not hand over the shown state or
    // unregister.
    if (RootQuery && !RootQuery->IsDestroying()) {
        // The shown member passes to the next one in statement order, or to
        // the one before when this is the last.
        auto& members = RootQuery->UnionSubQueries;
        const auto it = std::find(members.begin(), members.end(), this);
        TvnUnionSubQuery* next = nullptr;
        // With members [A, B, C], destroying B shows C, and destroying C shows B. A sole member
        // leaves null, and so does a member not found in the list.
        if (it != members.end() && members.size() > 1) next = it + 1 != members.end() ? *(it + 1) : *(it - 1);
        RootQuery->SetActiveUnionSubquery(next);
        // The member leaves its parent group before the root forgets it.
        SetParentQuery(nullptr);
        RootQuery->UnregisterUnionSubQuery(this);
    }
    inherited::Destroy();
}

void TvnUnionSubQuery::LoadFromAST(TSQLSubQueryExpression* Node) {
    auto* select = As<TSQLSubQuerySelectExpression>(Node);
    inherited::LoadFromAST(select);
    WithUpdate([&] {
        // Each clause pointer is cleared on the node before it is handed on, so the loader owns it
        // and the select node no longer refers to it.
        TSQLSelectItems* items = select->SelectItems;
        select->SelectItems = nullptr;
        SelectList->LoadSelectListFromAST(items);

        if (TSQLExpressionItem* where = select->WhereExpression) {
            select->WhereExpression = nullptr;
            // The condition node is freed here only when the loader reports true.
            if (SelectList->LoadConditionFromAST(where, gtWhere)) FreeNode(where);
        }
        TSQLGroupByList* groupBy = select->GroupBy;
        select->GroupBy = nullptr;
        SelectList->LoadGroupByListFromAST(groupBy);
        if (TSQLExpressionItem* having = select->HavingExpression) {
            select->HavingExpression = nullptr;
            if (SelectList->LoadConditionFromAST(having, gtHaving)) FreeNode(having);
        }

        // A SELECT without FROM still gets an (empty) FROM node, so tables
        // added later have a clause to go to; an empty clause is not written.
        TSQLFromClause* from = select->FromClause;
        select->FromClause = nullptr;
        if (!from) from = TSQLFromClause::Create(select->SyntaxProvider);
        FromClause->LoadFromAST(from);
        FromClause->LoadJoins(nullptr, nullptr);
        // Sent inside WithUpdate, so listeners get a single change for the whole load.
        NotifySQLUpdated();
    });
}

void TvnUnionSubQuery::GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) {
    FromClause->GetDatasourcesBottomUp(List);
    if (UnionSubQuery) UnionSubQuery->GetDatasourcesBottomUp(List);
}

TastNode* TvnUnionSubQuery::GetASTTree() {
    if (!QueryNode) return nullptr;
    // The clone keeps the node's own settings; its clauses are then replaced by what the model
    // holds now.
    auto* tree = static_cast<TSQLSubQuerySelectExpression*>(QueryNode->Clone());
    try {
        tree->SelectItems = static_cast<TSQLSelectItems*>(SelectList->GetASTTree());
        tree->FromClause = static_cast<TSQLFromClause*>(FromClause->GetASTTree());
        // A member with no tables writes no FROM: the clause is dropped when it has zero items.
        if (tree->FromClause && tree->FromClause->GetCount() == 0) {
            FreeNode(tree->FromClause);
            tree->FromClause = nullptr;
        }
        SelectList->GetFilterTrees(tree->WhereExpression, tree->GroupBy, tree->HavingExpression);
    } catch (...) {
        // On any failure the half-built clone is freed and the error passes on, so no partial tree
        // is returned.
        FreeNode(tree);
        throw;
    }
    return tree;
}

void TvnUnionSubQuery::CreateUnionPopupMenu(TMenuItem* ParentItem) {
    // A member at the top level has no ParentQuery, so its root group is asked instead.
    TvnUnionGroup* parent = ParentQuery ? ParentQuery : RootQuery;
    const bool canUnion = parent && parent->CanUnion();
    const bool canBracket = parent && parent->CanBracket();
    // Remove is enabled only with at least two members, so the last member of a root cannot be
    // removed.
    const bool canRemove = RootQuery && RootQuery->UnionSubQueries.size() >= 2;
    QueryBuilder->PopupMenuAddItem(
            ParentItem, "New Union SubQuery", [this](TObject* Sender) { NewEvent(Sender); }, false, false, canUnion,
            nullptr);
    QueryBuilder->PopupMenuAddItem(
            ParentItem, "Enclose With Brackets", [this](TObject* Sender) { BracketsEvent(Sender); }, false, false,
            canBracket, nullptr);
    QueryBuilder->PopupMenuAddItem(
            ParentItem, "Remove", [this](TObject* Sender) { RemoveEvent(Sender); }, false, false, canRemove, nullptr);
}

TPopupMenu* TvnUnionSubQuery::GetPopupMenu() {
    if (!QueryBuilder) return nullptr;
    // The builder's one context menu is cleared and rebuilt on every call, so the returned menu
    // reflects the current state.
    QueryBuilder->PopupMenuClear();
    CreateUnionPopupMenu(nullptr);
    QueryBuilder->PopupMenuCompleted();
    return QueryBuilder->ContextMenu;
}

TPopupMenu* TvnUnionSubQuery::GetPopupMenuWA() {
    if (!QueryBuilder) return nullptr;
    QueryBuilder->PopupMenuClear();
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Add Table", [this](TObject* Sender) { AddTableEvent(Sender); }, false, false, true, nullptr);
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Add Subquery", [this](TObject* Sender) { AddSubQueryEvent(Sender); }, false, false, true,
            nullptr);
    TMenuItem* unionItem =
            QueryBuilder->PopupMenuAddItem(nullptr, "Union", TNotifyHandler(), false, false, true, nullptr);
    CreateUnionPopupMenu(unionItem);
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Edit...", [this](TObject* Sender) { EditPropsEvent(Sender); }, true, false,
            QueryBuilder->SyntaxProvider() != nullptr, nullptr);
    QueryBuilder->PopupMenuCompleted();
    return QueryBuilder->ContextMenu;
}

void TvnUnionSubQuery::NewEvent(TObject*) {
    TvnUnionGroup* parent = ParentQuery ? ParentQuery : RootQuery;
    if (!parent) return;
    parent->WithUpdate([&] {
        // The new member is added to the same group as this one and becomes the shown member.
        TvnUnionSubQuery* member = parent->Add();
        if (member && RootQuery) RootQuery->SetActiveUnionSubquery(member);
    });
}

void TvnUnionSubQuery::BracketsEvent(TObject*) {
    TvnUnionGroup* parent = ParentQuery;
    // Unlike NewEvent there is no fallback to the root: a member without a parent group cannot be
    // bracketed.
    if (!parent || !RootQuery) return;
    RootQuery->WithUpdate([&] {
        TvnUnionGroup* group = parent->AddGroup();
        if (!group) return;
        // The new group is moved to this member's place, and then this member is moved into the
        // group, so the group takes the member's position.
        parent->Move(parent->IndexOf(group), parent->IndexOf(this));
        SetParentQuery(group);
    });
}
