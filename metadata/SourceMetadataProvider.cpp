/*
 * Builds a provider and its connection component, both created with owner as their owner: for
 * useOdbc an ADO connection with source as its connection string and an ADO provider, otherwise a
 * TDatabase with source as its database name and a BDE provider.
 */
#include "metadata/SourceMetadataProvider.h"

#include "metadata/ADOMetadataProvider.h"
#include "metadata/BDEMetadataProvider.h"
#include "platform/db/ADODB.h"
#include "platform/db/DBTables.h"

TvnBaseMetadataProvider* OpenMetadataProvider(TComponent* owner, bool useOdbc, const std::string& source) {
    if (useOdbc) {
        auto* connection = TADOConnection::Create(owner);
        connection->SetConnectionString(source);
        auto* provider = TvnADOMetadataProvider::Create(owner);
        provider->SetConnection(connection);
        return provider;
    }
    auto* database = TDatabase::Create(owner);
    database->SetDatabaseName(source);
    auto* provider = TvnBDEMetadataProvider::Create(owner);
    provider->SetConnection(database);
    return provider;
}
