#pragma once
// An item of a FROM clause in the query model: the FROM clause itself, a
// bracketed join group, or a datasource. The item keeps its syntax tree node
// as a template (emptied of its members and its ON condition) and owns its
// join kind, which the template and every tree built from it refer to.
#include <string>
#include <vector>

#include "ast/JoinKindRef.h"
#include "model/QueryBuilderControlOwner.h"

class TastSyntaxProvider;
class TSQLExpressionItem;
class TSQLFromSource;
class TSQLJoinKind;
class TvnDatasourceGroup;
class TvnLink;

class TvnDatasourceBase : public TvnQueryBuilderControlOwner {
    VN_CLASS(TvnDatasourceBase, TvnQueryBuilderControlOwner)

public:
    // An item owned by a group becomes that group's last member.
    explicit TvnDatasourceBase(TComponent* AOwner);
    void Destroy() override;

    // The group whose member this item is; null for the FROM clause.
    TvnDatasourceGroup* ParentGroup = nullptr;
    // The links that make up the item's ON condition, in order; they are
    // owned components and add and remove themselves.
    std::vector<TvnLink*> Joins;
    // The ON condition taken from the template at load time, owned.
    TSQLExpressionItem* JoinCondition = nullptr;
    // The template node, owned.
    TSQLFromSource* FromSource = nullptr;

    // ---- overridable operations ----------------------------------------------
    // Adds this item when its class is ItemClass (or, WithDescendants, derives from it).
    virtual void GetItemsByType(std::vector<TvnDatasourceBase*>& List, const ClassRef* ItemClass, bool WithDescendants);
    // Takes ownership of the node and makes it the template: its join kind
    // becomes the item's, its ON condition moves to JoinCondition.
    virtual void LoadFromAST(TSQLFromSource* Node);
    // Turns JoinCondition into links: every comparison of a field of an item
    // before this one (in Group, where Previous is the member just before)
    // with a field inside this item; what remains becomes one link between
    // Previous and this item.
    virtual void LoadJoins(TvnDatasourceGroup* Group, TvnDatasourceBase* Previous);
    // The first link of Datasource1.Field1 to Datasource2.Field2 (in that
    // direction, field names compared ignoring case), or null.
    virtual TvnLink* FindLink(TvnDatasourceBase* Datasource1, const std::string& Field1, TvnDatasourceBase* Datasource2,
                              const std::string& Field2);
    // Item is this object (a group also looks at its members).
    virtual bool ContainsDatasource(TvnDatasourceBase* Item, bool Recursive);
    // Sets the check marks of the datasource windows from the select list.
    virtual void UpdateChecks();
    // Inserts the FROM sources of this item's datasources at the front of List.
    virtual void GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List);

    void GetASTChildren(std::vector<TastNode*>& List) override;
    // Out of its group (which is freed) on its way out: no group to leave.
    void OnAdopted() override;
    // Frees the links that end at Datasource. A link between whole items that
    // starts at Datasource but does not mention it moves to the item that is
    // then before this one. Without links the item loses its join kind.
    bool NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) override;
    // A copy of the template carrying the item's join kind and the ON
    // condition rebuilt from its links.
    TastNode* GetASTTree() override;

    TvnLink* GetJoins(int Index) const;
    int GetJoinsCount() const { return static_cast<int>(Joins.size()); }
    // A new link owned by this item; it takes ownership of Expression.
    TvnLink* CreateDatasourceLink(TvnDatasourceBase* Datasource1, const std::string& Field1,
                                  TvnDatasourceBase* Datasource2, const std::string& Field2,
                                  TSQLExpressionItem* Expression);
    // The tree-level syntax provider new nodes of this item are made for.
    TastSyntaxProvider* TreeProvider() const;

    TSQLJoinKind* GetJoinKind() const { return FJoinKind; }
    // Null means the item follows the one before it after a comma.
    void SetJoinKind(TSQLJoinKind* JoinKind);

protected:
    // The ON condition to write for this item, a new tree owned by the caller, or null.
    TSQLExpressionItem* BuildJoinCondition();

private:
    // Whether loading this item's condition would split Link's comparison off
    // as a link of its own: a field before this item against a field in it.
    bool IsSplitOffWhenLoaded(TvnLink* Link);

    TSQLJoinKindRef FJoinKind;
};
