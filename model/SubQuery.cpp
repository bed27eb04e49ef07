/*
 * Keeps the root of a union tree, the main query or a sub-query, in step with the statement it
 * loads and prints. Each root lists itself in the builder's SubQueries while it lives. Loading
 * checks the whole statement, loads the union members through the inherited group code, and then
 * hands the detached ORDER BY to the first SELECT; BuildTree does the reverse and puts that
 * member's sorting back on the statement. A proxy node owns each sub-query made from a sub-select,
 * and the two unlink from each other before either is freed.
 */
#include "model/SubQuery.h"

#include <algorithm>
#include <unordered_set>

#include "ast/CopiedReferences.h"
#include "model/Datasource.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "model/UnionSubQuery.h"

namespace {

// The members of the union tree under Group, depth first, in statement order.
void CollectMembers(TvnUnionGroup* Group, std::vector<TvnUnionSubQuery*>& List) {
    // Nested groups are walked in place, so for A, (B, C), D the list gets A, B, C, D; items of
    // any other kind are skipped.
    for (TvnQueryBase* item : Group->Items) {
        if (auto* member = dynamic_cast<TvnUnionSubQuery*>(item))
            List.push_back(member);
        else if (auto* group = dynamic_cast<TvnUnionGroup*>(item))
            CollectMembers(group, List);
    }
}

// The first FROM item of a join chain has nothing before it to join to, so an
// ON condition there cannot be represented; the whole statement is refused
// before anything of it is loaded.
void CheckJoinChain(TSQLFromItem* Chain) {
    for (int i = 0; i < Chain->GetCount(); ++i) {
        TSQLFromSource* item = Chain->GetItems(i);
        if (i == 0 && item->JoinCondition)
            throw Exception("Can't bind join expression (prev=nil): the first source of a join has an ON condition");
        // A bracketed join is its own chain, so its first source is checked the same way.
        if (auto* group = dynamic_cast<TSQLFromItem*>(item)) CheckJoinChain(group);
    }
}

}  // namespace

void CheckStatementLoadable(TSQLSubSelectStatement* Statement) {
    // A depth-first walk with an explicit stack over every node of the tree, so sub-selects in
    // expressions, conditions and derived tables are checked as well.
    std::vector<TastExtender*> pending{Statement};
    TastChildList children;
    while (!pending.empty()) {
        TastExtender* node = pending.back();
        pending.pop_back();
        if (auto* select = dynamic_cast<TSQLSubQuerySelectExpression*>(node); select && select->FromClause)
            CheckJoinChain(select->FromClause);
        children.clear();
        node->GetMyChildren(children);
        pending.insert(pending.end(), children.begin(), children.end());
    }
}

// ---- the root of a union tree ------------------------------------------------------

TvnSubQuery::TvnSubQuery(TComponent* AOwner) : TvnUnionGroup(AOwner) {
    // A root is its own RootQuery; the group code tests RootQuery == this to tell a root from a
    // bracket group.
    RootQuery = this;
    if (QueryBuilder) QueryBuilder->SubQueries.push_back(this);
}

