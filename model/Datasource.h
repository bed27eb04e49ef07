#pragma once
// A leaf of the FROM clause: a source shown as a window with its fields. The
// model keeps the window's position and size, so they survive while no
// window exists. TvnDatasource itself stands for a FROM source the model has
// no special class for (a function or variable in FROM): it keeps and prints
// the node as written.
#include <string>

#include "model/DatasourceBase.h"

class TSQLDatabaseObject;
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
    // Asks the metadata provider for the source's fields.
    void RefreshMetadata();
    // Once: the union member drops the links, rows and conditions that refer
    // to this datasource (it is about to go).
    void SendDestroyNotification();
    // An empty alias removes it. Raises when the datasource has no node.
    void SetAlias(const std::string& Alias);

    int GetLeft() const { return Left; }
    int GetTop() const { return Top; }
    int GetWidth() const { return Width; }
    int GetHeight() const { return Height; }
    void SetLeft(int Value) { Left = Value; }
    void SetTop(int Value) { Top = Value; }
    void SetWidth(int Value) { Width = Value; }
    void SetHeidht(int Value) { Height = Value; }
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
