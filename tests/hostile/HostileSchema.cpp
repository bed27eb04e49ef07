/*
 * Builds the SQL scripts for the test databases, each starting with a canary table. The hostile
 * schema creates every table in HostileTables with an integer id key and two rows, quoting names
 * through Quoted and values through Literal, which double the embedded quote so each name or text
 * stays a single token. The large schema creates numbered bulk tables and one wide table with a
 * single row; on PostgreSQL it is one server-side DO block, elsewhere one statement per table.
 */
#include "tests/hostile/HostileSchema.h"

#include <cstdio>

namespace {

// PostgreSQL's longest identifier: NAMEDATALEN - 1 bytes.
constexpr std::size_t PostgresNameLimit = 63;

std::string LongName(char First, char Fill, Backend backend) {
    // For example, LongName('L', 'n', Backend::Postgres) gives "L" followed by 62 'n', 63
    // characters in all; other back ends get 1000.
    const std::size_t length = backend == Backend::Postgres ? PostgresNameLimit : 1000;
    return std::string(1, First) + std::string(length - 1, Fill);
}

std::string Numbered(const char* Prefix, int Digits, int Index) {
    char text[32];
    // %0*d zero-pads Index to Digits digits, so Numbered("bulk_", 5, 42) gives "bulk_00042".
    std::snprintf(text, sizeof text, "%s%0*d", Prefix, Digits, Index);
    return text;
}

std::string Literal(const std::string& Text) {
    std::string out = "'";
    // Each single quote is doubled, so the text 's' (with its quotes) becomes the literal '''s'''.
    for (char c : Text) out += c == '\'' ? std::string("''") : std::string(1, c);
    return out + "'";
}

// The text in row Row of value column Column of a hostile table.
std::string HostileValue(int Column, int Row) { return "v" + std::to_string(Column) + "-" + std::to_string(Row); }

std::string CanaryScript() {
    return "CREATE TABLE " + std::string(CanaryTable) + " (n INTEGER);\nINSERT INTO " + CanaryTable + " VALUES (" +
           std::to_string(CanaryValue) + ");\n";
}

}  // namespace

std::vector<HostileTable> HostileTables(Backend backend) {
    return {
            {"select", {"from", "order", "group"}},
            {"a\"b", {"x\"y", "\""}},
            {"[br]", {"[c]", "]"}},
            {"\"quoted\"", {"\"q\""}},
            {"'lit'", {"'s'"}},
            {"with space", {"two words"}},
            {"semi;colon", {"x; DROP TABLE canary; --"}},
            {"dash--comment", {"/* c */", "--c"}},
            {"dot.ted", {"c.d"}},
            {"Größe", {"Ärger"}},
            {"canary\"; DROP TABLE canary; --", {"n\"; DELETE FROM canary; --"}},
            {LongName('L', 'n', backend), {LongName('C', 'c', backend)}},
            {"kid's \"row\"", {"[parent] id"}, "select"},
    };
}

std::string Quoted(const std::string& Name) {
    std::string out = "\"";
    // Each double quote is doubled, so a"b becomes "a""b".
    for (char c : Name) out += c == '"' ? std::string("\"\"") : std::string(1, c);
    return out + "\"";
}

std::string HostileSchemaScript(Backend backend) {
    std::string script = CanaryScript();
    for (const HostileTable& table : HostileTables(backend)) {
        // Every table gets id INTEGER PRIMARY KEY before its own columns, which the field lists
        // and links rely on.
        script += "CREATE TABLE " + Quoted(table.Name) + " (id INTEGER PRIMARY KEY";
        for (const std::string& column : table.Columns)
            script += ", " + Quoted(column) +
                      (table.References.empty() || column != table.Columns.back()
                               ? " VARCHAR(20)"
                               : " INTEGER REFERENCES " + Quoted(table.References) + " (id)");
        script += ");\n";
        // Each table gets ids 1 and 2, so a foreign key value of 1 or 2 always finds a parent row.
        for (int row = 1; row <= 2; ++row) {
            script += "INSERT INTO " + Quoted(table.Name) + " VALUES (" + std::to_string(row);
            for (std::size_t column = 0; column < table.Columns.size(); ++column)
                script += ", " + (table.References.empty() || column + 1 < table.Columns.size()
                                          ? Literal(HostileValue(int(column), row))
                                          : std::to_string(row));
            script += ");\n";
        }
    }
    return script;
}

// Matches the server-side lpad(i::text, 5, '0'), so both paths name table 1 bulk_00001.
std::string BulkTableName(int Index) { return Numbered("bulk_", 5, Index); }

std::string WideColumnName(int Index) { return Numbered("c", 4, Index); }

std::string LargeSchemaScript(Backend backend, int Tables) {
    std::string script = CanaryScript();
    // The DO block loops over 1..Tables, quoting each name with %I, then builds the wide table's
    // column list and its one row with string_agg ordered by i.
    if (backend == Backend::Postgres) {
        // Generated on the server: one statement, no 10,000 round trips.
        script += "DO $$ BEGIN FOR i IN 1.." + std::to_string(Tables) +
                  " LOOP EXECUTE format('CREATE TABLE %I (id INTEGER, name VARCHAR(20))', "
                  "'bulk_' || lpad(i::text, 5, '0')); END LOOP; "
                  "EXECUTE (SELECT 'CREATE TABLE wide (' || string_agg(format('c%s INTEGER', lpad(i::text, 4, '0')), "
                  "', ' ORDER BY i) || ')' FROM generate_series(1, " +
                  std::to_string(WideColumnCount) +
                  ") i); "
                  "EXECUTE (SELECT 'INSERT INTO wide VALUES (' || string_agg(i::text, ', ' ORDER BY i) || ')' "
                  "FROM generate_series(1, " +
                  std::to_string(WideColumnCount) + ") i); END $$;\n";
        return script;
    }
    // Every back end other than PostgreSQL gets one CREATE TABLE statement per bulk table.
    for (int i = 1; i <= Tables; ++i)
        script += "CREATE TABLE " + BulkTableName(i) + " (id INTEGER, name VARCHAR(20));\n";
    std::string columns, values;
    // Column i is named c plus four digits and holds i, so c0001 holds 1 and c0002 holds 2.
    for (int i = 1; i <= WideColumnCount; ++i) {
        columns += (i > 1 ? ", " : "") + WideColumnName(i) + " INTEGER";
        values += (i > 1 ? ", " : "") + std::to_string(i);
    }
    script += "CREATE TABLE wide (" + columns + ");\nINSERT INTO wide VALUES (" + values + ");\n";
    return script;
}
