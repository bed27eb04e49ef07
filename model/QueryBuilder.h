#pragma once
// The main control: the component an application puts on a form. It owns the
// whole query model, the page control that shows one page per sub-query and
// the one context menu that every designer control shows; it holds the
// provider references and the appearance settings every designer control
// reads. SQL text enters through SetSQL (loaded when the posted message comes
// due) and leaves through GetSQL, printed from the model. The model objects
// build the visual controls through the control-owner layer once the
// control's window exists; the designer registers the classes of those
// controls, so the model also works without any window.
#include <memory>
#include <string>
#include <vector>

#include "model/QueryBuilderTypes.h"
#include "model/RelationsCache.h"
#include "platform/core/Classes.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ControlTypes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Menus.h"

class TFont;
class TPicture;
class TSQLDatabaseObject;
class TvnAddObjectFormOptions;
class TvnBaseMetadataProvider;
class TvnBaseSyntaxProvider;
class TvnBaseSQLBuilder;
class TvnQuery;
class TvnQueryBuilder;
class TvnQueryBuilderLinkPainter;
class TvnSubQuery;
class TvnUnionSubQuery;

// Tells the application that an assigned SQL text was not loaded: the text
// and the message of the error that stopped it.
using TvnOnSQLError = TEvent<void(TObject* Sender, const std::string& ASQL, const std::string& AErrors)>;

// Lets the application change a page caption: "Main" for the main query, the
// abbreviated SQL text for a sub-query.
using TvnOnOnGetTabHeaderText = TEvent<void(TvnQueryBuilder* Sender, TvnSubQuery* ASubQuery, std::string& ACaption)>;

// The message the control posts to itself to load an assigned text.
constexpr unsigned WM_VNQB_SETSQL = 1024;

class TvnQueryBuilder : public TCustomControl {
    VN_CLASS(TvnQueryBuilder, TCustomControl)

public:
    explicit TvnQueryBuilder(TComponent* AOwner);
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;
    // The model, the menu and the page control are made by the control
    // itself: none of them is written to a form file.
    void GetChildren(std::vector<TComponent*>&) const override {}
    // Never accepts a drop on the control itself; the work areas hand drags
    // on to DragOver2 and DragDrop2.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;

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
    // The main query's text, printed from its current tree; an assigned text
    // that has not come due yet is not part of it.
    std::string GetSQL();
    // Keeps Text and posts the message that loads it; nothing else happens
    // until the message is handled. Of several assignments made before that,
    // the last one is loaded, once.
    void SetSQL(const std::string& Text);
    // True from SetSQL until its text was handled.
    bool IsSQLLoading() const { return FSQLPending; }
    const std::string& PendingSQL() const { return FPendingSQL; }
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
    // Handles the posted load message: loads the pending text, if any.
    void SetSQLMsg();
    // The dialect changed: the query is discarded and one empty SELECT stays.
    void ReadSyntaxProviderCaps();

