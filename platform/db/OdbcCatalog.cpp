/*
 * Builds schema rowsets from ODBC catalog functions and describes the result columns of a query.
 * TablesSchema and ForeignKeysSchema read their restrictions by position, run SQLTables or
 * SQLForeignKeys on a fresh StatementHandle through RunTables and RunForeignKeys, and rename the
 * driver's columns to common names. They then patch what some drivers leave out: system tables,
 * the lock that SQLite hides, constraint names and referenced columns. CompleteKeyRows relies on
 * the renamed foreign-key columns, so it runs only after RenameColumns. Failed ODBC calls go
 * through the handles' Check.
 */
#include "platform/db/OdbcCatalog.h"

#include <set>
#include <utility>

#include "platform/core/Strings.h"
#include "platform/db/DBErrors.h"
#include "platform/db/OdbcResult.h"
#include "platform/db/OdbcText.h"

namespace odbc {

namespace {

// An optional argument of a catalog function: a null pointer when not given.
class Argument {
public:
    // The value is converted once and kept in FText, so the pointer that Data returns stays valid
    // only while this Argument lives; it must outlive the catalog call it is passed to.
    explicit Argument(const std::optional<std::string>& value) : FGiven(value.has_value()) {
        if (FGiven) FText = ToWide(*value);
    }
    SQLWCHAR* Data() { return FGiven ? FText.data() : nullptr; }
    // The length is counted in wide characters of FText, not in bytes; an argument that was not
    // given passes a null pointer with length 0.
    SQLSMALLINT Length() const { return FGiven ? SQLSMALLINT(FText.size()) : 0; }

private:
    bool FGiven;
    WideString FText;
};

// Positions past the end of the list read as not given, so a list of two entries leaves
// restrictions 2 and up null.
std::optional<std::string> Restriction(const Restrictions& restrictions, size_t index) {
    return index < restrictions.size() ? restrictions[index] : std::nullopt;
}

// A source name that the rowset lacks is skipped, so one call can list names that only some
// drivers report.
void RenameColumns(TRowSet& rowSet, std::initializer_list<std::pair<const char*, const char*>> names) {
    for (const auto& [from, to] : names) {
        const int index = rowSet.IndexOf(from);
        if (index >= 0) rowSet.Columns[size_t(index)].Name = to;
    }
}

std::string DbmsName(const ConnectionHandle& connection) {
    SQLWCHAR name[128] = {};
    SQLSMALLINT length = 0;
    // SQLGetInfoW takes the buffer size in bytes, hence sizeof rather than the element count.
    connection.Check(SQLGetInfoW(connection.Get(), SQL_DBMS_NAME, name, sizeof name, &length), "SQLGetInfo");
    // The text is cut at its first NUL within the buffer instead of trusting the reported length.
    return FromWide(name, TerminatedLength(name, std::size(name)));
}

// Escapes the pattern characters of a name given to a catalog function that takes patterns,
// so that "order_items" does not also match "orderXitems".
std::optional<std::string> ExactPattern(const ConnectionHandle& connection, const std::optional<std::string>& name) {
    // An absent name stays absent, so it still matches every table.
    if (!name) return name;
    SQLWCHAR escape[8] = {};
    SQLSMALLINT length = 0;
    connection.Check(SQLGetInfoW(connection.Get(), SQL_SEARCH_PATTERN_ESCAPE, escape, sizeof escape, &length),
                     "SQLGetInfo");
    const std::string prefix = FromWide(escape, TerminatedLength(escape, std::size(escape)));
    // With no escape character the name is passed unchanged, and "_" and "%" in it keep acting as
    // wildcards.
    if (prefix.empty()) return name;
    std::string result;
    for (char c : *name) {
        // The escape character itself is escaped too: with escape "\", "order_items" becomes
        // "order\_items" and "a\b" becomes "a\\b".
        if (c == '_' || c == '%' || prefix.find(c) != std::string::npos) result += prefix;
        result += c;
    }
    return result;
}

// The SQLite driver answers SQLTables with an empty list, and no error, while another
// connection holds the file locked; reading the schema table first reports the lock.
void CheckSqliteReadable(const ConnectionHandle& connection) {
    StatementHandle statement(connection.Get());
    WideString probe = ToWide("SELECT 1 FROM sqlite_master LIMIT 1");
    // A lock makes this execute or the fetch below fail, and Check throws it. SQL_NO_DATA is let
    // through at both steps because an empty schema is not an error.
    SQLRETURN rc = SQLExecDirectW(statement.Get(), probe.data(), SQLINTEGER(probe.size()));
    if (rc != SQL_NO_DATA) statement.Check(rc, "SQLExecDirect");
    rc = SQLFetch(statement.Get());
    if (rc != SQL_NO_DATA) statement.Check(rc, "SQLFetch");
}

TRowSet RunTables(const ConnectionHandle& connection, const std::optional<std::string>& catalog,
                  const std::optional<std::string>& schema, const std::optional<std::string>& name,
                  const std::optional<std::string>& type) {
    StatementHandle statement(connection.Get());
    Argument a1(catalog), a2(schema), a3(name), a4(type);
    statement.Check(SQLTablesW(statement.Get(), a1.Data(), a1.Length(), a2.Data(), a2.Length(), a3.Data(), a3.Length(),
                               a4.Data(), a4.Length()),
                    "SQLTables");
    return FetchAll(statement);
}

// The six positions follow the SQLForeignKeys parameters: the primary-key catalog, schema and
// table, then the foreign-key catalog, schema and table.
TRowSet RunForeignKeys(const ConnectionHandle& connection, const Restrictions& restrictions) {
    StatementHandle statement(connection.Get());
    Argument a1(Restriction(restrictions, 0)), a2(Restriction(restrictions, 1)), a3(Restriction(restrictions, 2)),
            a4(Restriction(restrictions, 3)), a5(Restriction(restrictions, 4)), a6(Restriction(restrictions, 5));
    statement.Check(
            SQLForeignKeysW(statement.Get(), a1.Data(), a1.Length(), a2.Data(), a2.Length(), a3.Data(), a3.Length(),
                            a4.Data(), a4.Length(), a5.Data(), a5.Length(), a6.Data(), a6.Length()),
            "SQLForeignKeys");
    return FetchAll(statement);
}

// The columns ODBC 3 defines for SQLForeignKeys, for a rowset that has no rows to read them from.
std::vector<TRowSetColumn> ForeignKeyColumns() {
    // The fourteen columns are built in ODBC 3 result order: names are ftWideString and the
    // numeric codes are ftSmallint, as the rows of a real call would report them.
    std::vector<TRowSetColumn> columns;
    for (const char* name : {"PKTABLE_CAT", "PKTABLE_SCHEM", "PKTABLE_NAME", "PKCOLUMN_NAME", "FKTABLE_CAT",
                             "FKTABLE_SCHEM", "FKTABLE_NAME", "FKCOLUMN_NAME"})
        columns.push_back({name, ftWideString});
    for (const char* name : {"KEY_SEQ", "UPDATE_RULE", "DELETE_RULE"}) columns.push_back({name, ftSmallint});
    for (const char* name : {"FK_NAME", "PK_NAME"}) columns.push_back({name, ftWideString});
    columns.push_back({"DEFERRABILITY", ftSmallint});
    return columns;
}

// The primary-key columns of a table, in key order.
std::vector<std::string> PrimaryKeyColumns(const ConnectionHandle& connection, const TFieldValue& catalog,
                                           const TFieldValue& schema, const std::string& table) {
    StatementHandle statement(connection.Get());
    // A NULL catalog or schema in the key row is passed as not given rather than as empty text.
    Argument a1(catalog.IsNull() ? std::nullopt : std::optional(catalog.AsString()));
    Argument a2(schema.IsNull() ? std::nullopt : std::optional(schema.AsString()));
    Argument a3{std::optional<std::string>(table)};
    statement.Check(
            SQLPrimaryKeysW(statement.Get(), a1.Data(), a1.Length(), a2.Data(), a2.Length(), a3.Data(), a3.Length()),
            "SQLPrimaryKeys");
    TRowSet keys = FetchAll(statement);
    // Sorting by KEY_SEQ puts key column n at index n - 1, which is the index CompleteKeyRows
    // looks up by ordinal.
    keys.Sort("KEY_SEQ");
    std::vector<std::string> columns;
    const int column = keys.IndexOf("COLUMN_NAME");
    for (const auto& row : keys.Rows) columns.push_back(row[size_t(column)].AsString());
    return columns;
}

// Drivers that know no constraint names (SQLite) report FK_NAME as NULL, and a reference
// without a column list leaves PK_COLUMN_NAME NULL. Each key's rows come together in
// ordinal order, so a key ends where the ordinal stops rising or the tables change; it is
// named after its table and columns, which gives one key the same name in every rowset.
void CompleteKeyRows(const ConnectionHandle& connection, TRowSet& rowSet) {
    // The column indexes are taken once. They use the names set by ForeignKeysSchema's
    // RenameColumns, so this must run after that rename.
    const auto col = [&](const char* name) { return size_t(rowSet.IndexOf(name)); };
    const size_t pkCatalog = col("PK_TABLE_CATALOG"), pkSchema = col("PK_TABLE_SCHEMA"), pkTable = col("PK_TABLE_NAME"),
                 pkColumn = col("PK_COLUMN_NAME"), fkTable = col("FK_TABLE_NAME"), fkColumn = col("FK_COLUMN_NAME"),
                 ordinal = col("ORDINAL"), fkName = col("FK_NAME");
    // Rows are walked in groups [first, last), one group per key. For example, ordinals 1, 2, 1
    // with the same tables give the groups [0, 2) and [2, 3).
    size_t first = 0;
    while (first < rowSet.Rows.size()) {
        size_t last = first + 1;
        while (last < rowSet.Rows.size()) {
            const auto& prev = rowSet.Rows[last - 1];
            const auto& row = rowSet.Rows[last];
            // A NULL FK_NAME reads as "", so unnamed rows are split only by the ordinal and the
            // table names.
            if (row[ordinal].AsInteger() <= prev[ordinal].AsInteger() ||
                row[pkTable].AsString() != prev[pkTable].AsString() ||
                row[fkTable].AsString() != prev[fkTable].AsString() ||
                row[fkName].AsString() != prev[fkName].AsString())
                break;
            ++last;
        }
        std::vector<std::string> keyColumns;
        // For example, table order_items with foreign-key columns order_id and line gives
        // "fk_order_items_order_id_line".
        std::string name = "fk_" + rowSet.Rows[first][fkTable].AsString();
        for (size_t i = first; i < last; ++i) {
            auto& row = rowSet.Rows[i];
            name += "_" + row[fkColumn].AsString();
            if (row[pkColumn].IsNull()) {
                // The referenced table's primary key is fetched at most once per group, and only
                // when some row of the group lacks its column.
                if (keyColumns.empty())
                    keyColumns = PrimaryKeyColumns(connection, row[pkCatalog], row[pkSchema], row[pkTable].AsString());
                const long long position = row[ordinal].AsInteger();
                // An ordinal outside 1 to the key's column count leaves PK_COLUMN_NAME NULL.
                if (position >= 1 && size_t(position) <= keyColumns.size())
                    row[pkColumn] = TFieldValue(keyColumns[size_t(position) - 1]);
            }
        }
        // The name is complete only after the whole group has been seen. Only NULL names are
        // filled, so names the driver gave are kept.
        for (size_t i = first; i < last; ++i)
            if (rowSet.Rows[i][fkName].IsNull()) rowSet.Rows[i][fkName] = TFieldValue(name);
        first = last;
    }
}

}  // namespace

// Restrictions by position: 0 catalog, 1 schema, 2 table name, 3 table type. Only the name is
// escaped so that it matches exactly.
TRowSet TablesSchema(const ConnectionHandle& connection, const Restrictions& restrictions) {
    const auto catalog = Restriction(restrictions, 0);
    const auto schema = Restriction(restrictions, 1);
    const auto name = ExactPattern(connection, Restriction(restrictions, 2));
    const auto type = Restriction(restrictions, 3);

    // The SQLite probe runs before SQLTables, because SQLTables alone would return an empty list
    // under a lock.
    const bool sqlite = DbmsName(connection) == "SQLite";
    if (sqlite) CheckSqliteReadable(connection);
    // The type is filtered here, after the drivers' types are mapped to the common ones.
    TRowSet result = RunTables(connection, catalog, schema, name, std::nullopt);
    RenameColumns(result,
                  {{"TABLE_CAT", "TABLE_CATALOG"}, {"TABLE_SCHEM", "TABLE_SCHEMA"}, {"REMARKS", "DESCRIPTION"}});
    // These indexes rely on the renamed columns being present in the driver's result.
    const size_t schemaColumn = size_t(result.IndexOf("TABLE_SCHEMA"));
    const size_t nameColumn = size_t(result.IndexOf("TABLE_NAME"));
    const size_t typeColumn = size_t(result.IndexOf("TABLE_TYPE"));

    // Some drivers list system objects only when asked for every schema and that type.
    if (!schema && (!type || *type == "SYSTEM TABLE")) {
        // The set is keyed by (schema, name), so the extra call adds only the system tables the
        // first call did not already list.
        std::set<std::pair<std::string, std::string>> known;
        for (const auto& row : result.Rows) known.emplace(row[schemaColumn].AsString(), row[nameColumn].AsString());
        // "%" asks for every schema.
        TRowSet system = RunTables(connection, catalog, std::string("%"), name, std::string("SYSTEM TABLE"));
        for (auto& row : system.Rows) {
            // The driver may return other types here; only system tables are taken.
            if (row[typeColumn].AsString() != "SYSTEM TABLE") continue;
            if (known.emplace(row[schemaColumn].AsString(), row[nameColumn].AsString()).second)
                result.Rows.push_back(std::move(row));
        }
    }

    // Materialized views are reported as "VIEW". SQLite's internal sqlite_ tables, which its
    // driver lists as plain tables, become "SYSTEM TABLE".
    for (auto& row : result.Rows) {
        const std::string kind = row[typeColumn].AsString();
        if (kind == "MATVIEW")
            row[typeColumn] = TFieldValue(std::string("VIEW"));
        else if (sqlite && kind == "TABLE" && AnsiStartsText("sqlite_", row[nameColumn].AsString()))
            row[typeColumn] = TFieldValue(std::string("SYSTEM TABLE"));
    }
    // The filter compares exact text after this mapping, so asking for "VIEW" also returns
    // materialized views.
    if (type) std::erase_if(result.Rows, [&](const TRowSet::Row& row) { return row[typeColumn].AsString() != *type; });
    return result;
}

TRowSet ForeignKeysSchema(const ConnectionHandle& connection, const Restrictions& restrictions) {
    TRowSet result;
    // Position 2 is the primary-key table and position 5 the foreign-key table; either one is
    // enough for a single call.
    if (Restriction(restrictions, 2) || Restriction(restrictions, 5)) {
        result = RunForeignKeys(connection, restrictions);
    } else {
        // ODBC needs a table on one side; without one, ask for the keys of every table.
        const TRowSet tables = TablesSchema(connection, {Restriction(restrictions, 3), Restriction(restrictions, 4),
                                                         std::nullopt, std::string("TABLE")});
        const size_t nameColumn = size_t(tables.IndexOf("TABLE_NAME"));
        for (const auto& table : tables.Rows) {
            Restrictions perTable = restrictions;
            // resize fills any missing positions with nullopt, so a short restriction list still
            // yields six arguments. Only the foreign-key table is replaced.
            perTable.resize(6);
            perTable[5] = table[nameColumn].AsString();
            TRowSet keys = RunForeignKeys(connection, perTable);
            // FetchAll describes the columns even when there are no rows, so the first table
            // supplies the columns.
            if (result.Columns.empty()) result.Columns = keys.Columns;
            for (auto& row : keys.Rows) result.Rows.push_back(std::move(row));
        }
        // This is reached only when no table was listed, so even an empty result has the standard
        // columns.
        if (result.Columns.empty()) result.Columns = ForeignKeyColumns();
    }
    RenameColumns(result, {{"PKTABLE_CAT", "PK_TABLE_CATALOG"},
                           {"PKTABLE_SCHEM", "PK_TABLE_SCHEMA"},
                           {"PKTABLE_NAME", "PK_TABLE_NAME"},
                           {"PKCOLUMN_NAME", "PK_COLUMN_NAME"},
                           {"FKTABLE_CAT", "FK_TABLE_CATALOG"},
                           {"FKTABLE_SCHEM", "FK_TABLE_SCHEMA"},
                           {"FKTABLE_NAME", "FK_TABLE_NAME"},
                           {"FKCOLUMN_NAME", "FK_COLUMN_NAME"},
                           {"KEY_SEQ", "ORDINAL"}});
    // With no rows there is nothing to complete, and the primary-key lookups are avoided.
    if (!result.Rows.empty()) CompleteKeyRows(connection, result);
    return result;
}

std::vector<TRowSetColumn> DescribeQuery(const ConnectionHandle& connection, const std::string& text) {
    StatementHandle statement(connection.Get());
    WideString wide = ToWide(text);
    // The text is prepared but not executed, so describing a query runs none of it.
    statement.Check(SQLPrepareW(statement.Get(), wide.data(), SQLINTEGER(wide.size())), "SQLPrepare");
    std::vector<TRowSetColumn> columns = DescribeColumns(statement);
    // A statement such as an UPDATE has no result columns and is refused with state 07005.
    if (columns.empty()) throw EODBCError("The statement yields no result columns: " + text, "07005", 0);
    return columns;
}

}  // namespace odbc