void TvnSubQuery::Destroy() {
    if (QueryBuilder) {
        auto& list = QueryBuilder->SubQueries;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
    // The proxy forgets this sub-query so that its destructor, if it runs later, does not free it
    // a second time.
    if (Proxy) Proxy->SubQuery = nullptr;
    Proxy = nullptr;
    SetActiveUnionSubquery(nullptr);
    inherited::Destroy();
    UnionSubQueries.clear();
}

void TvnSubQuery::Notification(TComponent* AComponent, TOperation Operation) {
    // Pairs with the FreeNotification set in SetActiveUnionSubquery, so a freed member does not
    // stay the shown one.
    if (Operation == opRemove && AComponent == ActiveUnionSubQuery) ActiveUnionSubQuery = nullptr;
    inherited::Notification(AComponent, Operation);
}

void TvnSubQuery::LoadFromAST(TSQLSubQueryExpression* Statement) {
    auto* statement = As<TSQLSubSelectStatement>(Statement);
    // A sub-query made by a proxy skips the check here; a refused statement is freed because
    // ownership was already taken.
    if (!Proxy) {
        try {
            CheckStatementLoadable(statement);
        } catch (...) {
            FreeNode(statement);
            throw;
        }
    }
    WithUpdate([&] {
        // ORDER BY belongs to the whole statement, but the model keeps it as the first member's
        // sorting. It is therefore detached before the union load and loaded once that member
        // exists, or only freed when there is none. LoadOrderByListFromAST empties the clause, so
        // the final FreeNode frees an empty node.
        TSQLOrderByClause* orderBy = statement->OrderBy;
        statement->OrderBy = nullptr;
        try {
            inherited::LoadFromAST(statement);
            if (orderBy)
                if (TvnUnionSubQuery* first = FirstSelect()) first->SelectList->LoadOrderByListFromAST(orderBy);
        } catch (...) {
            FreeNode(orderBy);
            throw;
        }
        FreeNode(orderBy);
        NotifySQLUpdated();
    });
}

TSQLSubSelectStatement* TvnSubQuery::BuildTree() {
    auto* tree = static_cast<TSQLSubSelectStatement*>(inherited::GetASTTree());
    if (!tree) return nullptr;
    try {
        if (TvnUnionSubQuery* first = FirstSelect()) tree->OrderBy = first->SelectList->GetOrderByClause();
    } catch (...) {
        FreeNode(tree);
        throw;
    }
    return tree;
}

TastNode* TvnSubQuery::GetASTTree() {
    TSQLSubSelectStatement* tree = BuildTree();
    // The tree handed out must not refer into the model: its names move to
    // the tree's own FROM sources.
    if (tree) BindReferencesWithin(tree);
    return tree;
}

std::string TvnSubQuery::GetSQL() {
    TastNode* tree = GetASTTree();
    // Returns empty text when the root has no statement node; the tree is freed on both paths.
    if (!tree) return std::string();
    std::string text;
    try {
        text = tree->GetSimpleSQL();
    } catch (...) {
        FreeNode(tree);
        throw;
    }
    FreeNode(tree);
    return text;
}

TSQLSubSelectStatement* TvnSubQuery::GetASTSubQuery() const { return static_cast<TSQLSubSelectStatement*>(QueryNode); }

// Follows the first item down through nested groups, so for ((A, B), C) it returns A. An empty
// group on the way, or a first leaf that is not a member, gives null.
TvnUnionSubQuery* TvnSubQuery::FirstSelect() {
    TvnQueryBase* current = this;
    while (auto* group = dynamic_cast<TvnUnionGroup*>(current)) {
        if (group->Items.empty()) return nullptr;
        current = group->Items.front();
    }
    return dynamic_cast<TvnUnionSubQuery*>(current);
}

void TvnSubQuery::DoSQLUpdated() {
    if (auto* derivedTable = dynamic_cast<TvnDataSourceQuery*>(Owner())) derivedTable->SubQueryChanged = true;
    inherited::DoSQLUpdated();
    if (ControlsCreated) UpdateCaption();
}

void TvnSubQuery::RegisterUnionSubQuery(TvnUnionSubQuery* Member) { UnionSubQueries.push_back(Member); }

void TvnSubQuery::UnregisterUnionSubQuery(TvnUnionSubQuery* Member) {
    UnionSubQueries.erase(std::remove(UnionSubQueries.begin(), UnionSubQueries.end(), Member), UnionSubQueries.end());
}

void TvnSubQuery::UpdateUnionSubQueriesOrder() {
    if (Items.empty()) return;
    // One walk gives the statement order; members that are in no group keep
    // their relative order after those that are.
    std::vector<TvnUnionSubQuery*> ordered;
    ordered.reserve(UnionSubQueries.size());
    // Example: UnionSubQueries [C, X, A, B] with the tree A, (B, C) gives [A, B, C] from the walk.
    // X is registered but in no group, so it is appended, giving [A, B, C, X].
    CollectMembers(this, ordered);
    const std::unordered_set<TvnUnionSubQuery*> registered(UnionSubQueries.begin(), UnionSubQueries.end());
    std::erase_if(ordered, [&](TvnUnionSubQuery* member) { return !registered.count(member); });
    const std::unordered_set<TvnUnionSubQuery*> placed(ordered.begin(), ordered.end());
    for (TvnUnionSubQuery* member : UnionSubQueries)
        if (!placed.count(member)) ordered.push_back(member);
    UnionSubQueries.swap(ordered);
}

// ---- the main query ------------------------------------------------------------------

TSQLSelectStatement* TvnQuery::GetASTQuery() const { return static_cast<TSQLSelectStatement*>(QueryNode); }

void TvnQuery::DoSQLUpdated() {
    inherited::DoSQLUpdated();
    if (QueryBuilder) QueryBuilder->SQLUpdated();
}

// ---- the proxy -----------------------------------------------------------------------

TvnSubSelectStatementProxy::TvnSubSelectStatementProxy(TastSyntaxProvider* ASyntaxProvider, TObject* Loader,
                                                       TSQLSubSelectStatement* Statement)
    : TSQLSubSelectStatementProxy(ASyntaxProvider, Loader, Statement) {
    auto* loader = dynamic_cast<TInternalSubqueriesLoader*>(Loader);
    if (!loader || !loader->Owner) {
        FreeNode(Statement);
        throw EInvalidCast();
    }
    Owner = loader->Owner;
    RootNode = loader->RootNode;
    try {
        SubQuery = TvnSubQuery::Create(Owner);
    } catch (...) {
        FreeNode(Statement);
        throw;
    }
    // The proxy is listed and linked before loading, so the sub-query's LoadFromAST already sees
    // Proxy set.
    Owner->SubQueryProxies.push_back(this);
    SubQuery->Proxy = this;
    try {
        SubQuery->LoadFromAST(Statement);
        if (Owner->ControlsCreated && SubQuery->CanCreateControls()) SubQuery->CreateControl();
    } catch (...) {
        // The destructor does not run for a constructor that raises.
        SubQuery->Proxy = nullptr;
        FreeAndNil(SubQuery);
        auto& list = Owner->SubQueryProxies;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        throw;
    }
}

TvnSubSelectStatementProxy::~TvnSubSelectStatementProxy() {
    if (SubQuery) {
        // Cleared first so that the sub-query's Destroy does not reach back into this proxy.
        SubQuery->Proxy = nullptr;
        FreeAndNil(SubQuery);
    }
    if (Owner) {
        auto& list = Owner->SubQueryProxies;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
}

TSQLSubSelectStatement* TvnSubSelectStatementProxy::GetASTTree() {
    // Uses BuildTree, not GetASTTree, because the proxy prints inside a larger tree, where names
    // may still refer to the model's FROM sources.
    if (!SubQuery) return TSQLSubSelectStatement::Create(SyntaxProvider);
    return SubQuery->BuildTree();
}
