#include "model/QueryBuilder.h"

#include <algorithm>

#include "ast/MetadataProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/QueryBuilderLookup.h"
#include "model/SQLBuilderComponent.h"
#include "model/SubQuery.h"
#include "platform/core/Strings.h"
#include "platform/ui/Forms.h"

namespace {

// Creates a form of class FormClass owned by Owner, runs it modally and frees it.
void RunModalForm(const TComponentClass* FormClass, TComponent* Owner) {
    if (!FormClass) return;
    TComponent* form = FormClass->Create(Owner);
    try {
        if (auto* modal = dynamic_cast<TCustomForm*>(form)) modal->ShowModal();
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
}

}  // namespace

TvnQueryBuilder::TvnQueryBuilder(TComponent* AOwner) : TComponent(AOwner) {
    ContextMenu = TPopupMenu::Create(this);
    ContextMenu->SetAutoHotkeys(maManual);
    // The main query starts as an empty statement with one empty SELECT.
    Query = TvnQuery::Create(this);
    CurrentSubQuery = Query;
    Query->LoadFromAST(TSQLSelectStatement::Create(nullptr));
    Query->Add();
}

void TvnQueryBuilder::Destroy() {
    SetSyntaxProvider(nullptr);
    SetMetadataProvider(nullptr);
    inherited::Destroy();
}

void TvnQueryBuilder::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) {
        if (AComponent == FSyntaxProvider) FSyntaxProvider = nullptr;
        if (AComponent == FMetadataProvider) {
            FMetadataProvider = nullptr;
            FRelations.Clear();
        }
        if (AComponent == Query) Query = nullptr;
        if (AComponent == CurrentSubQuery) CurrentSubQuery = Query;
        if (AComponent == ContextMenu) ContextMenu = nullptr;
    }
    inherited::Notification(AComponent, Operation);
}

void TvnQueryBuilder::SetSyntaxProvider(TvnBaseSyntaxProvider* Value) {
    if (Value == FSyntaxProvider) return;
    if (FSyntaxProvider) FSyntaxProvider->RemoveFreeNotification(this);
    FSyntaxProvider = Value;
    if (Value) Value->FreeNotification(this);
}

void TvnQueryBuilder::SetMetadataProvider(TvnBaseMetadataProvider* Value) {
    if (Value == FMetadataProvider) return;
    if (FMetadataProvider) FMetadataProvider->RemoveFreeNotification(this);
    FMetadataProvider = Value;
    FRelations.Clear();
    if (Value) Value->FreeNotification(this);
}

void TvnQueryBuilder::BeginUpdate() {
    ++UpdateCount;
    if (Query) Query->BeginUpdate();
}

void TvnQueryBuilder::EndUpdate() {
    --UpdateCount;
    if (UpdateCount == 0) FRelations.Clear();
    if (Query) Query->EndUpdate();
}

TObjectList* TvnQueryBuilder::GetTableRelations(TSQLDatabaseObject* Table) {
    if (!FMetadataProvider) return nullptr;
    if (!GetIsUpdating()) FRelations.Clear();
    return FRelations.GetTableRelations(FMetadataProvider, Table);
}

void TvnQueryBuilder::PopupMenuClear() {
    TMenuItem* items = ContextMenu->Items();
    for (int i = items->Count() - 1; i >= 0; --i) {
        TMenuItem* item = items->Items(i);
        items->Delete(i);
        item->Free();
    }
}

TMenuItem* TvnQueryBuilder::PopupMenuAddItem(TMenuItem* AParent, const std::string& ACaption,
                                             const TNotifyHandler& AOnClick, bool ADefault, bool AChecked,
                                             bool AEnabled, TObject* ATag) {
    TMenuItem* item = TMenuItem::Create(ContextMenu);
    item->SetCaption(ACaption);
    item->OnClick = AOnClick;
    item->SetDefault(ADefault);
    item->SetChecked(AChecked);
    item->SetEnabled(AEnabled);
    if (ATag) item->SetTag(reinterpret_cast<std::intptr_t>(ATag));
    (AParent ? AParent : ContextMenu->Items())->Add(item);
    return item;
}

void TvnQueryBuilder::PopupMenuCompleted() {
    PopupMenuAddItem(nullptr, "-", TNotifyHandler(), false, false, true, nullptr);
    PopupMenuAddItem(
            nullptr, "About Vantor QueryBuilder...", [this](TObject* Sender) { AboutEvent(Sender); }, false, false,
            true, nullptr);
}

void TvnQueryBuilder::PopupMenuPopup(TPoint Point) { ContextMenu->Popup(Point.X, Point.Y); }

void TvnQueryBuilder::AboutEvent(TObject*) { RunModalForm(AboutFormClass, this); }

void TvnQueryBuilder::ShowAddObjectForm() { RunModalForm(AddObjectFormClass, this); }

void TvnQueryBuilder::SQLUpdated() {
    // A builder may detach itself (or others) while it refreshes.
    const std::vector<TvnBaseSQLBuilder*> builders = SQLBuilders;
    for (TvnBaseSQLBuilder* builder : builders)
        if (std::find(SQLBuilders.begin(), SQLBuilders.end(), builder) != SQLBuilders.end()) builder->SQLUpdated();
}

void TvnQueryBuilder::SetActiveSubquery(TvnSubQuery* Value) {
    if (!Value || Value == CurrentSubQuery) return;
    if (CurrentSubQuery && CurrentSubQuery != Query) CurrentSubQuery->RemoveFreeNotification(this);
    CurrentSubQuery = Value;
    if (Value != Query) Value->FreeNotification(this);
}

TvnSubQuery* TvnQueryBuilder::GetSubQueries(int Index) const {
    if (Index < 0 || Index >= GetSubQueriesCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return SubQueries[static_cast<std::size_t>(Index)];
}

void TvnQueryBuilder::GetTabHeaderText(TvnSubQuery* ASubQuery, std::string& ACaption) {
    ACaption = ASubQuery->GetIsMainQuery() ? std::string("Main") : AbbreviateSQL(ASubQuery->GetSQL());
    if (OnGetTabHeaderText) OnGetTabHeaderText(this, ASubQuery, ACaption);
}
