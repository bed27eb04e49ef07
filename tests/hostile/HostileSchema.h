#pragma once
// The objects of the hostile test databases, as data: table and column names that are
// reserved words, hold quotes, brackets, blanks, semicolons, comment markers, non-ASCII
// letters or are as long as the back end allows, plus a canary table that no test may
// lose; and the large schema: 10,000 tables and one table of 1,000 columns. From these
// come the statements that create the objects on SQLite and on PostgreSQL.
#include <string>
#include <vector>

enum class Backend { Sqlite, Postgres };

struct HostileTable {
    std::string Name;                  // exactly as the database knows it
    std::vector<std::string> Columns;  // besides the integer primary key "id"
    std::string References = {};       // a table whose id the last column refers to
};

// The hostile tables. PostgreSQL cuts identifiers after 63 bytes, so there the long names
// are 63 bytes long instead of 1,000.
std::vector<HostileTable> HostileTables(Backend backend);

// Name in double quotes with every double quote doubled: what a test writes by hand.
std::string Quoted(const std::string& Name);

// The canary: one row holding CanaryValue.
inline constexpr const char* CanaryTable = "canary";
inline constexpr int CanaryValue = 42;

// The script that creates the hostile tables, two rows each, and the canary.
std::string HostileSchemaScript(Backend backend);

// The large schema: Tables tables "bulk_00001"... of two columns, and the table "wide"
// with WideColumnCount integer columns "c0001"..., one row; and the canary.
inline constexpr int WideColumnCount = 1000;
std::string BulkTableName(int Index);   // 1-based
std::string WideColumnName(int Index);  // 1-based
std::string LargeSchemaScript(Backend backend, int Tables);
