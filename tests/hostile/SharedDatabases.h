#pragma once
// The hostile and the large databases, built once and shared by every test process: CTest
// runs each test in a process of its own, so what the schemas cost must be paid once per
// build tree (SQLite, a file in the build folder) or per cluster (PostgreSQL, a database
// beside the sample one), not once per test. Each is named after a hash of its script, so
// a changed script builds a new one.
#include <optional>
#include <string>

#include "tests/hostile/HostileSchema.h"

// Hostile: the hostile tables. Large: 10,000 tables and the wide one, but on SQLite only
// 2,000 tables, since there every CREATE TABLE costs more the more tables there are (10,000
// take about a minute). TenThousandTables: 10,000 tables on both.
enum class SchemaKind { Hostile, Large, TenThousandTables };

// The number of bulk tables of Kind on Backend.
int BulkTableCount(SchemaKind Kind, Backend backend);

// The script of Kind for Backend.
std::string SchemaScript(SchemaKind Kind, Backend backend);

// The path of the SQLite file holding Kind; made on first use (in one transaction, then
// renamed into place, so a concurrent process never sees half of it).
std::string SharedSqliteFile(SchemaKind Kind);

// The ODBC connection string of the PostgreSQL database holding Kind in the test cluster;
// made on first use under an advisory lock. Nullopt with Reason set when no cluster runs.
std::optional<std::string> SharedPostgresDatabase(SchemaKind Kind, std::string& Reason);

// The ODBC connection string of a SQLite file.
std::string SqliteOdbcConnection(const std::string& Path);
