/*
 * Builds each shared test database only when its fingerprinted name does not exist yet. On SQLite
 * this is a file in the cache folder; on PostgreSQL it is a database in the test cluster. Both are
 * built under a temporary name and renamed only after the whole script has committed, so a
 * database under the final name holds a complete schema. On PostgreSQL the check and the build run
 * under an advisory lock, so concurrent processes build at most once. SchemaScript and
 * BulkTableCount choose the script that the fingerprint hashes and the builders run.
 */
#include "tests/hostile/SharedDatabases.h"

#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <stdexcept>

#include "tests/db/PostgresCluster.h"
#include "tests/hostile/OdbcRunner.h"

namespace {

std::string Fingerprint(SchemaKind Kind, Backend backend) {
    // The hash of the script tells the sizes apart.
    const std::string prefix = Kind == SchemaKind::Hostile ? "hostile" : "large";
    // Only the script feeds the hash, so a changed script gives a new name while the old file or
    // database stays beside it.
    return prefix + "_" + std::to_string(std::hash<std::string>{}(SchemaScript(Kind, backend)) % 1000000007u);
}

void RunSqlite(sqlite3* db, const std::string& SQL) {
    char* error = nullptr;
    // sqlite3_exec runs every statement in the string. Its error text is allocated by SQLite, so
    // it is copied and freed before the throw.
    if (sqlite3_exec(db, SQL.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
        const std::string message = error ? error : "unknown error";
        sqlite3_free(error);
        throw std::runtime_error("building a test database: " + message);
    }
}

}  // namespace

int BulkTableCount(SchemaKind Kind, Backend backend) {
    // Only Large on SQLite is cut to 2,000 tables. TenThousandTables gets 10,000 on both backends,
    // and Hostile also returns 10,000, which its script does not use.
    return Kind == SchemaKind::Large && backend == Backend::Sqlite ? 2000 : 10000;
}

std::string SchemaScript(SchemaKind Kind, Backend backend) {
    return Kind == SchemaKind::Hostile ? HostileSchemaScript(backend)
                                       : LargeSchemaScript(backend, BulkTableCount(Kind, backend));
}

std::string SharedSqliteFile(SchemaKind Kind) {
    const std::filesystem::path folder(VNQB_HOSTILE_CACHE_DIR);
    const std::filesystem::path path = folder / (Fingerprint(Kind, Backend::Sqlite) + ".db");
    // The final path appears only through the rename below, so an existing file is taken as
    // complete.
    if (std::filesystem::exists(path)) return path.string();
    std::filesystem::create_directories(folder);
    // The pid in the temporary name keeps two processes that build at once from writing the same
    // file. On POSIX the later rename replaces the earlier file, which holds the same script.
    const std::filesystem::path building = path.string() + "." + std::to_string(getpid()) + ".tmp";
    std::filesystem::remove(building);
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK) {
        // sqlite3_open_v2 can hand back a handle even when it fails, and that handle still has to
        // be closed.
        sqlite3_close(db);
        throw std::runtime_error("cannot create " + building.string());
    }
    try {
        // A single transaction makes the build all-or-nothing, so a failed script leaves no
        // half-built file to rename.
        RunSqlite(db, "BEGIN;\n" + SchemaScript(Kind, Backend::Sqlite) + "COMMIT;");
    } catch (...) {
        sqlite3_close(db);
        std::filesystem::remove(building);
        throw;
    }
    sqlite3_close(db);
    std::filesystem::rename(building, path);
    return path.string();
}

std::optional<std::string> SharedPostgresDatabase(SchemaKind Kind, std::string& Reason) {
    const std::optional<std::string> cluster = PostgresConnectionString(Reason);
    if (!cluster) return std::nullopt;
    const std::string name = Fingerprint(Kind, Backend::Postgres);
    const std::string connection = WithDatabase(*cluster, name);
    OdbcRunner admin(*cluster);
    // Every test process asks; the first one builds while the others wait here.
    admin.Execute("SELECT pg_advisory_lock(7419)");
    try {
        if (admin.Rows("SELECT 1 FROM pg_database WHERE datname = '" + name + "'").empty()) {
            const std::string building = name + "_building";
            // A "_building" database left behind by an interrupted build is dropped before a fresh
            // one is made.
            admin.Execute("DROP DATABASE IF EXISTS " + building);
            admin.Execute("CREATE DATABASE " + building);
            {
                OdbcRunner builder(WithDatabase(*cluster, building));
                builder.Execute("BEGIN; " + SchemaScript(Kind, Backend::Postgres) + " COMMIT;");
            }
            admin.Execute("ALTER DATABASE " + building + " RENAME TO " + name);
        }
    } catch (...) {
        // The lock is released before the rethrow, so processes waiting on it go on instead of
        // waiting for this connection to close.
        admin.Execute("SELECT pg_advisory_unlock(7419)");
        throw;
    }
    admin.Execute("SELECT pg_advisory_unlock(7419)");
    return connection;
}

// With NoCreat=1, a wrong path fails to connect instead of leaving a new, empty file.
std::string SqliteOdbcConnection(const std::string& Path) { return "Driver=SQLite3;Database=" + Path + ";NoCreat=1"; }
