/*
 * Manages a read-only SQLite handle for each TDatabase, plus the shared CheckEngine helper. A
 * database registers with the session after construction and unregisters on destruction. Open
 * reuses the handle unless its file has moved, Close releases it, and Handle hands it out only
 * while the database is open.
 */
#include "platform/db/Database.h"

#include <sqlite3.h>

#include "platform/core/TypInfo.h"
#include "platform/db/DBErrors.h"
#include "platform/db/Session.h"

void CheckEngine(sqlite3* db, int result) {
    // SQLITE_ROW and SQLITE_DONE are the normal results of stepping a statement, so they pass as
    // success.
    if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
    // Without a handle, only the generic text for the result code is available.
    const char* message = db ? sqlite3_errmsg(db) : sqlite3_errstr(result);
    throw EDBEngineError(message ? message : sqlite3_errstr(result), result);
}

VN_PUBLISHED(TDatabase) { props.String("DatabaseName", &TDatabase::DatabaseName, &TDatabase::SetDatabaseName); }

TDatabase::TDatabase(TComponent* AOwner) : TComponent(AOwner) {}

void TDatabase::AfterConstruction() {
    inherited::AfterConstruction();
    // The database is registered once construction has completed; Destroy closes it and removes it
    // again.
    Session().AddDatabase(this);
}

void TDatabase::Destroy() {
    Close();
    Session().RemoveDatabase(this);
    inherited::Destroy();
}

void TDatabase::SetDatabaseName(const std::string& value) {
    if (value == FDatabaseName) return;
    Close();
    FDatabaseName = value;
}

namespace {

// True when the file the handle reads is no longer at its path (removed, renamed or
// replaced): the handle would go on reading the old file.
bool FileHasMoved(sqlite3* db) {
    int moved = 0;
    // The file counts as moved only when the engine answers the query and sets the flag. A refused
    // query reads as not moved.
    return sqlite3_file_control(db, "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK && moved;
}

}  // namespace

void TDatabase::Open() {
    // A handle whose file has gone is closed and the file reopened from its path, so a replaced
    // file is read afresh.
    if (FHandle && !FileHasMoved(FHandle)) return;
    Close();
    if (FDatabaseName.empty()) throw EDatabaseError("Missing DatabaseName");
    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE, a missing file fails instead of being created.
    const int rc = sqlite3_open_v2(FDatabaseName.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    // A file that is not a database opens fine; reading its schema tells.
    const int check = rc == SQLITE_OK ? sqlite3_exec(db, "PRAGMA schema_version", nullptr, nullptr, nullptr) : rc;
    if (check != SQLITE_OK) {
        // The message is read before sqlite3_close because it belongs to the handle. open_v2 can
        // return a handle even on failure, which is why it is closed here.
        const std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(check);
        sqlite3_close(db);
        throw EDBEngineError("Cannot open database '" + FDatabaseName + "': " + message, check);
    }
    FHandle = db;
}

void TDatabase::Close() {
    if (!FHandle) return;
    sqlite3_close(FHandle);
    FHandle = nullptr;
}

sqlite3* TDatabase::Handle() const {
    if (!FHandle) throw EDatabaseError("Database '" + FDatabaseName + "' is not open");
    return FHandle;
}
