#pragma once
// A leaf of the FROM clause: a source shown as a window with its fields. The
// model keeps the window's position and size, so they survive while no
// window exists. TvnDatasource itself stands for a FROM source the model has
// no special class for (a function or variable in FROM): it keeps and prints
// the node as written.
#include <string>

#include "model/DatasourceBase.h"

class TCheckListBox;
class TSQLDatabaseObject;
class TvnDatasourceWindowControl;
class TvnSubQuery;

class TvnDatasource : public TvnDatasourceBase {
    VN_CLASS(TvnDatasource, TvnDatasourceBase)

public:
    using TvnDatasourceBase::TvnDatasourceBase;
    // Lets the rest of the SELECT drop what refers to this datasource first.
    void Destroy() override;

    int Left = 0;
    int Top = 0;
    int Width = 0;
    int Height = 0;
    bool DestroyNotificationSent = false;

    // Takes the node and hands the sub-queries inside it to model objects of their own.
    void LoadFromAST(TSQLFromSource* Node) override;
    void GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) override;
    virtual std::string GetCaption();

    // The alias name, or the empty string without one.
    std::string GetAlias() const;
    // Asks the metadata provider for the source's fields and shows them in the window.
    void RefreshMetadata();
    // Once: the union member drops the links, rows and conditions that refer
    // to this datasource (it is about to go).
    void SendDestroyNotification();
    // An empty alias removes it. Raises when the datasource has no node, or
    // for an empty alias of a derived table.
    void SetAlias(const std::string& Alias);

    // ---- the window (the code is in DatasourceWindow.cpp) ----------------------------
    // Control 0 is the window on the union member's work area.
    TControl* CreateControlInternal(int Index) override;
    // Keeps the window's position and size.
    void SaveControlParams(int Index) override;
    // Fills the window and places it: where it was, or where the work area finds room.
    void RestoreControlParams(int Index) override;
    // The control's table colour and font for the field list.
    void UpdateContolParams(int Index) override;
    int GetControlsCount() override { return 1; }
    // Checks the rows of the fields the select list outputs.
    void UpdateChecks() override;
    // "Remove" and "Edit...", then the control's own items.
    TPopupMenu* GetPopupMenu() override;

    // The window, or null.
    TControl* GetDSControl() const;
    // A field row's rectangle in the window's client coordinates (see
    // TvnDatasourceWindowControl); empty without a window.
    TRect CalcFieldRect(const std::string& FieldName, bool WithFrame);
    // Re-routes and repaints the lines of the links that end at this
    // datasource or that it carries, after its window moved or scrolled.
    void RepaintLinks();

    // The position and size, read from the window while it exists; a window
    // may adjust what it is given (it snaps to the grid), and the model
    // keeps what the window then has.
    int GetLeft();
    int GetTop();
    int GetWidth();
    int GetHeight();
    void SetLeft(int Value);
    void SetTop(int Value);
    void SetWidth(int Value);
    void SetHeidht(int Value);

protected:
    TvnDatasourceWindowControl* GetDSWindow() const;
    TCheckListBox* GetFieldsList() const;
    // The field list := "*" and the node's fields (none when Known is false).
    void FillFieldsList(bool Known);
    // The window's caption := GetCaption.
    void UpdateCaption();
};

// A table or view.
class TvnDataSourceObject : public TvnDatasource {
    VN_CLASS(TvnDataSourceObject, TvnDatasource)

public:
    using TvnDatasource::TvnDatasource;

    // The alias, or the object's name when there is none.
    std::string GetCaption() override;
    // The database object of the node; null without a node.
    TSQLDatabaseObject* GetObjectName() const;
};

// A derived table: a sub-query in FROM, owned by this datasource through the
// proxy node that stands in the template.
class TvnDataSourceQuery : public TvnDatasource {
    VN_CLASS(TvnDataSourceQuery, TvnDatasource)

public:
    using TvnDatasource::TvnDatasource;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TvnSubQuery* SubQuery = nullptr;  // the derived table's query
    bool Loading = false;
    // Set by the sub-query when its text changed: only then does the field
    // list need describing again (not for a new link or a move).
    bool SubQueryChanged = false;

    void LoadFromAST(TSQLFromSource* Node) override;
    // A change inside the sub-query renews the field list the enclosing
    // query sees, then passes up.
    void DoSQLUpdated() override;
};
