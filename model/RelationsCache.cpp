/*
 * Holds each table's relations under its upper-cased qualified name, so names that differ only in
 * case share a single fetch.
 */
#include "model/RelationsCache.h"

#include "ast/MetadataProvider.h"
#include "ast/Names.h"
#include "platform/core/Strings.h"

TObjectList* TvnRelationsCache::GetTableRelations(TvnBaseMetadataProvider* Provider, TSQLDatabaseObject* Table) {
    const std::string key = AnsiUpperCase(Table->GetQualifiedName());
    auto& list = FLists[key];
    if (!list) {
        auto fetched = std::make_unique<TObjectList>(true);
        Provider->GetTableRelations(Table, fetched.get());
        // The list is stored only after the provider returns. If the fetch throws, the entry stays
        // null and is fetched again on the next call.
        list = std::move(fetched);
    }
    return list.get();
}
