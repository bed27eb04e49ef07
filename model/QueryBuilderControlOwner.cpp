/*
 * Implements the base of the query model's objects, each a component owned by its parent, with
 * most work recursing over the owned components that are model objects. DoCreateControl makes this
 * object's controls and then asks every child to make its own; DoDestroyControl runs the other
 * way, tearing down children first and then its own controls. A change travels up through
 * NotifySQLUpdated and DoSQLUpdated to the owner. While an update bracket is open it is held back
 * and delivered once by the outermost EndUpdate. NotifyDatasourceDestroying walks the tree and
 * frees the children that answer true, and the sub-query proxies feed a menu that opens their
 * pages.
 */
#include "model/QueryBuilderControlOwner.h"

#include <algorithm>

#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/PropertiesEditor.h"
#include "model/QueryBuilder.h"
#include "model/QueryBuilderLookup.h"
#include "model/SubQuery.h"

TvnQueryBuilderControlOwner::TvnQueryBuilderControlOwner(TComponent* AOwner)
    : TComponent(AOwner), QueryBuilder(FindQueryBuilder(this)), UnionSubQuery(FindUnionSubQuery(this)) {}

void TvnQueryBuilderControlOwner::Destroy() {
    // Every owned model object's controls and then this object's own are freed before the
    // inherited destruction frees the owned components.
    if (ControlsCreated) DestroyControl();
    // A proxy that outlives this object (its tree piece is freed later) must
    // not reach back into it.
    for (TvnSubSelectStatementProxy* proxy : SubQueryProxies) proxy->Owner = nullptr;
    SubQueryProxies.clear();
    inherited::Destroy();
}

void TvnQueryBuilderControlOwner::Notification(TComponent* AComponent, TOperation Operation) {
    // Sent to every component of an owner for every component that goes, so
    // the common cases (nothing owned here, or not a control) are told
    // first, the latter by the class reference, far cheaper than a dynamic_cast.
    if (Operation == opRemove && AComponent && ComponentCount() > 0 &&
        AComponent->InheritsFrom(TControl::StaticClass())) {
        auto* control = static_cast<TControl*>(AComponent);
        // Runs from the last index down and re-checks the bound, since freeing a child removes it
        // from Components; with three children, freeing index 2 leaves 0 and 1 valid.
        for (int i = ComponentCount() - 1; i >= 0; --i) {
            if (i >= ComponentCount()) continue;
            auto* child = dynamic_cast<TvnQueryBuilderControlOwner*>(Components(i));
            if (!child) continue;
            bool shows = false;
            for (int k = 0; k < child->GetControlsCount() && !shows; ++k) shows = child->GetControls(k) == control;
            if (!shows) continue;
            // The child first stops owning the control, so it is not freed a second time; then the
            // child itself goes, unless it is already being destroyed.
            child->NotifyControlDestroying(control);
            if (!child->IsDestroying()) child->Free();
        }
    }
    inherited::Notification(AComponent, Operation);
}

bool TvnQueryBuilderControlOwner::CanCreateControls() {
    auto* owner = dynamic_cast<TvnQueryBuilderControlOwner*>(Owner());
    // False under the main control or any other owner that is not a model object, and under a
    // model object whose controls are not made yet.
    return owner && owner->ControlsCreated;
}

TControl* TvnQueryBuilderControlOwner::CreateControlInternal(int) { return nullptr; }
void TvnQueryBuilderControlOwner::SaveControlParams(int) {}
void TvnQueryBuilderControlOwner::RestoreControlParams(int) {}
void TvnQueryBuilderControlOwner::UpdateContolParams(int) {}
bool TvnQueryBuilderControlOwner::MakeVisible(int) { return true; }
int TvnQueryBuilderControlOwner::GetControlsCount() { return 0; }

void TvnQueryBuilderControlOwner::DoSQLUpdated() {
    if (auto* owner = dynamic_cast<TvnQueryBuilderControlOwner*>(Owner())) owner->NotifySQLUpdated();
}

void TvnQueryBuilderControlOwner::LoadSubQueries(TastNode* Node) {
    if (!Node) return;
    TInternalSubqueriesLoader loader;
    loader.Owner = this;
    loader.RootNode = Node;
    // GetSubqueriesByRootNode later picks proxies out by comparing their RootNode with the node
    // passed here.
    Node->MoveSubQueryInProxy(&loader, TvnSubSelectStatementProxy::StaticClass());
}

void TvnQueryBuilderControlOwner::RemoveEvent(TObject*) { Free(); }

void TvnQueryBuilderControlOwner::GetASTChildren(std::vector<TastNode*>&) {}

bool TvnQueryBuilderControlOwner::NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner*) { return false; }

void TvnQueryBuilderControlOwner::CreateControl() {
    // The flag makes a repeated call do nothing, and the same holds for DestroyControl.
    if (!ControlsCreated) DoCreateControl();
}

void TvnQueryBuilderControlOwner::DestroyControl() {
    if (ControlsCreated) DoDestroyControl();
}

TastNode* TvnQueryBuilderControlOwner::GetASTTree() { return nullptr; }

