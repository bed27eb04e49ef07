/*
 * Implements the main designer control. It owns the page control, the context menu, the main query
 * model and the add-object options, and follows the syntax and metadata providers through free
 * notifications. SQL text enters through SetSQL, which only stores the text and posts a message;
 * the message handler parses and loads it, keeps the previous model when loading fails and reports
 * errors through OnSQLError. The model's controls exist only while the window handle does. Table
 * relations are cached in FRelations; the cache is dropped when the outermost update ends, when
 * the metadata provider changes, and before each lookup made outside an update.
 */
#include "model/QueryBuilder.h"

#include <algorithm>

#include "ast/MetadataProvider.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/AddObjectFormOptions.h"
#include "model/LinkPainter.h"
#include "model/QueryBuilderLookup.h"
#include "model/SQLBuilderComponent.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"
#include "platform/ui/Forms.h"
#include "platform/ui/GraphicsObjects.h"
#include "platform/ui/ImgList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Picture.h"

namespace {

// Creates a form of class FormClass owned by Owner, runs it modally and frees it.
void RunModalForm(const TComponentClass* FormClass, TComponent* Owner) {
    // A null class does nothing. The form is freed on both the normal and the exceptional path; a
    // component that is not a form is created and freed without being shown.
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

TvnQueryBuilder::TvnQueryBuilder(TComponent* AOwner) : TCustomControl(AOwner) {
    FAddObjectFormOptions = TvnAddObjectFormOptions::Create(this, this);
    // Keeps the current position and sets a 300 by 280 default size.
    SetBounds(Left(), Top(), 300, 280);
    TControlStyle style = ControlStyle();
    style.Include(csOpaque);
    SetControlStyle(style);
    FBkImage = TPicture::Create();
    FTableFont = TFont::Create();
    ContextMenu = TPopupMenu::Create(this);
    ContextMenu->SetAutoHotkeys(maManual);
    // PageControlClass, when set, supplies the class; the static_cast relies on it creating a
    // TPageControl.
    PageControl = static_cast<TPageControl*>(
            (PageControlClass ? PageControlClass : TPageControl::StaticClass())->Create(this));
    PageControl->SetAlign(alClient);
    PageControl->SetParent(this);
    // The main query starts as an empty statement with one empty SELECT.
    Query = TvnQuery::Create(this);
    // The main query is the active one until SetActiveSubquery picks another.
    CurrentSubQuery = Query;
    ResetQuery();
}

namespace {

// The statement a text of blanks stands for: one SELECT with an empty list and an empty FROM.
TSQLSelectStatement* EmptyStatement(TastSyntaxProvider* Provider) {
    auto* statement = TSQLSelectStatement::Create(Provider);
    auto* select = TSQLSubQuerySelectExpression::Create(Provider);
    statement->Add(select);
    select->SelectItems = TSQLSelectItems::Create(Provider);
    select->FromClause = TSQLFromClause::Create(Provider);
    return statement;
}

}  // namespace

void TvnQueryBuilder::ResetQuery() {
    // BeginUpdate and EndUpdate stay paired even when loading throws; the closing EndUpdate at
    // count zero also empties the relation cache.
    BeginUpdate();
    try {
        Query->Clear();
        // Without a syntax provider the statement is created with a null provider.
        Query->LoadFromAST(TSQLSelectStatement::Create(FSyntaxProvider ? FSyntaxProvider->ASTSyntaxProvider : nullptr));
        Query->Add();
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TvnQueryBuilder::Destroy() {
    // Detaching the providers first removes the free notifications this control registered with
    // them.
    SetSyntaxProvider(nullptr);
    SetMetadataProvider(nullptr);
    // The model lets go of its controls before the page control frees the pages.
    DestroyControls();
    FreeAndNil(PageControl);
    FreeAndNil(Query);
    FreeAndNil(FTableFont);
    FreeAndNil(FBkImage);
    FreeAndNil(FAddObjectFormOptions);
    SetLinkPainter(nullptr);
    inherited::Destroy();
}

void TvnQueryBuilder::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove) {
        if (AComponent == FSyntaxProvider) {
            // The model's tree is made of the provider's nodes: it goes with
            // the provider, before the provider's own objects do.
            FSyntaxProvider = nullptr;
            // ReadSyntaxProviderCaps then rebuilds an empty query unless this control is being
            // destroyed.
            ReadSyntaxProviderCaps();
        }
        if (AComponent == FMetadataProvider) {
            FMetadataProvider = nullptr;
            FRelations.Clear();
        }
        if (AComponent == Query) Query = nullptr;
        // When the active subquery is freed, the main query becomes active again; when the main
        // query itself went, this leaves null.
        if (AComponent == CurrentSubQuery) CurrentSubQuery = Query;
        if (AComponent == ContextMenu) ContextMenu = nullptr;
        if (AComponent == PageControl) PageControl = nullptr;
        // The main query's page freed from outside.
        if (Query && std::find(Query->Controls.begin(), Query->Controls.end(), AComponent) != Query->Controls.end())
            Query->NotifyControlDestroying(static_cast<TControl*>(AComponent));
        // Image lists freed elsewhere are unhooked from the add-object options.
        if (FAddObjectFormOptions) {
            if (AComponent == FAddObjectFormOptions->ImageListSmall())
                FAddObjectFormOptions->SetImageListSmall(nullptr);
            if (AComponent == FAddObjectFormOptions->ImageListLarge())
                FAddObjectFormOptions->SetImageListLarge(nullptr);
        }
    }
    inherited::Notification(AComponent, Operation);
}

void TvnQueryBuilder::SetSyntaxProvider(TvnBaseSyntaxProvider* Value) {
    if (Value == FSyntaxProvider) return;
    // Changing the provider moves the free notification and, through ReadSyntaxProviderCaps,
    // resets the model to an empty statement, dropping what was loaded.
    if (FSyntaxProvider) FSyntaxProvider->RemoveFreeNotification(this);
    FSyntaxProvider = Value;
    if (Value) Value->FreeNotification(this);
    ReadSyntaxProviderCaps();
}

void TvnQueryBuilder::ReadSyntaxProviderCaps() {
    // Nothing is reset while this control is being destroyed or after the main query is gone.
    if (!IsDestroying() && Query) ResetQuery();
}

void TvnQueryBuilder::Clear() { Query->Clear(); }

std::string TvnQueryBuilder::GetSQL() { return Query ? Query->GetSQL() : std::string(); }

// True means the handler took the error and the caller swallows it; without a handler the caller
// rethrows.
bool TvnQueryBuilder::ReportSQLError(const std::string& Text, const std::string& Message) {
    if (!OnSQLError) return false;
    OnSQLError(this, Text, Message);
    return true;
}

void TvnQueryBuilder::SetSQL(const std::string& Text) {
    // Assignments made before the message arrives overwrite each other; only the last text is
    // loaded.
    FPendingSQL = Text;
    FSQLPending = true;
    PostMessage(this, WM_VNQB_SETSQL);
}

void TvnQueryBuilder::SetSQLMsg() {
    // Every assignment posts a message; the first one to arrive loads the
    // text assigned last, the others find nothing pending.
    if (!FSQLPending) return;
    // The pending state is cleared before loading, so a SetSQL made while loading queues its own
    // load.
    const std::string text = std::move(FPendingSQL);
    FPendingSQL.clear();
    FSQLPending = false;
    LoadSQL(text);
}

void TvnQueryBuilder::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_VNQB_SETSQL:
            SetSQLMsg();
            return;
        case WM_ERASEBKGND:
            // The page control covers the whole client area.
            Message.Result = 1;
            return;
        default:
            inherited::WndProc(Message);
    }
}