    // ---- appearance settings, read by every designer control --------------------------
    bool SnapToGrid() const { return FSnapToGrid; }
    void SetSnapToGrid(bool Value) { FSnapToGrid = Value; }
    // The grid step in pixels; 0 or less snaps nothing.
    int GridSize() const { return FGridSize; }
    void SetGridSize(int Value) { FGridSize = Value; }
    TvnUnionNavBarPosition UnionNavBarPos() const { return FUnionNavBarPos; }
    void SetUnionNavBarPos(TvnUnionNavBarPosition Value);
    // The border width of every union page panel (the control's own frame stays 0).
    int BorderWidth() const { return FUnionBorderWidth; }
    void SetBorderWidth(int Value);
    TvnBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TvnBorderStyle Value);
    TColor BorderColor() const { return FBorderColor; }
    void SetBorderColor(TColor Value);
    int SplitterHeight() const { return FSplitterHeight; }
    void SetSplitterHeight(int Value);
    // The class name of the link painter; assigning creates a painter of the
    // registered class of exactly that name, or leaves none.
    std::string LinkTypeName() const;
    void SetLinkTypeName(const std::string& Value);
    // The link painter, owned; null draws with the default painter.
    TvnQueryBuilderLinkPainter* LinkType() const { return FLinkPainter; }
    // Takes Value over (no copy); the previous painter is freed.
    void SetLinkPainter(TvnQueryBuilderLinkPainter* Value);
    TColor TableColor() const { return FTableColor; }
    void SetTableColor(TColor Value);
    TFont* TableFont() const { return FTableFont; }
    void SetTableFont(const TFont* Value);
    TPicture* BkImage() const { return FBkImage; }
    void SetBkImage(const TPicture* Value);
    TvnBkImagePos BkImagePos() const { return FBkImagePos; }
    void SetBkImagePos(TvnBkImagePos Value);
    TvnBkImageDarkness BkImageDarkness() const { return FBkImageDarkness; }
    void SetBkImageDarkness(TvnBkImageDarkness Value);
    TColor BkColor() const { return FBkColor; }
    void SetBkColor(TColor Value);
    bool TabHotTrack() const { return FTabHotTrack; }
    void SetTabHotTrack(bool Value);
    TTabStyle TabStyle() const { return FTabStyle; }
    void SetTabStyle(TTabStyle Value);
    // The height of a new columns pane; 0 means three eighths of the control's height.
    int DefColumnsPaneHeight() const { return FDefColumnsPaneHeight; }
    // The height a union member's columns pane gets: DefColumnsPaneHeight, or with 0 three
    // eighths of the control's height.
    int ColumnsPaneHeight() const { return FDefColumnsPaneHeight ? FDefColumnsPaneHeight : Height() * 3 / 8; }
    // Values below 60 become 0, values above three quarters of the height that bound.
    void SetColumnsPaneHeight(int Value);
    // The pane height the union pages applied last, so that a height the user
    // set with the splitter survives later updates.
    int AppliedColumnsPaneHeight = 0;
    TvnAddObjectFormOptions* AddObjectFormOptions() const { return FAddObjectFormOptions; }
    void SetAddObjectFormOptions(const TvnAddObjectFormOptions* Value);

    // Re-applies the settings to the page control and to every control of the model.
    void DoUpdateControlParams();
    // Repaints the work area that is shown.
    void RepaintBackground();

    // The page control that fills the control, one page per sub-query; owned.
    TPageControl* PageControl = nullptr;
    // The class of the page control; the designer registers its own.
    static inline const TComponentClass* PageControlClass = nullptr;

    // ---- the window ------------------------------------------------------------------------
    // Builds every control of the model, once the window exists.
    void CreateControls();
    // Tears the model's controls down; the model keeps positions and sizes.
    void DestroyControls();
    // A drag from outside over a work area: refused unless the application
    // handles OnDragOver, which sees the shown union member as Sender.
    void DragOver2(TObject* Source, int X, int Y, TDragState State, bool& Accept);
    void DragDrop2(TObject* Source, int X, int Y);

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

protected:
    void CreateWnd() override;
    void DestroyWnd() override;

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
    // The text assigned last and whether it still waits for its message.
    std::string FPendingSQL;
    bool FSQLPending = false;
    bool FSnapToGrid = true;
    int FGridSize = 2;
    TvnUnionNavBarPosition FUnionNavBarPos = unbTopRight;
    int FUnionBorderWidth = 0;
    TvnBorderStyle FBorderStyle = qbbs3D;
    TColor FBorderColor = clNavy;
    int FSplitterHeight = 3;
    TvnQueryBuilderLinkPainter* FLinkPainter = nullptr;
    TColor FTableColor = clWindow;
    TFont* FTableFont = nullptr;
    TPicture* FBkImage = nullptr;
    TvnBkImagePos FBkImagePos = bkipTopLeft;
    TvnBkImageDarkness FBkImageDarkness = bgidWhite;
    TColor FBkColor = clWhite;
    bool FTabHotTrack = false;
    TTabStyle FTabStyle = tsTabs;
    int FDefColumnsPaneHeight = 0;
    TvnAddObjectFormOptions* FAddObjectFormOptions = nullptr;
};
