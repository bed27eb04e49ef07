#pragma once
// The root of one statement's union tree: the main query (TvnQuery, owned by
// the main control) or a sub-query found inside an expression, a criterion,
// a join condition or a derived table. A sub-query belongs to the model
// object whose tree piece held it; in that piece a proxy node stands where
// the sub-select was and prints the sub-query's current text.
#include <string>
#include <vector>

#include "ast/Statements.h"
#include "model/QueryBase.h"

class TTabSheet;
class TvnSubSelectStatementProxy;
class TvnUnionSubQuery;

// Raises, naming what is refused, when the model cannot hold Statement (the
// first source of a join chain with an ON condition); checks the whole tree,
// sub-queries included, before anything is loaded.
void CheckStatementLoadable(TSQLSubSelectStatement* Statement);

class TvnSubQuery : public TvnUnionGroup {
    VN_CLASS(TvnSubQuery, TvnUnionGroup)

public:
    explicit TvnSubQuery(TComponent* AOwner);
    void Destroy() override;
    void Notification(TComponent* AComponent, TOperation Operation) override;

    // The shown member; null only while the tree has no member.
    TvnUnionSubQuery* ActiveUnionSubQuery = nullptr;
    // Every member of the tree, in statement order.
    std::vector<TvnUnionSubQuery*> UnionSubQueries;
    // The proxy node that owns this sub-query; null for the main query. Each
    // side tells the other when it goes first, so neither frees twice.
    TvnSubSelectStatementProxy* Proxy = nullptr;

    virtual bool GetIsSubQuery() { return true; }
    bool GetIsMainQuery() { return !GetIsSubQuery(); }

    // Takes ownership of Statement: its union members and groups load into
    // the tree, its ORDER BY into the first member's sorting. A statement the
    // model cannot hold is refused (and freed) before anything changes.
    void LoadFromAST(TSQLSubQueryExpression* Statement) override;
    // A new statement, owned by the caller, that does not depend on the model.
    TastNode* GetASTTree() override;
    // The statement as the model holds it, owned by the caller; its names may
    // still refer to the model's FROM sources (for trees built into a larger one).
    TSQLSubSelectStatement* BuildTree();
    // The statement on one line.
    std::string GetSQL();
    TSQLSubSelectStatement* GetASTSubQuery() const;
    // The first SELECT of the statement, or null.
    TvnUnionSubQuery* FirstSelect();
    void DoSQLUpdated() override;

    // ---- the page ------------------------------------------------------------------------
    // The main query's page exists when the main control's controls do.
    bool CanCreateControls() override;
    TControl* CreateControlInternal(int Index) override;
    void RestoreControlParams(int Index) override;
    void UpdateContolParams(int Index) override;
    // The page is shown when the page control selects it.
    bool MakeVisible(int Index) override;
    int GetControlsCount() override { return 1; }
    // The page, or null while the controls do not exist.
    TTabSheet* GetQueryPage() const;
    // Lets the page's navigation bar re-arrange its items.
    void AlignNavBar();
    // The page caption: "Main", or the sub-query's abbreviated SQL, as the
    // main control's OnGetTabHeaderText may change it.
    void UpdateCaption();
    std::string Caption;

    // Shows Member's panel (and presses its union button) and hides the previous one's.
    void SetActiveUnionSubquery(TvnUnionSubQuery* Member);
    void RegisterUnionSubQuery(TvnUnionSubQuery* Member);
    void UnregisterUnionSubQuery(TvnUnionSubQuery* Member);
    // Puts UnionSubQueries back into statement order.
    void UpdateUnionSubQueriesOrder();
};

class TvnQuery : public TvnSubQuery {
    VN_CLASS(TvnQuery, TvnSubQuery)

public:
    using TvnSubQuery::TvnSubQuery;

    bool GetIsSubQuery() override { return false; }
    TSQLSelectStatement* GetASTQuery() const;
    // Passes the change up, then lets the main control's SQL builders refresh.
    void DoSQLUpdated() override;
};

// What LoadSubQueries passes through the tree walk to the proxies it makes:
// the model object that will own the sub-queries and the node searched.
struct TInternalSubqueriesLoader : public TObject {
    TvnQueryBuilderControlOwner* Owner = nullptr;
    TastNode* RootNode = nullptr;
};

// Stands where a sub-select was in a model object's tree piece; owns the
// TvnSubQuery made from it and prints its current text.
class TvnSubSelectStatementProxy : public TSQLSubSelectStatementProxy {
    VN_CLASS(TvnSubSelectStatementProxy, TSQLSubSelectStatementProxy)

public:
    // Loader is the TInternalSubqueriesLoader of the walk; Statement is taken over.
    TvnSubSelectStatementProxy(TastSyntaxProvider* ASyntaxProvider, TObject* Loader, TSQLSubSelectStatement* Statement);
    ~TvnSubSelectStatementProxy() override;

    TvnSubQuery* SubQuery = nullptr;               // owned
    TvnQueryBuilderControlOwner* Owner = nullptr;  // lists this proxy in SubQueryProxies
    TastNode* RootNode = nullptr;                  // the node LoadSubQueries searched

    TSQLSubSelectStatement* GetASTTree() override;
};