void TvnQueryBuilderControlOwner::EditProps(TPosition Position) {
    TvnBaseSyntaxProvider* syntaxProvider = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (!syntaxProvider) return;
    // The dialect chooses the form class for this object; null means it offers no dialog.
    const auto* formClass = ClassOf<TComponentClass>(syntaxProvider->GetEditPropsFormClass(this));
    if (!formClass) return;
    // The form is freed on both paths; an exception is raised again once the form is gone. The
    // change notice is sent only when Edit returns true.
    TComponent* form = formClass->Create(this);
    try {
        if (auto* window = dynamic_cast<TCustomForm*>(form)) window->SetPosition(Position);
        auto* editor = dynamic_cast<TvnPropertiesEditor*>(form);
        if (editor && editor->Edit(this, syntaxProvider)) NotifySQLUpdated();
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
}

TPopupMenu* TvnQueryBuilderControlOwner::GetPopupMenu() { return nullptr; }

TPopupMenu* TvnQueryBuilderControlOwner::RemoveEditPopupMenu() {
    if (!QueryBuilder) return nullptr;
    // The menu is shared by every designer control, so it is rebuilt each time; its handlers
    // capture this object.
    QueryBuilder->PopupMenuClear();
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Remove", [this](TObject* Sender) { RemoveEvent(Sender); }, false, false, true, nullptr);
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Edit...", [this](TObject* Sender) { EditPropsEvent(Sender); }, true, false, true, nullptr);
    QueryBuilder->PopupMenuCompleted();
    return QueryBuilder->ContextMenu;
}

TvnUnionSubQuery* TvnQueryBuilderControlOwner::AsUnionSubQuery() { return nullptr; }

void TvnQueryBuilderControlOwner::DoCreateControl() {
    const int count = GetControlsCount();
    if (count > 0) {
        // Entries start null, so GetControls returns null for an index not made yet or whose
        // CreateControlInternal gave none.
        Controls.assign(static_cast<std::size_t>(count), nullptr);
        for (int i = 0; i < count; ++i) {
            TControl* control = CreateControlInternal(i);
            Controls[static_cast<std::size_t>(i)] = control;
            if (!control) continue;
            // When the control is freed elsewhere, the owner's Notification finds this object
            // showing it and frees the object.
            if (Owner()) Owner()->FreeNotification(control);
            RestoreControlParams(i);
            if (MakeVisible(i)) control->SetVisible(true);
        }
    }
    // Set before the children are asked, so their CanCreateControls, which reads this flag,
    // returns true.
    ControlsCreated = true;
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TvnQueryBuilderControlOwner*>(Components(i))) child->CreateControl();
}

void TvnQueryBuilderControlOwner::DoDestroyControl() {
    DestroyingControls = true;
    // Children go first.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TvnQueryBuilderControlOwner*>(Components(i))) child->DestroyControl();
    ControlsCreated = false;
    for (std::size_t i = 0; i < Controls.size(); ++i) {
        TControl* control = Controls[i];
        if (!control) continue;
        // State is copied back only while the object itself lives on, so a later CreateControl can
        // restore it.
        if (!IsDestroying()) SaveControlParams(static_cast<int>(i));
        if (Owner()) Owner()->RemoveFreeNotification(control);
        // The free notice is removed and the entry cleared before Free, so the object's own
        // teardown is not taken for the window going away.
        Controls[i] = nullptr;
        if (!control->IsDestroying()) control->Free();
    }
    Controls.clear();
    DestroyingControls = false;
}

void TvnQueryBuilderControlOwner::DoUpdateContolParams() {
    if (!ControlsCreated) return;
    for (std::size_t i = 0; i < Controls.size(); ++i)
        if (Controls[i]) UpdateContolParams(static_cast<int>(i));
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TvnQueryBuilderControlOwner*>(Components(i))) child->DoUpdateContolParams();
}

TControl* TvnQueryBuilderControlOwner::GetControls(int Index) const {
    // Any index outside the vector gives null, also while no controls exist.
    if (Index < 0 || Index >= static_cast<int>(Controls.size())) return nullptr;
    return Controls[static_cast<std::size_t>(Index)];
}

void TvnQueryBuilderControlOwner::NotifyControlDestroying(TControl* Control) {
    // The control is no longer an owned component, so freeing this object cannot free it again.
    RemoveComponent(Control);
    for (TControl*& entry : Controls)
        if (entry == Control) entry = nullptr;
}

void TvnQueryBuilderControlOwner::BeginUpdate() { ++UpdateCount; }

void TvnQueryBuilderControlOwner::EndUpdate() {
    // Only the outermost EndUpdate delivers. For Begin, Begin, Notify, End, End, the first End
    // takes the count from 2 to 1; the second sees 1, delivers, and ends at 0.
    if (UpdateCount == 1 && SQLUpdatePending) {
        // The receiver of the notice may free this object; then nothing of it
        // is touched afterwards.
        const std::weak_ptr<char> alive = FLifeToken;
        try {
            DoSQLUpdated();
        } catch (...) {
            // If the object survived, the flag and the count are reset before the exception goes
            // on, so the bracket stays balanced; if it was freed, nothing of it is touched.
            if (!alive.expired()) {
                SQLUpdatePending = false;
                --UpdateCount;
            }
            throw;
        }
        // The object was freed by the receiver, so the decrement is skipped too.
        if (alive.expired()) return;
        SQLUpdatePending = false;
    }
    --UpdateCount;
}

