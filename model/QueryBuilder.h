#pragma once
// The main control as the query model sees it: the hub every model object
// reaches through FindQueryBuilder. It holds the provider references, the
// root of the model, the update bracket, the flag telling whether the visual
// controls exist, and the one context menu that every designer control shows,
// with the operations that fill it. The window of the control is added on top
// of this by the designer.
#include <memory>
#include <string>
#include <vector>

#include "model/RelationsCache.h"
#include "platform/core/Classes.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Menus.h"

class TSQLDatabaseObject;
class TvnBaseMetadataProvider;
class TvnBaseSyntaxProvider;
class TvnBaseSQLBuilder;
class TvnQuery;
class TvnQueryBuilder;
class TvnSubQuery;

// Tells the application that an assigned SQL text was not loaded: the text
// and the message of the error that stopped it.
using TvnOnSQLError = TEvent<void(TObject* Sender, const std::string& ASQL, const std::string& AErrors)>;

// Lets the application change a page caption: "Main" for the main query, the
// abbreviated SQL text for a sub-query.
using TvnOnOnGetTabHeaderText = TEvent<void(TvnQueryBuilder* Sender, TvnSubQuery* ASubQuery, std::string& ACaption)>;

class TvnQueryBuilder : public TComponent {
    VN_CLASS(TvnQueryBuilder, TComponent)

public:
    explicit TvnQueryBuilder(TComponent* AOwner);
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The main query, the root of the model tree, owned; made by the
    // constructor as an empty statement with one empty SELECT. The update
    // bracket of the control is kept balanced with its own.
    TvnQuery* Query = nullptr;
    // The sub-query whose page is shown; never null.
    TvnSubQuery* CurrentSubQuery = nullptr;
    // Every sub-query of the model, the main query first; they add and remove themselves.
    std::vector<TvnSubQuery*> SubQueries;
    // The SQL builder components that follow this control, in the order they attached.
    std::vector<TvnBaseSQLBuilder*> SQLBuilders;
    TvnOnOnGetTabHeaderText OnGetTabHeaderText;
    TvnOnSQLError OnSQLError;
    // True while the model's visual controls exist.
    bool ControlsCreated = false;
    // Nesting depth of BeginUpdate.
    int UpdateCount = 0;
    // The menu shared by every designer control; owned, hot keys assigned by hand.
    TPopupMenu* ContextMenu = nullptr;

    // The two providers, not owned; null when none is connected. A provider
    // that is freed is dropped from here through its destruction notice.
    TvnBaseSyntaxProvider* SyntaxProvider() const { return FSyntaxProvider; }
    TvnBaseMetadataProvider* MetadataProvider() const { return FMetadataProvider; }
    void SetSyntaxProvider(TvnBaseSyntaxProvider* Value);
    void SetMetadataProvider(TvnBaseMetadataProvider* Value);

    // ---- the query as SQL text ----------------------------------------------------------
    // The main query's text, printed from its current tree.
    std::string GetSQL();
    // Replaces the main query by Text, as the control does when an assigned
    // text comes due. Both providers must be connected ("No syntax
    // provider!", "No metadata provider!"). Text of blanks only loads the
    // empty query. A text that prints exactly as the current query changes
    // nothing (positions and the shown page stay). A text that does not parse,
    // or that the model cannot hold, leaves the current query as it was and
    // is reported through OnSQLError, or raised when no handler is set.
    void LoadSQL(const std::string& Text);
    // Frees every union member and group of the main query.
    void Clear();
    // The dialect changed: the query is discarded and one empty SELECT stays.
    void ReadSyntaxProviderCaps();

    void BeginUpdate();
    void EndUpdate();
    bool GetIsUpdating() const { return UpdateCount > 0; }

    // Tells every SQL builder component to refresh, in list order.
    void SQLUpdated();
    // Shows the page of Value (not null).
    void SetActiveSubquery(TvnSubQuery* Value);
    TvnSubQuery* GetSubQueries(int Index) const;
    int GetSubQueriesCount() const { return static_cast<int>(SubQueries.size()); }
    // The caption of a sub-query's page.
    void GetTabHeaderText(TvnSubQuery* ASubQuery, std::string& ACaption);

    // The foreign keys in which Table takes part (owned by the control), or
    // null without a metadata provider. Inside an update bracket each table
    // is asked for once; outside, every call asks the provider afresh.
    TObjectList* GetTableRelations(TSQLDatabaseObject* Table);

    // Removes every top-level item of ContextMenu, from the last to the first,
    // and frees it with its sub-items.
    void PopupMenuClear();
    // A new item owned by ContextMenu, appended to AParent's sub-items, or to
    // the top level when AParent is null. ATag, when not null, is kept in the
    // item's Tag.
    TMenuItem* PopupMenuAddItem(TMenuItem* AParent, const std::string& ACaption, const TNotifyHandler& AOnClick,
                                bool ADefault, bool AChecked, bool AEnabled, TObject* ATag);
    // Appends a separator and the about item at the top level.
    void PopupMenuCompleted();
    // Shows ContextMenu at a screen point.
    void PopupMenuPopup(TPoint Point);

    // Shows the about dialog: a form of the class registered in AboutFormClass
    // (by the designer, which makes it), owned by this control, run modally
    // and freed. Nothing happens while no class is registered.
    void AboutEvent(TObject* Sender);
    static inline const TComponentClass* AboutFormClass = nullptr;

    // Shows the add-object dialog the same way, a form of the class the
    // dialogs register in AddObjectFormClass ("Add Table" of a work area).
    void ShowAddObjectForm();
    static inline const TComponentClass* AddObjectFormClass = nullptr;

private:
    // Reports a text that was not loaded through OnSQLError; false when no
    // handler is set (the caller raises the error then).
    bool ReportSQLError(const std::string& Text, const std::string& Message);
    // Replaces the main query by a fresh empty statement with one empty SELECT.
    void ResetQuery();

    // Lives exactly as long as the control, so a notice that frees it can be told.
    std::shared_ptr<char> FLifeToken = std::make_shared<char>();
    TvnBaseSyntaxProvider* FSyntaxProvider = nullptr;
    TvnBaseMetadataProvider* FMetadataProvider = nullptr;
    TvnRelationsCache FRelations;
};
