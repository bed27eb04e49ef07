#pragma once
// The base of every object of the query model. Each model object is a
// component owned by its parent model object; it knows the main control and
// the union member it belongs to, makes and frees the visual controls that
// show it (recursively over the model tree), passes every change up to the
// root so the SQL text is regenerated, collects the changes made inside
// BeginUpdate/EndUpdate into one notice, and drops what refers to a datasource
// that is being removed.
#include <memory>
#include <vector>

#include "platform/core/Classes.h"
#include "platform/ui/Controls.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Geometry.h"

class TastNode;
class TvnQueryBuilder;
class TvnSubSelectStatementProxy;
class TvnUnionSubQuery;
class TPopupMenu;

class TvnQueryBuilderControlOwner : public TComponent {
    VN_CLASS(TvnQueryBuilderControlOwner, TComponent)

public:
    // Finds the main control and the union member of the new object.
    explicit TvnQueryBuilderControlOwner(TComponent* AOwner);
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    TvnQueryBuilder* QueryBuilder = nullptr;    // not owned, fixed by the constructor
    TvnUnionSubQuery* UnionSubQuery = nullptr;  // not owned, fixed by the constructor
    bool ControlsCreated = false;
    // Entry i is the control made for index i (owned, may be null); empty
    // while ControlsCreated is false.
    std::vector<TControl*> Controls;
    int UpdateCount = 0;
    bool SQLUpdatePending = false;
    bool DestroyingControls = false;
    // The proxies made for the sub-queries found in this object's tree
    // pieces; each adds and removes itself.
    std::vector<TvnSubSelectStatementProxy*> SubQueryProxies;

    // ---- overridable operations ----------------------------------------------
    // True when the owner is a model object whose controls exist.
    virtual bool CanCreateControls();
    // Makes control number Index; the base makes none.
    virtual TControl* CreateControlInternal(int Index);
    // Copies state out of control Index before it is freed.
    virtual void SaveControlParams(int Index);
    // Fills control Index after it is made.
    virtual void RestoreControlParams(int Index);
    // Re-applies the main control's appearance settings to control Index.
    virtual void UpdateContolParams(int Index);
    // Whether control Index is shown once made.
    virtual bool MakeVisible(int Index);
    virtual int GetControlsCount();
    // Passes a change to the owner when that is a model object.
    virtual void DoSQLUpdated();
    // Hands the sub-queries found under Node over to model objects of their own.
    virtual void LoadSubQueries(TastNode* Node);
    // Menu handler "Remove": frees the object.
    virtual void RemoveEvent(TObject* Sender);
    // Adds the syntax tree nodes the object holds to List.
    virtual void GetASTChildren(std::vector<TastNode*>& List);
    // Drops what refers to Datasource; true means the object has become
    // meaningless and must be freed by its parent.
    virtual bool NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource);
    // Asked once a datasource's going has been told to every owned object:
    // whether this object means nothing any more (and is freed).
    virtual bool IsLeftMeaningless();
    virtual void CreateControl();
    virtual void DestroyControl();
    // A new syntax tree of the object, owned by the caller; the base has none.
    virtual TastNode* GetASTTree();
    // Runs the dialect's properties dialog for the object.
    virtual void EditProps(TPosition Position);
    virtual TPopupMenu* GetPopupMenu();
    // The object as a union member, or null; the union member answers itself.
    virtual TvnUnionSubQuery* AsUnionSubQuery();

    // ---- control lifecycle -----------------------------------------------------
    void DoCreateControl();
    void DoDestroyControl();
    void DoUpdateContolParams();
    // Entry Index of Controls, or null beyond its end.
    TControl* GetControls(int Index) const;
    bool IsDestroyingControls() const { return DestroyingControls; }
    // Detaches Control from this object (it is no longer an owned component)
    // and clears every Controls entry that refers to it.
    void NotifyControlDestroying(TControl* Control);

    // ---- change notice ---------------------------------------------------------
    void BeginUpdate();
    // The outermost EndUpdate delivers a change notified inside the bracket,
    // once; the count drops also when the delivery raises.
    void EndUpdate();
    bool GetIsUpdating() const { return UpdateCount > 0; }
    // Runs Work inside BeginUpdate/EndUpdate; EndUpdate runs also when Work raises.
    template <class F>
    void WithUpdate(F&& Work) {
        BeginUpdate();
        try {
            Work();
        } catch (...) {
            EndUpdate();
            throw;
        }
        EndUpdate();
    }
    // Delivers the change at once, or holds it until the outermost EndUpdate.
    void NotifySQLUpdated();

    // Lets this object and, recursively, every owned model object drop what
    // refers to Datasource; owned objects that answer true are freed.
    bool NotifyDatasourceDestroying(TvnQueryBuilderControlOwner* Datasource);
    // Called on an object that changed owner through Adopt; it leaves
    // whatever ties it had to the owner it had.
    virtual void OnAdopted();

    // The proxies made by LoadSubQueries(Node), in the order they were made.
    void GetSubqueriesByRootNode(TastNode* Node, std::vector<TvnSubSelectStatementProxy*>& List);
    int GetSubqueriesByRootNodeCount(TastNode* Node);
    // A menu of the sub-queries of List, each captioned with its abbreviated
    // SQL; choosing one shows its page.
    void ShowSubQueriesPopup(TPoint Point, const std::vector<TvnSubSelectStatementProxy*>& List);
    void EditSubquery(TObject* Sender);

    // GetASTChildren of this object, then of every owned model object,
    // recursively, in component order.
    void GetASTChildrenForSubtree(std::vector<TastNode*>& List);
    // EditProps centred on the main form (menu handler "Edit...").
    void EditPropsEvent(TObject* Sender);
    // The main control's menu with "Remove" and "Edit..." (the default) of
    // this object, then the control's own items; null without a main control.
    TPopupMenu* RemoveEditPopupMenu();

private:
    // Whether Component is owned by Ancestor, directly or further down.
    static bool Owns(TComponent* Ancestor, TComponent* Component);
    // Makes this object the owner of Orphan, also for its windows' free notices.
    void Adopt(TvnQueryBuilderControlOwner* Orphan);

    // Lives exactly as long as the object, so a caller can tell whether a
    // notice it delivered freed the object.
    std::shared_ptr<char> FLifeToken = std::make_shared<char>();
};
