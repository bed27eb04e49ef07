/*
 * Reads table and view names and column names through a BDE database component that the provider
 * refers to but does not own. Free notification clears the pointer when that component is freed.
 * Names come from walking the table list cursor and keeping the records whose view flag matches
 * the request. Columns come from the field definitions of a query given the SQL text. No relations
 * are added.
 */
#include "metadata/BDEMetadataProvider.h"

#include <memory>

#include "metadata/UpdateBracket.h"
#include "platform/core/TypInfo.h"
#include "platform/db/DBTables.h"

VN_PUBLISHED(TvnBDEMetadataProvider) {
    props.Reference("Connection", &TvnBDEMetadataProvider::Connection, &TvnBDEMetadataProvider::SetConnection);
}

void TvnBDEMetadataProvider::Destroy() {
    SetConnection(nullptr);
    inherited::Destroy();
}

void TvnBDEMetadataProvider::SetConnection(TDatabase* value) {
    if (value == FConnection) return;
    if (FConnection) FConnection->RemoveFreeNotification(this);
    FConnection = value;
    if (FConnection) FConnection->FreeNotification(this);
}

void TvnBDEMetadataProvider::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    if (Operation == opRemove && AComponent == FConnection) FConnection = nullptr;
}

void TvnBDEMetadataProvider::GetObjectNames(TStrings* Names, bool System, bool Views) {
    TStringsUpdateBracket bracket(Names);
    Names->Clear();
    // The list is already cleared when the missing connection raises, so the caller is left with
    // an empty list.
    if (!FConnection) throw Exception("No connection");
    FConnection->Open();
    TTableListCursor cursor(FConnection, System);
    TTableListRecord record;
    // A record goes to the table list or the view list depending on its view flag, never both.
    while (cursor.GetNextRecord(record))
        if (record.View == Views) Names->Add(record.Name);
}

void TvnBDEMetadataProvider::GetTableNames(TStrings* Names, bool System) { GetObjectNames(Names, System, false); }

// Views are always listed without system objects, whatever System says.
void TvnBDEMetadataProvider::GetViewNames(TStrings* Names, bool) { GetObjectNames(Names, false, true); }

void TvnBDEMetadataProvider::GetFields(const std::string& SQL, TStrings* FieldNames) {
    TStringsUpdateBracket bracket(FieldNames);
    FieldNames->Clear();
    if (!FConnection) return;
    struct FreeQuery {
        void operator()(TQuery* query) const { query->Free(); }
    };
    const std::unique_ptr<TQuery, FreeQuery> query(TQuery::Create(nullptr));
    // The query reaches the database by its name, not through the component pointer.
    query->SetDatabaseName(FConnection->DatabaseName());
    query->SQL()->SetText(SQL);
    query->FieldDefs()->Update();
    for (int i = 0; i < query->FieldDefs()->Count(); ++i) FieldNames->Add(query->FieldDefs()->Items(i)->Name);
}

// The table list tells no foreign keys, so there is nothing to add; what the list holds stays.
void TvnBDEMetadataProvider::GetTableRelations(TSQLDatabaseObject*, TObjectList*) {}
