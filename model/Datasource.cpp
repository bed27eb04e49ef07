#include "model/Datasource.h"

#include "ast/Statements.h"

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

std::string TvnDatasource::GetCaption() { return GetAlias(); }

std::string TvnDatasource::GetAlias() const {
    return FromSource && FromSource->Alias ? FromSource->Alias->Name : std::string();
}

void TvnDatasource::SetAlias(const std::string& Alias) {
    if (Alias == GetAlias()) return;
    if (!FromSource) throw Exception("Can't assign alias if astFromSource=nil!");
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
