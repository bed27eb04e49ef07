#pragma once
// The union tree of one statement: SELECT blocks (TvnUnionSubQuery) and
// bracket groups (TvnUnionGroup), each joined to the item before it in its
// group by a set operator. Every member and group is owned by the root of
// the tree (a TvnSubQuery) and listed, in statement order, in the Items of
// its parent group.
#include <vector>

#include "model/QueryBuilderControlOwner.h"

class TSQLSubQueryExpression;
class TSQLSubQueryExpressions;
class TSQLSubQuerySelectExpression;
class TSQLFromSource;
class TControl;
class TWinControl;
class TvnSubQuery;
class TvnUnionGroup;

class TvnQueryBase : public TvnQueryBuilderControlOwner {
    VN_CLASS(TvnQueryBase, TvnQueryBuilderControlOwner)

public:
    explicit TvnQueryBase(TComponent* AOwner);
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TvnUnionGroup* ParentQuery = nullptr;  // the group listing this object; null for a root
    TvnSubQuery* RootQuery = nullptr;      // fixed by the constructor
    // The template; its operator fields join this object to the item before it. Owned.
    TSQLSubQueryExpression* QueryNode = nullptr;

    // ---- overridable operations ----------------------------------------------
    // Takes ownership of Node as the template.
    virtual void LoadFromAST(TSQLSubQueryExpression* Node);
    // The FROM sources visible from this object, outermost first.
    virtual void GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List);

    void GetASTChildren(std::vector<TastNode*>& List) override;

    TvnSubQuery* GetRootQuery();
    // Moves this object to the end of Group (or out of any group for null).
    void SetParentQuery(TvnUnionGroup* Group);
    // Item moves just after / just before this object, in this object's group.
    void InsertAfter(TvnQueryBase* Item);
    void InsertBefore(TvnQueryBase* Item);
    // The set operator before this object, as shown: its name upper-cased
    // ("UNION", "EXCEPT", ...) and whether ALL is set.
    void SetUnionOperator(const std::string& Name);
    // Menu handler of the operator glyph: the caption of the chosen item
    // ("UNION ALL", "INTERSECT", ...) becomes the operator before this object.
    void SetUnionOperatorEvent(TObject* Sender);

    // ---- the navigation bar of the root's page ---------------------------------
    // The operator glyph standing before this object on the bar; null without one.
    virtual TControl* GetUnionOperator();
    // Lets the bar showing this object re-arrange its items.
    virtual void RequestAlignUnionNavbar();
    // Shows the glyph only when this object follows another item of its
    // group, and then with the operator of its template.
    void UpdateUnionOperator();
    // The bar of the root's page; null while the page does not exist.
    TWinControl* GetUnionNavBar() const;

protected:
    // A control of Class owned by this object, placed on the bar; null
    // without a class or a bar.
    TControl* CreateNavBarControl(const TComponentClass* Class);
};

class TvnUnionGroup : public TvnQueryBase {
    VN_CLASS(TvnUnionGroup, TvnQueryBase)

public:
    using TvnQueryBase::TvnQueryBase;
    void Destroy() override;

    std::vector<TvnQueryBase*> Items;  // members and nested groups in order, not owned

    int GetCount() const { return static_cast<int>(Items.size()); }
    // EListError when Index is out of range.
    TvnQueryBase* GetItems(int Index) const;

    // New empty members and groups, appended or inserted at Index. They raise
    // when the dialect does not allow unions (or brackets) at this level.
    TvnUnionSubQuery* Add();
    TvnUnionGroup* AddGroup();
    TvnUnionSubQuery* Insert(int Index);
    TvnUnionGroup* InsertGroup(int Index);
    // Loads a member or a nested group from its node (taking ownership).
    TvnUnionSubQuery* AddAST(TSQLSubQuerySelectExpression* SelectNode);
    TvnUnionGroup* AddGroupAST(TSQLSubQueryExpressions* GroupNode);
    // Takes ownership of GroupNode; each of its items becomes a member or group.
    void LoadFromAST(TSQLSubQueryExpression* GroupNode) override;
    void GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) override;
    // The template with the trees of the items appended in order.
    TastNode* GetASTTree() override;
    TPopupMenu* GetPopupMenu() override;

    // Frees every member and group this object owns (a root's whole tree).
    void Clear();
    void Delete(int Index);
    void Remove(TvnQueryBase* Item);
    void Move(int From, int To);
    // Bracket editing: the items between this group and Item (which stands
    // before, resp. after it in the parent) move into the group; or the items
    // of the group from its start (end) up to Item move out of it.
    void AddToBegin(TvnQueryBase* Item);
    void AddToEnd(TvnQueryBase* Item);
    void RemoveFromBegin(TvnQueryBase* Item);
    void RemoveFromEnd(TvnQueryBase* Item);
    // Menu handler "Remove Brackets": the items leave the group, which is freed.
    void RemoveBracketsEvent(TObject* Sender);

    // ---- controls: 0 the left bracket, 1 the right bracket, 2 the operator glyph ----
    TControl* CreateControlInternal(int Index) override;
    void RestoreControlParams(int Index) override;
    // The glyph's visibility is UpdateUnionOperator's.
    bool MakeVisible(int Index) override;
    int GetControlsCount() override { return 3; }
    // A root has neither brackets nor a glyph: these answer null there.
    TControl* GetUnionOperator() override;
    TControl* GetLeftBracket() const;
    TControl* GetRightBracket() const;
    void RequestAlignUnionNavbar() override;

    // Whether the dialect allows unions, and brackets in unions, in this tree.
    bool CanUnion();
    bool CanBracket();
    int IndexOf(TvnQueryBase* Item) const;
};