void TvnQueryBuilderControlOwner::NotifySQLUpdated() {
    // Inside a bracket the flag is only set, so any number of changes become one notice.
    if (GetIsUpdating())
        SQLUpdatePending = true;
    else
        DoSQLUpdated();
}

bool TvnQueryBuilderControlOwner::Owns(TComponent* Ancestor, TComponent* Component) {
    // The walk starts at Component's owner, so a component does not own itself; Component must not
    // be null.
    for (TComponent* owner = Component->Owner(); owner; owner = owner->Owner())
        if (owner == Ancestor) return true;
    return false;
}

void TvnQueryBuilderControlOwner::Adopt(TvnQueryBuilderControlOwner* Orphan) {
    InsertComponent(Orphan);
    // Its windows, when they go, now take it along from here.
    for (TControl* control : Orphan->Controls)
        if (control) FreeNotification(control);
    Orphan->OnAdopted();
}

void TvnQueryBuilderControlOwner::OnAdopted() {}

bool TvnQueryBuilderControlOwner::IsLeftMeaningless() { return false; }

bool TvnQueryBuilderControlOwner::NotifyDatasourceDestroying(TvnQueryBuilderControlOwner* Datasource) {
    // Notices raised while children drop or are freed are gathered into one, sent by the EndUpdate
    // below.
    BeginUpdate();
    bool meaningless = false;
    try {
        meaningless = NotifyDatasourceDestroyingInternal(Datasource);
        // Stops as soon as this object is meaningless, since its parent frees it anyway; runs
        // backwards with a bound check because Free shrinks the list.
        for (int i = ComponentCount() - 1; !meaningless && i >= 0; --i) {
            if (i >= ComponentCount()) continue;
            auto* child = dynamic_cast<TvnQueryBuilderControlOwner*>(Components(i));
            if (!child || !child->NotifyDatasourceDestroying(Datasource)) continue;
            // A group left empty may still hold the datasource that goes (it was
            // its only item): that one leaves it first, or freeing the group
            // would free it in the middle of its own going.
            if (Owns(child, Datasource)) Adopt(Datasource);
            child->Free();
        }
        // Asked only when no earlier step already answered true and every child has been handled.
        if (!meaningless) meaningless = IsLeftMeaningless();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    return meaningless;
}

void TvnQueryBuilderControlOwner::GetASTChildrenForSubtree(std::vector<TastNode*>& List) {
    // Pre-order: this object's nodes come before those of its children.
    GetASTChildren(List);
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* child = dynamic_cast<TvnQueryBuilderControlOwner*>(Components(i)))
            child->GetASTChildrenForSubtree(List);
}

void TvnQueryBuilderControlOwner::EditPropsEvent(TObject*) { EditProps(poMainFormCenter); }

void TvnQueryBuilderControlOwner::GetSubqueriesByRootNode(TastNode* Node,
                                                          std::vector<TvnSubSelectStatementProxy*>& List) {
    for (TvnSubSelectStatementProxy* proxy : SubQueryProxies)
        if (proxy->RootNode == Node) List.push_back(proxy);
}

int TvnQueryBuilderControlOwner::GetSubqueriesByRootNodeCount(TastNode* Node) {
    std::vector<TvnSubSelectStatementProxy*> list;
    GetSubqueriesByRootNode(Node, list);
    return static_cast<int>(list.size());
}

void TvnQueryBuilderControlOwner::ShowSubQueriesPopup(TPoint Point,
                                                      const std::vector<TvnSubSelectStatementProxy*>& List) {
    if (!QueryBuilder) return;
    QueryBuilder->PopupMenuClear();
    for (TvnSubSelectStatementProxy* proxy : List) {
        // A proxy without a sub-query gets an empty caption; the proxy pointer itself rides in the
        // item's Tag.
        const std::string caption = proxy->SubQuery ? AbbreviateSQL(proxy->SubQuery->GetSQL()) : std::string();
        QueryBuilder->PopupMenuAddItem(
                nullptr, caption, [this](TObject* Sender) { EditSubquery(Sender); }, false, false, true, proxy);
    }
    QueryBuilder->PopupMenuCompleted();
    QueryBuilder->PopupMenuPopup(Point);
}

void TvnQueryBuilderControlOwner::EditSubquery(TObject* Sender) {
    auto* item = dynamic_cast<TMenuItem*>(Sender);
    if (!item || !QueryBuilder) return;
    auto* proxy = reinterpret_cast<TvnSubSelectStatementProxy*>(item->Tag());
    // Only a proxy that is still listed here is followed: the tag is a plain pointer.
    if (std::find(SubQueryProxies.begin(), SubQueryProxies.end(), proxy) == SubQueryProxies.end()) return;
    // A listed proxy without a sub-query opens no page.
    if (proxy->SubQuery) QueryBuilder->SetActiveSubquery(proxy->SubQuery);
}
