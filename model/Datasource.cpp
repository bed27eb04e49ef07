/*
 * Implements the datasource leaf and its table and derived-table kinds: loading a node, refreshing
 * the field list from the query builder's metadata provider, keeping aliases unique across the
 * whole FROM clause, and telling the union member once before going. The derived table
 * re-describes its fields only after its sub-query's own text changed.
 */
#include "model/Datasource.h"

#include "ast/MetadataProvider.h"
#include "ast/Statements.h"
#include "model/DatasourceGroup.h"
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"

void TvnDatasource::Destroy() {
    // Sent before the base class frees the node and leaves the group, so the union member still
    // finds both.
    SendDestroyNotification();
    inherited::Destroy();
}

void TvnDatasource::LoadFromAST(TSQLFromSource* Node) {
    BeginUpdate();
    try {
        inherited::LoadFromAST(Node);
        LoadSubQueries(FromSource);
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TvnDatasource::GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) {
    if (FromSource) List.insert(List.begin(), FromSource);
}

void TvnDatasource::RefreshMetadata() {
    TvnBaseMetadataProvider* provider = QueryBuilder ? QueryBuilder->MetadataProvider() : nullptr;
    // Without a provider or node the window is still refilled, showing only the "*" row.
    const bool known = FromSource && provider;
    if (known) FromSource->RefreshFieldsList(provider);
    if (GetDSControl()) FillFieldsList(known);
}

void TvnDatasource::SendDestroyNotification() {
    // Skipped when already sent, while the controls are being destroyed, without a union member,
    // or while that member is itself being destroyed.
    if (DestroyNotificationSent || IsDestroyingControls()) return;
    if (!UnionSubQuery || UnionSubQuery->IsDestroying()) return;
    DestroyNotificationSent = true;
    TvnUnionSubQuery* member = UnionSubQuery;
    member->WithUpdate([&] { member->NotifyDatasourceDestroying(this); });
}

std::string TvnDatasource::GetCaption() { return GetAlias(); }

std::string TvnDatasource::GetAlias() const {
    return FromSource && FromSource->Alias ? FromSource->Alias->Name : std::string();
}

void TvnDatasource::SetAlias(const std::string& Alias) {
    // A node-less datasource has the empty alias, so SetAlias("") returns here without raising.
    if (Alias == GetAlias()) return;
    if (!FromSource) throw Exception("Can't assign alias if astFromSource=nil!");
    // SQL names every derived table: without its alias the text would not parse.
    if (Alias.empty() && Is<TSQLFromQuery>(FromSource)) throw Exception("A subquery in FROM must have an alias");
    // Two sources of one name in a SELECT make every name of either ambiguous.
    TvnDatasourceGroup* from = ParentGroup;
    while (from && from->ParentGroup) from = from->ParentGroup;
    // The check starts from the outermost group, so it covers the whole FROM clause, nested groups
    // included.
    if (!Alias.empty() && from && from->NamesDatasource(Alias, this))
        throw Exception(Format("The alias %s is already in use", Alias));
    // Without its alias a table is known by its name, which may be another's.
    auto* table = dynamic_cast<TvnDataSourceObject*>(this);
    // Example: dropping alias o from table orders raises when another source is already known as
    // orders.
    TSQLDatabaseObject* name = Alias.empty() && table ? table->GetObjectName() : nullptr;
    if (name && from && from->NamesDatasource(name->GetObjName(), this))
        throw Exception(Format("The alias cannot be removed: %s is already in use", name->GetObjName()));
    // No alias node yet gets a new one, an empty alias frees the node, otherwise the name is
    // replaced in place.
    if (!FromSource->Alias) {
        auto* alias = TSQLAliasObjectAlias::Create(FromSource->SyntaxProvider);
        alias->Name = Alias;
        FromSource->Alias = alias;
    } else if (Alias.empty()) {
        FreeNode(FromSource->Alias);
        FromSource->Alias = nullptr;
    } else {
        FromSource->Alias->Name = Alias;
    }
    NotifySQLUpdated();
    UpdateCaption();
}

std::string TvnDataSourceObject::GetCaption() {
    std::string caption = GetAlias();
    if (caption.empty())
        if (TSQLDatabaseObject* name = GetObjectName()) caption = name->GetObjName();
    return caption;
}

TSQLDatabaseObject* TvnDataSourceObject::GetObjectName() const {
    auto* object = dynamic_cast<TSQLFromObject*>(FromSource);
    return object ? object->DatabaseObject : nullptr;
}

void TvnDataSourceQuery::Notification(TComponent* AComponent, TOperation Operation) {
    // Drops the pointer once the sub-query component is freed.
    if (Operation == opRemove && AComponent == SubQuery) SubQuery = nullptr;
    inherited::Notification(AComponent, Operation);
}

void TvnDataSourceQuery::LoadFromAST(TSQLFromSource* Node) {
    // While Loading is set DoSQLUpdated skips the refresh; the flag is reset also when loading
    // throws.
    Loading = true;
    try {
        WithUpdate([&] {
            inherited::LoadFromAST(Node);
            // The node must be a FROM query; a sub-query node that is not a proxy leaves SubQuery
            // null.
            auto* proxy = dynamic_cast<TvnSubSelectStatementProxy*>(As<TSQLFromQuery>(FromSource)->SubQuery);
            SubQuery = proxy ? proxy->SubQuery : nullptr;
        });
    } catch (...) {
        Loading = false;
        throw;
    }
    Loading = false;
}

void TvnDataSourceQuery::DoSQLUpdated() {
    if (SubQueryChanged && !Loading) {
        RefreshMetadata();
        // The window fits its new rows and checks those the select list outputs.
        if (TvnDatasourceWindowControl* window = GetDSWindow()) {
            window->TuneSize();
            UpdateChecks();
        }
    }
    // Cleared on every pass, so a change flagged during loading is not refreshed later.
    SubQueryChanged = false;
    inherited::DoSQLUpdated();
}