// The control itself refuses drags; DragOver2 presets Accept to true and lets the handler decide
// for the active union member.
void TvnQueryBuilder::DragOver(TObject*, int, int, TDragState, bool& Accept) { Accept = false; }

void TvnQueryBuilder::DragOver2(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = false;
    if (!OnDragOver || !CurrentSubQuery) return;
    Accept = true;
    OnDragOver(CurrentSubQuery->ActiveUnionSubQuery, Source, X, Y, State, Accept);
}

void TvnQueryBuilder::DragDrop2(TObject* Source, int X, int Y) {
    if (OnDragDrop && CurrentSubQuery) OnDragDrop(CurrentSubQuery->ActiveUnionSubQuery, Source, X, Y);
}

void TvnQueryBuilder::CreateWnd() {
    inherited::CreateWnd();
    CreateControls();
}

void TvnQueryBuilder::DestroyWnd() {
    DestroyControls();
    inherited::DestroyWnd();
}

void TvnQueryBuilder::CreateControls() {
    // Controls are built once per handle and need both a handle and a main query; afterwards the
    // page of the active subquery is shown.
    if (ControlsCreated || !HandleAllocated() || !Query) return;
    ControlsCreated = true;
    Query->CreateControl();
    if (auto* page = dynamic_cast<TTabSheet*>(CurrentSubQuery->GetQueryPage())) PageControl->SetActivePage(page);
}

void TvnQueryBuilder::DestroyControls() {
    if (!ControlsCreated) return;
    ControlsCreated = false;
    if (Query) Query->DestroyControl();
}

