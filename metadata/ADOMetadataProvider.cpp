/*
 * Reads table and view names, column names and foreign-key relations through an ADO connection the
 * provider refers to but does not own. Table and view names come from the tables schema rowset,
 * filtered by TABLE_TYPE. Columns come from the field definitions of a data set holding the SELECT
 * text. Relations come from the foreign-keys rowset, read twice. Free notification keeps the
 * connection pointer valid: SetConnection moves the registration, and Notification clears the
 * pointer when the connection is freed. Each call makes its own temporary data set, which
 * DataSetHolder frees on every path.
 */
#include "metadata/ADOMetadataProvider.h"

#include <climits>
#include <exception>
#include <memory>
#include <optional>

#include "ast/IdentifierQuoting.h"
#include "ast/Names.h"
#include "metadata/MetadataRelation.h"
#include "metadata/UpdateBracket.h"
#include "platform/core/TypInfo.h"
#include "platform/db/ADODB.h"

namespace {

struct FreeDataSet {
    void operator()(TADODataSet* dataSet) const { dataSet->Free(); }
};
using DataSetHolder = std::unique_ptr<TADODataSet, FreeDataSet>;

DataSetHolder NewDataSet(TADOConnection* connection) {
    // The data set is created without an owner, so the holder's deleter is what frees it.
    DataSetHolder dataSet(TADODataSet::Create(nullptr));
    dataSet->SetConnection(connection);
    return dataSet;
}

TSQLDatabaseObject* NewObjectName(TSQLDatabaseObject* like, const std::string& name) {
    // The new name object shares the syntax provider of the table name it is made for and holds a
    // single name part.
    TSQLDatabaseObject* object = TSQLDatabaseObject::Create(like->SyntaxProvider);
    object->AddName(name);
    return object;
}

// Reads a foreign-keys rowset sorted by table, key name and ordinal: a new relation starts
// wherever the ordinal does not rise.
void ReadRelations(TADODataSet* rows, TSQLDatabaseObject* tableName, TObjectList* relations) {
    // INT_MAX makes the first row start a relation whatever its ordinal is.
    int previous = INT_MAX;
    TSQLMetadataRelation* relation = nullptr;
    for (rows->First(); !rows->Eof(); rows->Next()) {
        const int ordinal = int(rows->FieldByName("ORDINAL")->AsInteger());
        // For example, ordinals 1, 2, 1 give two relations: the first with two column pairs and
        // the second with one. An ordinal equal to the previous one also starts a relation.
        if (previous >= ordinal) {
            relation = TSQLMetadataRelation::Create();
            relations->Add(relation);
            // Each relation is added to the list as soon as it is made, so an error on a later row
            // leaves it there.
            relation->PKTable = NewObjectName(tableName, rows->FieldByName("PK_TABLE_NAME")->AsString());
            relation->FKTable = NewObjectName(tableName, rows->FieldByName("FK_TABLE_NAME")->AsString());
        }
        relation->PKColumns->Add(rows->FieldByName("PK_COLUMN_NAME")->AsString());
        relation->FKColumns->Add(rows->FieldByName("FK_COLUMN_NAME")->AsString());
        previous = ordinal;
    }
}

}  // namespace

VN_PUBLISHED(TvnADOMetadataProvider) {
    props.Reference("Connection", &TvnADOMetadataProvider::Connection, &TvnADOMetadataProvider::SetConnection);
}

void TvnADOMetadataProvider::Destroy() {
    SetConnection(nullptr);
    inherited::Destroy();
}

void TvnADOMetadataProvider::SetConnection(TADOConnection* value) {
    // Setting the same connection again returns early, so the free notification is not registered
    // twice.
    if (value == FConnection) return;
    if (FConnection) FConnection->RemoveFreeNotification(this);
    FConnection = value;
    if (FConnection) FConnection->FreeNotification(this);
}

void TvnADOMetadataProvider::Notification(TComponent* AComponent, TOperation Operation) {
    inherited::Notification(AComponent, Operation);
    // Only the pointer is cleared, because the component is already being removed.
    if (Operation == opRemove && AComponent == FConnection) FConnection = nullptr;
}

template <class Wanted>
void TvnADOMetadataProvider::GetObjectNames(TStrings* Names, Wanted wanted) {
    // Unlike GetFields, a missing connection is an error here. It is raised before the bracket and
    // Clear, so the list is left untouched.
    if (!FConnection) throw Exception("No connection");
    // This opens the connection if it is closed, and a failure raises to the caller.
    FConnection->Open();
    DataSetHolder rows = NewDataSet(FConnection);
    FConnection->OpenSchema(siTables, {}, "", rows.get());
    TStringsUpdateBracket bracket(Names);
    Names->Clear();
    for (rows->First(); !rows->Eof(); rows->Next())
        if (wanted(rows->FieldByName("TABLE_TYPE")->AsString()))
            Names->Add(rows->FieldByName("TABLE_NAME")->AsString());
}

void TvnADOMetadataProvider::GetTableNames(TStrings* Names, bool System) {
    GetObjectNames(Names,
                   [System](const std::string& type) { return type == "TABLE" || (System && type == "SYSTEM TABLE"); });
}

void TvnADOMetadataProvider::GetViewNames(TStrings* Names, bool) {
    // The System flag has no effect on views.
    GetObjectNames(Names, [](const std::string& type) { return type == "VIEW"; });
}

void TvnADOMetadataProvider::GetFields(const std::string& SQL, TStrings* FieldNames) {
    TStringsUpdateBracket bracket(FieldNames);
    FieldNames->Clear();
    // The list is emptied before the connection check, so the caller gets an empty list rather
    // than an error.
    if (!FConnection) return;
    DataSetHolder query = NewDataSet(FConnection);
    query->SetCommandText(SQL);
    query->FieldDefs()->Update();
    for (int i = 0; i < query->FieldDefs()->Count(); ++i) FieldNames->Add(query->FieldDefs()->Items(i)->Name);
}

void TvnADOMetadataProvider::GetTableRelations(TSQLDatabaseObject* TableName, TObjectList* Relations) {
    if (!FConnection) return;
    const std::optional<std::string> none;
    // The catalogue wants the name as the database knows it, not as SQL writes it.
    const std::string table = BareName(TableName->GetObjName());
    DataSetHolder rows = NewDataSet(FConnection);
    try {
        // The third restriction is PK_TABLE_NAME, so these are the keys that point at the table.
        // Sorting groups each key's columns by ordinal, as ReadRelations needs.
        FConnection->OpenSchema(siForeignKeys, {none, none, table, none, none, none}, "", rows.get());
        // An empty rowset is skipped without sorting.
        if (!rows->IsEmpty()) {
            rows->SetSort("FK_TABLE_NAME, FK_NAME, ORDINAL");
            ReadRelations(rows.get(), TableName, Relations);
        }
        // The sixth restriction is FK_TABLE_NAME, so these are the table's own keys, read into the
        // same data set.
        FConnection->OpenSchema(siForeignKeys, {none, none, none, none, none, table}, "", rows.get());
        if (!rows->IsEmpty()) {
            rows->SetSort("PK_TABLE_NAME, FK_NAME, ORDINAL");
            ReadRelations(rows.get(), TableName, Relations);
        }
    } catch (const std::exception&) {
        // A source without foreign-key support, or a closed connection, yields fewer relations.
    }
}
