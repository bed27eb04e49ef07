#pragma once
// Random SELECT statements over a small fixed schema, for checking that the
// SQL the query model writes for a statement returns the same rows as the
// statement itself. Every column reference is written qualified
// (source.column), every statement is valid for the SQL-92 parser and, after
// ForSqlite, for SQLite, and one seed always gives the same statements.
#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace randomquery {

enum class TColumnType { Integer, Text };

struct TColumn {
    std::string Name;
    TColumnType Type;
};

struct TTable {
    std::string Name;
    std::vector<TColumn> Columns;
};

// The tables the statements read: t1(a, b, c), t2(a, d, e), t3(b, f, g), t4(d, h).
const std::vector<TTable>& Schema();

// CREATE TABLE and INSERT statements for the schema: a few rows per table,
// small values and NULLs, drawn from Seed.
std::string DatabaseScript(uint32_t Seed);

struct TGeneratedStatement {
    std::string Sql;
    // The ORDER BY lists every output column, so rows that differ come in one
    // order only.
    bool OrderIsTotal = false;
};

class TQueryGenerator {
public:
    explicit TQueryGenerator(uint32_t Seed) : FRandom(Seed) {}
    TGeneratedStatement Next();

private:
    std::mt19937 FRandom;
};

// Sql as SQLite reads it with the same meaning. SQLite takes no bracketed
// query as an operand of UNION, EXCEPT or INTERSECT and reads those operators
// from left to right, where SQL-92 binds INTERSECT first: every operand that is
// itself a set operation, or carries an ORDER BY, becomes SELECT * FROM (...),
// grouped as SQL-92 groups it. SQLite also binds a comma in FROM as tightly as
// a JOIN ("a, b RIGHT JOIN c" is "(a, b) RIGHT JOIN c" there, "a, (b RIGHT JOIN
// c)" in SQL-92): of several FROM items, each that holds a join is bracketed.
// Everything else is kept token for token.
// Raises std::runtime_error when the brackets do not match.
std::string ForSqlite(const std::string& Sql);

}  // namespace randomquery