void TvnQueryBuilder::LoadSQL(const std::string& Text) {
    // Loading needs both providers and raises without either.
    if (!FSyntaxProvider) throw Exception("No syntax provider!");
    if (!FMetadataProvider) throw Exception("No metadata provider!");
    TSQLSelectStatement* statement = nullptr;
    try {
        // Text of blanks loads as the empty statement instead of going through the parser.
        statement = Trim(Text).empty() ? EmptyStatement(FSyntaxProvider->ASTSyntaxProvider)
                                       : ParseStatementForLoading(this, Text);
    } catch (const Exception& error) {
        // A handled parse error leaves the model unchanged and is swallowed; otherwise it
        // propagates.
        if (!ReportSQLError(Text, error.Message())) throw;
        return;
    }
    // The text is compared exactly: a change of letter case in a literal or
    // a quoted name is a change.
    TSQLSelectStatement* previous = static_cast<TSQLSelectStatement*>(Query->GetASTTree());
    // Identical text frees both trees and reloads nothing.
    if (previous && previous->GetSimpleSQL() == statement->GetSimpleSQL()) {
        FreeNode(statement);
        FreeNode(previous);
        return;
    }
    try {
        LoadMainQuery(this, statement);
    } catch (const Exception& error) {
        // What was loaded before stays: the copy taken above goes back in.
        if (previous) LoadMainQuery(this, previous);
        // previous was handed to the model or never existed, so it is not freed below.
        previous = nullptr;
        if (!ReportSQLError(Text, error.Message())) throw;
    }
    FreeNode(previous);
}

void TvnQueryBuilder::SetMetadataProvider(TvnBaseMetadataProvider* Value) {
    if (Value == FMetadataProvider) return;
    if (FMetadataProvider) FMetadataProvider->RemoveFreeNotification(this);
    FMetadataProvider = Value;
    // Cached relations came from the old provider, so they are dropped.
    FRelations.Clear();
    if (Value) Value->FreeNotification(this);
}

void TvnQueryBuilder::BeginUpdate() {
    ++UpdateCount;
    if (Query) Query->BeginUpdate();
}

void TvnQueryBuilder::EndUpdate() {
    --UpdateCount;
    // Dropping the cache when the outermost update ends makes the next lookup read fresh metadata.
    if (UpdateCount == 0) FRelations.Clear();
    if (Query) Query->EndUpdate();
}

TObjectList* TvnQueryBuilder::GetTableRelations(TSQLDatabaseObject* Table) {
    if (!FMetadataProvider) return nullptr;
    // Outside an update each call clears the cache, so relations are read afresh; inside an update
    // they are reused.
    if (!GetIsUpdating()) FRelations.Clear();
    return FRelations.GetTableRelations(FMetadataProvider, Table);
}

void TvnQueryBuilder::PopupMenuClear() {
    TMenuItem* items = ContextMenu->Items();
    // Items are removed from the end backwards so the remaining indices stay valid; each is freed
    // after it leaves the menu.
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
    // The tag holds the object's address as an integer; a null ATag leaves the tag unset.
    if (ATag) item->SetTag(reinterpret_cast<std::intptr_t>(ATag));
    (AParent ? AParent : ContextMenu->Items())->Add(item);
    return item;
}

void TvnQueryBuilder::PopupMenuCompleted() {
    // A separator and the About item are appended after everything the caller added.
    PopupMenuAddItem(nullptr, "-", TNotifyHandler(), false, false, true, nullptr);
    PopupMenuAddItem(
            nullptr, "About Vantor QueryBuilder...", [this](TObject* Sender) { AboutEvent(Sender); }, false, false,
            true, nullptr);
}

void TvnQueryBuilder::PopupMenuPopup(TPoint Point) { ContextMenu->Popup(Point.X, Point.Y); }

void TvnQueryBuilder::AboutEvent(TObject*) { RunModalForm(AboutFormClass, this); }

void TvnQueryBuilder::ShowAddObjectForm() { RunModalForm(AddObjectFormClass, this); }

void TvnQueryBuilder::SQLUpdated() {
    // A builder's handler may detach builders, or free this control.
    const std::weak_ptr<char> alive = FLifeToken;
    const std::vector<TvnBaseSQLBuilder*> builders = SQLBuilders;
    for (TvnBaseSQLBuilder* builder : builders) {
        if (alive.expired()) return;
        if (std::find(SQLBuilders.begin(), SQLBuilders.end(), builder) != SQLBuilders.end()) builder->SQLUpdated();
    }
}

void TvnQueryBuilder::SetActiveSubquery(TvnSubQuery* Value) {
    if (!Value || Value == CurrentSubQuery) return;
    // Only subqueries other than the main query get a free notification, which lets Notification
    // fall back to the main query when one of them is freed.
    if (CurrentSubQuery && CurrentSubQuery != Query) CurrentSubQuery->RemoveFreeNotification(this);
    CurrentSubQuery = Value;
    if (Value != Query) Value->FreeNotification(this);
}

TvnSubQuery* TvnQueryBuilder::GetSubQueries(int Index) const {
    // Raises EListError with the index for anything outside 0..count-1.
    if (Index < 0 || Index >= GetSubQueriesCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return SubQueries[static_cast<std::size_t>(Index)];
}

void TvnQueryBuilder::GetTabHeaderText(TvnSubQuery* ASubQuery, std::string& ACaption) {
    // The main query's tab reads "Main", others an abbreviation of their SQL; the handler may
    // replace either.
    ACaption = ASubQuery->GetIsMainQuery() ? std::string("Main") : AbbreviateSQL(ASubQuery->GetSQL());
    if (OnGetTabHeaderText) OnGetTabHeaderText(this, ASubQuery, ACaption);
}
