#pragma once
// The foreign keys of tables as the metadata provider reports them, fetched
// once per table for one model operation: link cardinalities and links from
// foreign keys ask for the same table many times in one change.
#include <map>
#include <memory>
#include <string>

#include "platform/core/Lists.h"

class TSQLDatabaseObject;
class TvnBaseMetadataProvider;

class TvnRelationsCache {
public:
    // The relations of Table (TSQLMetadataRelation objects, owned by the
    // cache), fetched from Provider unless already fetched since the last Clear.
    TObjectList* GetTableRelations(TvnBaseMetadataProvider* Provider, TSQLDatabaseObject* Table);
    void Clear() { FLists.clear(); }

private:
    std::map<std::string, std::unique_ptr<TObjectList>> FLists;
};
