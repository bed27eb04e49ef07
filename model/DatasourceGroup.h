#pragma once
// A join chain of the query model: a bracketed group of FROM items, or the
// FROM clause of a SELECT (TvnFromClause). Its members are owned components,
// listed in FROM order in Items.
#include <vector>

#include "model/DatasourceBase.h"

class TSQLDatabaseObject;
class TvnDataSourceObject;

class TvnDatasourceGroup : public TvnDatasourceBase {
    VN_CLASS(TvnDatasourceGroup, TvnDatasourceBase)

public:
    using TvnDatasourceBase::TvnDatasourceBase;
    void Destroy() override;

    // The members in FROM order, not owned here (they are owned components).
    std::vector<TvnDatasourceBase*> Items;

    void GetItemsByType(std::vector<TvnDatasourceBase*>& List, const ClassRef* ItemClass,
                        bool WithDescendants) override;
    // Node must be a TSQLFromItem: each member of the chain becomes a model
    // object of this group, which takes the member node over.
    void LoadFromAST(TSQLFromSource* Node) override;
    // Its own ON condition, then that of every member in order.
    void LoadJoins(TvnDatasourceGroup* Group, TvnDatasourceBase* Previous) override;
    // Its own links, then each member's; the first hit.
    TvnLink* FindLink(TvnDatasourceBase* Datasource1, const std::string& Field1, TvnDatasourceBase* Datasource2,
                      const std::string& Field2) override;
    bool ContainsDatasource(TvnDatasourceBase* Item, bool Recursive) override;
    void UpdateChecks() override;
    void GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) override;
    bool NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) override;
    // A group (not the FROM clause) whose items all went.
    bool IsLeftMeaningless() override;
    // The template with the trees of the members appended in order.
    TastNode* GetASTTree() override;

    // List operations; each ends with the change notice.
    void Add(TvnDatasourceBase* Item);
    void Delete(int Index);
    void Remove(TvnDatasourceBase* Item);
    int GetCount() const { return static_cast<int>(Items.size()); }
    // EListError when Index is out of range.
    TvnDatasourceBase* GetItems(int Index) const;
    // The position of Item among the members, or -1.
    int IndexOf(TvnDatasourceBase* Item) const;
    // Whether Item is contained in a member that comes before Anchor.
    bool ContainsDatasourceBefore(TvnDatasourceBase* Item, TvnDatasourceBase* Anchor);
    // Whether a datasource of this group at any depth, other than Except, goes
    // by Name (its alias, or its table's name without one), quotes and letter
    // case aside.
    bool NamesDatasource(const std::string& Name, const TvnDatasourceBase* Except = nullptr);
    // Adds every table or view datasource, at any depth, that shows the same
    // database object as DatabaseObject.
    void FindTablesByDBName(TSQLDatabaseObject* DatabaseObject, std::vector<TvnDataSourceObject*>& List);
};

// The FROM clause of one SELECT.
class TvnFromClause : public TvnDatasourceGroup {
    VN_CLASS(TvnFromClause, TvnDatasourceGroup)

public:
    using TvnDatasourceGroup::TvnDatasourceGroup;
};
