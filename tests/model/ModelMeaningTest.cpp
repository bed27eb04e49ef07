// The SQL the query model writes for a statement, gen(S), means what S means:
// both run in an in-memory SQLite database over a few small tables and return
// the same rows, as multisets, or in the same order where S's ORDER BY fixes
// the order. The statements come from a seeded random generator and from a
// table of hand-written shapes that are easy to get wrong (brackets around OR
// and NOT, outer joins with conditions that are no links, set operations in
// groups, nested and correlated sub-queries). Both kinds are fixpoints too:
// gen(gen(S)) = gen(S).
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "ast/Node.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "parser/SQLError.h"
#include "tests/model/RandomQuery.h"

namespace {

using randomquery::ForSqlite;

// One value as its type and text, so that 1, 1.0 and '1' differ.
using TRow = std::vector<std::string>;

struct TRows {
    std::vector<TRow> Rows;
    std::string Error;  // SQLite's message when it refuses or fails the statement
};

class TDatabase {
public:
    // Opens a new database and runs the seed's script in it; either step throws on failure, so a
    // TDatabase that was constructed holds the filled tables.
    explicit TDatabase(uint32_t Seed) {
        // The name ":memory:" gives each connection its own private database, so the three seeds'
        // tables never mix.
        if (sqlite3_open(":memory:", &FDb) != SQLITE_OK) throw std::runtime_error("cannot open SQLite in memory");
        char* message = nullptr;
        // sqlite3_exec runs the statements of the script in turn and stops at the first failure;
        // its message is allocated by SQLite and released with sqlite3_free, which is why the text
        // is copied before the free.
        if (sqlite3_exec(FDb, randomquery::DatabaseScript(Seed).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // If SQLite gave no message, the exception reads "?" instead.
            const std::string text = message ? message : "?";
            sqlite3_free(message);
            throw std::runtime_error("cannot fill the database: " + text);
        }
    }
    ~TDatabase() { sqlite3_close(FDb); }
    // Copies would share one connection and close it twice, so copying and assignment are deleted.
    TDatabase(const TDatabase&) = delete;
    TDatabase& operator=(const TDatabase&) = delete;

    // Prepares the first statement of Sql (the tail is not read), steps it to the end and encodes
    // each result row with Value. Errors from prepare or step are returned in Error rather than
    // thrown, so the caller decides what a refusal means.
    TRows Run(const std::string& Sql) const {
        TRows result;
        sqlite3_stmt* statement = nullptr;
        // A length of -1 lets SQLite read Sql up to its terminating zero.
        if (sqlite3_prepare_v2(FDb, Sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
            result.Error = sqlite3_errmsg(FDb);
            return result;
        }
        // Prepare succeeds with no statement when Sql holds only blanks or comments; that case is
        // reported as an error so an empty text cannot pass as an empty result.
        if (!statement) {
            result.Error = "no statement";
            return result;
        }
        int rc;
        // Each SQLITE_ROW yields one row; the loop ends on SQLITE_DONE or on the first other code.
        while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
            TRow row;
            for (int i = 0; i < sqlite3_column_count(statement); ++i) row.push_back(Value(statement, i));
            result.Rows.push_back(std::move(row));
        }
        // Rows read before a step error stay in the result, but the non-empty Error makes
        // ExpectSameRows stop before comparing them.
        if (rc != SQLITE_DONE) result.Error = sqlite3_errmsg(FDb);
        // Both the done path and the step-error path finalize; the early returns above have no
        // prepared statement to finalize.
        sqlite3_finalize(statement);
        return result;
    }

private:
    // Opened by the constructor and closed by the destructor; Run only borrows it.
    sqlite3* FDb = nullptr;

    // Encodes one cell as its storage class plus text, so the integer 1 gives "int 1", text '1'
    // gives "text '1'" and a real starts with "real ", and the three compare unequal. NULL gives
    // "NULL", which differs from the text "text 'NULL'".
    static std::string Value(sqlite3_stmt* Statement, int Column) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(Statement, Column));
        switch (sqlite3_column_type(Statement, Column)) {
            case SQLITE_INTEGER:
                return std::string("int ") + text;
            case SQLITE_FLOAT:
                return std::string("real ") + text;
            case SQLITE_TEXT:
                return std::string("text '") + text + "'";
            case SQLITE_NULL:
                return "NULL";
            default:
                // Every blob encodes as the same string, so blob contents are not compared.
                return "blob";
        }
    }
};

// Databases filled from different seeds: a statement that returns the same
// rows on one may still differ on another.
const std::vector<std::unique_ptr<TDatabase>>& Databases() {
    // Built once, on the first call, and shared by every test in the program; a database that
    // cannot be filled throws from here.
    static const auto databases = [] {
        std::vector<std::unique_ptr<TDatabase>> list;
        // Three seeds, three datasets: ExpectSameRows requires agreement on each one.
        for (uint32_t seed : {11u, 23u, 37u}) list.push_back(std::make_unique<TDatabase>(seed));
        return list;
    }();
    return databases;
}

// Rows as they are compared: in their order, or sorted (as a multiset).
std::vector<TRow> Comparable(std::vector<TRow> Rows, bool Ordered) {
    // Sorting the rows lexicographically by their encoded cells makes equal multisets compare
    // equal, e.g. [int 2], [int 1] and [int 1], [int 2] both become [int 1], [int 2]. Rows is a
    // copy, so the caller's rows keep their order.
    if (!Ordered) std::sort(Rows.begin(), Rows.end());
    return Rows;
}

// A main control with the SQL-92 dialect and no metadata provider.
class ModelMeaning : public testing::Test {
protected:
    // Control and provider are created with Form as their owner, and TearDown frees only Form;
    // each test gets a fresh control, so one statement's load cannot carry into the next.
    void SetUp() override {
        Form = TComponent::Create(nullptr);
        Control = TvnQueryBuilder::Create(Form);
        Control->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(Form));
    }
    void TearDown() override { FreeAndNil(Form); }

    // Loads Text into the main query and returns the SQL the model writes.
    std::string Gen(const std::string& Text) {
        // The statement is prepared for loading and loaded into the main query; an exception from
        // either call reaches the caller, which reports it as the model refusing the statement.
        LoadMainQuery(Control, ParseStatementForLoading(Control, Text));
        return static_cast<TvnQuery*>(Control->Query)->GetSQL();
    }

    // Asks the dialect's parser alone, without the model, whether Text is valid, and frees the
    // tree at once. Only an EvnSQLError counts as a refusal; any other exception leaves this
    // method.
    bool ParserAccepts(const std::string& Text, std::string& Error) {
        try {
            FreeNode(Control->SyntaxProvider()->ParseSelect(Text));
            return true;
        } catch (const EvnSQLError& error) {
            Error = error.what();
            return false;
        }
    }

    // S and gen(S) return the same rows on every database; Ordered compares
    // the rows in order. Reference, when given, is what SQLite runs for S: a
    // statement of the same meaning written as SQLite reads it. Returns
    // gen(S), empty after a failure.
    std::string ExpectSameRows(const std::string& Statement, bool Ordered, const std::string& Reference = {}) {
        // From here every failure is reported with S, and after Gen also with gen(S).
        SCOPED_TRACE("S: " + Statement);
        std::string error;
        // The parser is asked first, so that a statement the dialect refuses is reported as such
        // and not as a refusal by the model.
        const bool accepted = ParserAccepts(Statement, error);
        EXPECT_TRUE(accepted) << "the parser refuses S: " << error;
        if (!accepted) return {};
        // When Reference is given, SQLite runs it in place of S, because S (such as a nested-ON
        // join) may be read by SQLite with another meaning or not at all.
        const std::string sqliteStatement = ForSqlite(Reference.empty() ? Statement : Reference);
        std::string generated;
        // A model refusal fails the test and returns empty, so the caller skips the fixpoint
        // check.
        try {
            generated = Gen(Statement);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the model refuses S: " << error.what();
            return {};
        }
        SCOPED_TRACE("gen(S): " + generated);
        std::string sqliteGenerated;
        try {
            // ForSqlite regroups set operations and comma joins so that SQLite reads them with
            // their SQL-92 meaning, as the ForSqlite test below fixes case by case.
            sqliteGenerated = ForSqlite(generated);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "gen(S) has unmatched brackets: " << error.what();
            return {};
        }
        for (const auto& database : Databases()) {
            const TRows expected = database->Run(sqliteStatement);
            EXPECT_EQ(expected.Error, "") << "SQLite refuses S as " << sqliteStatement;
            const TRows actual = database->Run(sqliteGenerated);
            EXPECT_EQ(actual.Error, "") << "SQLite refuses gen(S) as " << sqliteGenerated;
            // Rows are compared only when both statements ran; a refusal on any database ends the
            // check there and returns empty, so no fixpoint check follows.
            if (!expected.Error.empty() || !actual.Error.empty()) return {};
            // With Ordered false both sides are sorted first, so only the multiset of rows
            // matters.
            EXPECT_EQ(Comparable(actual.Rows, Ordered), Comparable(expected.Rows, Ordered)) << "as SQLite runs them:\n"
                                                                                            << sqliteStatement << "\n"
                                                                                            << sqliteGenerated;
        }
        // Returned even when a row comparison failed, so the caller still checks the fixpoint.
        return generated;
    }

    // The model writes Once, its SQL for Statement, back unchanged.
    void ExpectFixpoint(const std::string& Statement, const std::string& Once) {
        // The model's own output is loaded as if it were user text; the second output must equal
        // Once character for character, white space included.
        std::string twice;
        try {
            twice = Gen(Once);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "the model refuses its own SQL " << Once << ": " << error.what();
            return;
        }
        // Statement is printed only, to tell which S led to Once.
        EXPECT_EQ(twice, Once) << "S: " << Statement;
    }

    // Created anew in SetUp for each test and freed in TearDown.
    TComponent* Form = nullptr;
    TvnQueryBuilder* Control = nullptr;
};

// ---- the harness ----

// The rows of Sql on each database.
std::vector<TRows> RowsOn(const std::string& Sql) {
    // One result per database, in the order Databases() holds them.
    std::vector<TRows> rows;
    for (const auto& database : Databases()) rows.push_back(database->Run(Sql));
    return rows;
}

// Rows compare by type and text, as multisets unless in order: statements
// that differ only there must not pass for each other.
TEST(RowComparison, TellsTypesOrderAndCountsApart) {
    // Same says whether Comparable, under Ordered, must find the rows of First and Second equal on
    // every database.
    struct Case {
        const char* First;
        const char* Second;
        bool Ordered;
        bool Same;
    };
    // The DESC pair must match as multisets yet differ in order; UNION ALL keeps the same values
    // but doubles their counts; the swapped columns change each row's cell order.
    const Case cases[] = {
            {"SELECT 1", "SELECT '1'", false, false},
            {"SELECT 1", "SELECT 1.0", false, false},
            {"SELECT NULL", "SELECT 'NULL'", false, false},
            {"SELECT t1.a FROM t1 ORDER BY t1.a DESC", "SELECT t1.a FROM t1 ORDER BY t1.a", false, true},
            {"SELECT t1.a FROM t1 ORDER BY t1.a DESC", "SELECT t1.a FROM t1 ORDER BY t1.a", true, false},
            {"SELECT t1.a FROM t1", "SELECT t1.a FROM t1 UNION ALL SELECT t1.a FROM t1", false, false},
            {"SELECT t1.a, t1.b FROM t1", "SELECT t1.b, t1.a FROM t1", false, false},
    };
    for (const Case& c : cases) {
        const std::vector<TRows> first = RowsOn(c.First);
        const std::vector<TRows> second = RowsOn(c.Second);
        bool same = true;
        // Both results hold one entry per database, so their indexes line up.
        for (size_t i = 0; i < first.size(); ++i) {
            // Both statements must run without error; joining the two messages checks both at
            // once.
            ASSERT_EQ(first[i].Error + second[i].Error, "") << c.First << " / " << c.Second;
            // same stays true only if every database agrees.
            same = same && Comparable(first[i].Rows, c.Ordered) == Comparable(second[i].Rows, c.Ordered);
        }
        EXPECT_EQ(same, c.Same) << c.First << " / " << c.Second;
    }
}

// Statements that return no rows compare equal whatever the model writes;
// most generated statements must return some on one of the databases.
TEST(QueryGenerator, MostStatementsReturnRows) {
    // withRows counts seeds whose first statement returns at least one row on at least one
    // database.
    int withRows = 0;
    const int count = 500;
    for (uint32_t seed = 1; seed <= count; ++seed) {
        // Only the first statement of each seed's generator is used, as in the random batches
        // below.
        const std::string sql = ForSqlite(randomquery::TQueryGenerator(seed).Next().Sql);
        bool any = false;
        for (const TRows& rows : RowsOn(sql)) any = any || !rows.Rows.empty();
        withRows += any ? 1 : 0;
    }
    // With count 500, count * 3 / 5 is 300, so more than 300 seeds must yield rows.
    EXPECT_GT(withRows, count * 3 / 5);
}

// A failure is reproduced from its seed alone.
TEST(QueryGenerator, OneSeedGivesOneStatement) {
    // Two generators built from one seed must yield the same 20 statements in the same order.
    for (uint32_t seed : {1u, 2u, 77u}) {
        randomquery::TQueryGenerator first(seed);
        randomquery::TQueryGenerator second(seed);
        for (int i = 0; i < 20; ++i) EXPECT_EQ(first.Next().Sql, second.Next().Sql) << "seed " << seed;
    }
    // Seeds 1 and 2 must differ already in their first statement.
    EXPECT_NE(randomquery::TQueryGenerator(1).Next().Sql, randomquery::TQueryGenerator(2).Next().Sql);
}

// ---- the SQLite form of set operations ----

TEST(ForSqlite, GroupsSetOperationsAsSql92Does) {
    // Expected is the exact text ForSqlite must write, spacing included: in several cases "t.a"
    // comes back as "t . a" and "MAX(b)" as "MAX (b)".
    struct Case {
        const char* Sql;
        const char* Expected;
    };
    const Case cases[] = {
            {"SELECT a FROM t WHERE b IN (SELECT b FROM u)", "SELECT a FROM t WHERE b IN (SELECT b FROM u)"},
            {"SELECT a FROM t UNION SELECT b FROM u ORDER BY 1", "SELECT a FROM t UNION SELECT b FROM u ORDER BY 1"},
            {"(SELECT a FROM t UNION SELECT b FROM u) EXCEPT SELECT c FROM v",
             "SELECT * FROM (SELECT a FROM t UNION SELECT b FROM u) EXCEPT SELECT c FROM v"},
            {"SELECT a FROM t EXCEPT (SELECT b FROM u UNION ALL SELECT c FROM v)",
             "SELECT a FROM t EXCEPT SELECT * FROM (SELECT b FROM u UNION ALL SELECT c FROM v)"},
            // INTERSECT binds before UNION and EXCEPT; SQLite reads left to right.
            {"SELECT a FROM t UNION SELECT b FROM u INTERSECT SELECT c FROM v",
             "SELECT a FROM t UNION SELECT * FROM (SELECT b FROM u INTERSECT SELECT c FROM v)"},
            {"SELECT a FROM t INTERSECT SELECT b FROM u EXCEPT SELECT c FROM v",
             "SELECT * FROM (SELECT a FROM t INTERSECT SELECT b FROM u) EXCEPT SELECT c FROM v"},
            {"(SELECT a FROM t) UNION (SELECT b FROM u)", "SELECT a FROM t UNION SELECT b FROM u"},
            {"((SELECT a FROM t)) ORDER BY 1", "SELECT a FROM t ORDER BY 1"},
            {"SELECT x.n FROM ((SELECT a FROM t) UNION SELECT b FROM u) x",
             "SELECT x . n FROM (SELECT a FROM t UNION SELECT b FROM u) x"},
            {"SELECT a FROM t WHERE ((SELECT 1) + 1) > (SELECT MAX(b) FROM u WHERE u.c = 'it''s')",
             "SELECT a FROM t WHERE ((SELECT 1) + 1) > (SELECT MAX (b) FROM u WHERE u . c = 'it''s')"},
            {"SELECT * FROM (t JOIN u ON t.a = u.a), v", "SELECT * FROM (t JOIN u ON t . a = u . a) , v"},
            // A comma binds last in SQL-92; SQLite binds it as tightly as a JOIN.
            {"SELECT * FROM t, u RIGHT JOIN v ON v.a = u.a, w WHERE t.b = 1",
             "SELECT * FROM t , (u RIGHT JOIN v ON v . a = u . a) , w WHERE t . b = 1"},
            {"SELECT * FROM t LEFT JOIN u ON u.a = t.a WHERE t.b IN (SELECT v.b FROM v, w FULL JOIN x ON x.c = w.c)",
             "SELECT * FROM t LEFT JOIN u ON u . a = t . a WHERE t . b IN (SELECT v . b FROM v , (w FULL JOIN x ON x . "
             "c "
             "= w . c))"},
    };
    // Each text is converted on its own and compared in full.
    for (const Case& c : cases) EXPECT_EQ(ForSqlite(c.Sql), c.Expected) << c.Sql;
}

// ---- hand-written shapes ----

struct TShape {
    // Name becomes the instantiated test's name, so each must be unique and use only letters,
    // digits or underscores.
    const char* Name;
    const char* Sql;
    // True compares the rows in order, false as multisets.
    bool Ordered;
    // For S that SQLite cannot read: the same statement as SQLite reads it.
    const char* Reference = "";
};

// A failing shape is reported by its SQL.
void PrintTo(const TShape& Shape, std::ostream* Out) { *Out << Shape.Sql; }

// Runs the shared fixture once for each entry of kShapes.
class ModelMeaningShapes : public ModelMeaning, public testing::WithParamInterface<TShape> {};

// The fixpoint check runs only when ExpectSameRows returned gen(S), that is when the parser, the
// model, ForSqlite and SQLite all accepted both statements.
TEST_P(ModelMeaningShapes, TheWrittenStatementReturnsTheSameRowsAndIsAFixpoint) {
    const std::string once = ExpectSameRows(GetParam().Sql, GetParam().Ordered, GetParam().Reference);
    if (!once.empty()) ExpectFixpoint(GetParam().Sql, once);
}

// Each entry gives a name, a statement, whether its rows are compared in order and, for the
// nested-ON joins only, the bracketed reading that SQLite runs in its place.
const TShape kShapes[] = {
        {"OrInsideAnd", "SELECT t1.a, t1.b FROM t1 WHERE (t1.a = 1 OR t1.b = 2) AND t1.c IS NOT NULL", false},
        {"StarOfTableAlsoAliased", "SELECT t1.* FROM t1 LEFT JOIN t1 AS s2 ON t1.a = s2.b", false},
        {"StarsOfBothCopies", "SELECT t1.*, s2.* FROM t1, t1 AS s2 WHERE s2.a = 2", false},
        {"StarOfDerivedTableNamedLikeATable", "SELECT t1.* FROM (SELECT t2.a AS x FROM t2) t1, t1 AS s2", false},
        {"NotOverAndInDroppedBrackets", "SELECT t1.a FROM t1 WHERE (NOT (t1.a > 1 AND t1.b = 2) AND t1.c = 'x')",
         false},
        {"NotOverOrInAndInsideOr", "SELECT t1.a FROM t1 WHERE t1.a = 1 OR (NOT (t1.b = 1 OR t1.b = 2) AND t1.c = 'x')",
         false},
        {"BracketedHavingWithNot",
         "SELECT t1.a FROM t1 GROUP BY t1.a HAVING (NOT (COUNT(*) > 1 AND MAX(t1.b) = 2) AND t1.a > 0)", false},
        {"BracketedOnWithNot", "SELECT t1.a FROM t1 LEFT JOIN t2 ON (t1.a = t2.a AND NOT (t2.d = 1 AND t2.e = 'x'))",
         false},
        {"AndInsideOrInsideAnd",
         "SELECT t1.a FROM t1 WHERE t1.c = 'x' AND (t1.a > 1 OR t1.b < 2 AND t1.a IS NULL OR t1.b = 3)", false},
        {"NotOverAnd", "SELECT t1.a, t1.b FROM t1 WHERE NOT (t1.a = 1 AND t1.b = 2)", false},
        {"NotOverOr", "SELECT t1.a, t1.b FROM t1 WHERE NOT (t1.a = 1 OR t1.b = 2) AND t1.c <> 'y'", false},
        {"NotBeforeComparison", "SELECT t1.a FROM t1 WHERE NOT t1.a = 1 AND NOT t1.b IS NULL", false},
        {"NotBetweenAndNotIn",
         "SELECT t1.a, t1.b FROM t1 WHERE t1.a NOT BETWEEN 1 AND 2 OR t1.b NOT IN (0, 3) OR t1.c NOT LIKE 'x%'", false},
        {"Exists", "SELECT t1.a FROM t1 WHERE EXISTS (SELECT * FROM t2 WHERE t2.a = t1.a)", false},
        {"NotExists", "SELECT t1.a, t1.c FROM t1 WHERE NOT EXISTS (SELECT t2.d FROM t2 WHERE t2.a = t1.a AND t2.d > 1)",
         false},
        {"NotInWithNulls", "SELECT t1.a FROM t1 WHERE t1.b NOT IN (SELECT t3.b FROM t3)", false},
        {"LeftJoinWithConditionOnRight", "SELECT t1.a, t2.d FROM t1 LEFT JOIN t2 ON t1.a = t2.a AND t2.d > 1", false},
        {"LeftJoinWithConditionOnLeft", "SELECT t1.a, t1.b, t2.d FROM t1 LEFT JOIN t2 ON t1.a = t2.a AND t1.b = 2",
         false},
        {"LeftJoinWithOrInOn", "SELECT t1.a, t2.d FROM t1 LEFT JOIN t2 ON t1.a = t2.a AND (t2.d = 1 OR t2.e IS NULL)",
         false},
        {"RightJoinWithConditionOnLeft", "SELECT t1.a, t2.d FROM t1 RIGHT JOIN t2 ON t1.a = t2.a AND t1.b > 0", false},
        {"FullJoinWithCondition", "SELECT t1.a, t2.a, t2.d FROM t1 FULL OUTER JOIN t2 ON t1.a = t2.a AND t2.d <> 2",
         false},
        {"LeftJoinThenWhereOnRight",
         "SELECT t1.a, t2.d FROM t1 LEFT JOIN t2 ON t1.a = t2.a WHERE t2.d IS NULL OR t2.d = 1", false},
        {"ChainOfOuterJoins",
         "SELECT t1.a, t2.d, t3.f FROM t1 LEFT JOIN t2 ON t2.a = t1.a RIGHT JOIN t3 ON t3.b = t1.b", false},
        {"JoinGroupOnTheRight", "SELECT t1.a, t2.d, t3.f FROM t1 LEFT JOIN (t2 JOIN t3 ON t3.f = t2.d) ON t2.a = t1.a",
         false},
        {"JoinGroupOnTheLeft", "SELECT * FROM (t1 FULL JOIN t2 ON t1.a = t2.a) LEFT JOIN t4 ON t4.d = t2.d", false},
        {"CommaThenRightJoin", "SELECT t1.a, t2.d, t3.f FROM t1, t2 RIGHT JOIN t3 ON t3.b = t2.d WHERE t1.b = 1",
         false},
        {"CommaThenFullJoinGroup",
         "SELECT t1.a, t2.d, t4.h FROM t1, t2 FULL JOIN t4 ON t4.d = t2.d AND t4.h <> 'y' WHERE t1.a > 1", false},
        {"CommaAndJoin", "SELECT s.a, t2.d, t4.h FROM t2 LEFT JOIN t4 ON t4.d = t2.d, t1 s WHERE s.a = t2.a", false},
        {"TwoTablesOnceEach", "SELECT x.a, y.a FROM t1 x INNER JOIN t1 y ON x.b = y.a AND y.c = 'x' ORDER BY x.a, y.a",
         true},
        {"HavingWithOr",
         "SELECT t1.a, COUNT(*) FROM t1 GROUP BY t1.a HAVING COUNT(*) > 1 OR MAX(t1.b) = 3 ORDER BY t1.a", true},
        {"HavingWithNotAndGroupColumn",
         "SELECT t2.a, SUM(t2.d) AS s FROM t2 GROUP BY t2.a HAVING NOT (SUM(t2.d) > 2 AND t2.a = 1)", false},
        {"CountDistinct", "SELECT COUNT(DISTINCT t1.b), COUNT(t1.c), MIN(t1.c), MAX(t1.a) FROM t1", true},
        {"Distinct", "SELECT DISTINCT t1.c FROM t1 ORDER BY t1.c DESC", true},
        {"UnionGroupThenExcept",
         "(SELECT t1.a FROM t1 UNION SELECT t2.a FROM t2) EXCEPT SELECT t3.b FROM t3 ORDER BY 1", true},
        {"ExceptOfUnionGroup", "SELECT t1.a FROM t1 EXCEPT (SELECT t2.a FROM t2 UNION SELECT t3.b FROM t3)", false},
        {"UnionThenIntersect", "SELECT t1.a FROM t1 UNION SELECT t2.a FROM t2 INTERSECT SELECT t3.b FROM t3", false},
        {"UnionAllInBrackets", "(SELECT t1.a FROM t1) UNION ALL (SELECT t2.d FROM t2 WHERE t2.d > 0) ORDER BY 1", true},
        {"SubQueriesThreeDeep",
         "SELECT t1.a FROM t1 WHERE t1.a IN (SELECT t2.a FROM t2 WHERE t2.d IN "
         "(SELECT t3.f FROM t3 WHERE EXISTS (SELECT * FROM t4 WHERE t4.d = t3.b AND t4.h = t1.c)))",
         false},
        {"ScalarSubQueryInSelectList",
         "SELECT t1.a, (SELECT MAX(t2.d) FROM t2 WHERE t2.a = t1.a) AS m FROM t1 ORDER BY t1.a, m", false},
        {"DerivedTableWithJoin",
         "SELECT q.x, q.y FROM (SELECT t1.a AS x, t2.d AS y FROM t1 LEFT JOIN t2 ON t2.a = t1.a WHERE t1.b > 0) q "
         "WHERE q.y IS NOT NULL",
         false},
        {"DerivedTableJoinedToTable",
         "SELECT t3.f, q.n FROM t3 INNER JOIN (SELECT t2.a AS k, COUNT(*) AS n FROM t2 GROUP BY t2.a) AS q "
         "ON q.k = t3.b",
         false},
        {"DerivedTableOfUnion",
         "SELECT q.x FROM (SELECT t1.a AS x FROM t1 UNION ALL SELECT t2.d FROM t2) q WHERE q.x > 1", false},
        {"InSetOperationInBrackets",
         "SELECT t1.a FROM t1 WHERE t1.b IN ((SELECT t2.a FROM t2) EXCEPT (SELECT t3.b FROM t3))", false},
        {"CorrelatedExistsOverExcept",
         "SELECT t1.a FROM t1 WHERE EXISTS (SELECT t2.d FROM t2 WHERE t2.a = t1.a EXCEPT SELECT t3.f FROM t3)", false},
        {"DerivedTableOfBracketedUnion",
         "SELECT q.x FROM ((SELECT t1.a AS x FROM t1) UNION (SELECT t2.d FROM t2)) AS q ORDER BY q.x", true},
        {"OnWithExists",
         "SELECT t1.a, t2.d FROM t1 LEFT JOIN t2 ON t2.a = t1.a AND EXISTS (SELECT * FROM t3 WHERE t3.b = t2.d)",
         false},
        {"OnReachingBackOverAJoin",
         "SELECT t1.a, t2.d, t4.h FROM t1 LEFT JOIN t2 ON t1.a = t2.a LEFT JOIN t4 ON t4.d = t2.d AND t4.d = t1.b",
         false},
        {"RightThenFullJoin",
         "SELECT t1.a, t2.d, t3.f FROM t1 RIGHT JOIN t2 ON t2.a = t1.a FULL JOIN t3 ON t3.b = t1.b", false},
        {"CaseOverOr", "SELECT t1.a, CASE WHEN t1.a > 1 OR t1.b IS NULL THEN 1 ELSE 0 END AS k FROM t1", false},
        {"GroupByExpression", "SELECT t1.a + 1, COUNT(*) FROM t1 GROUP BY t1.a + 1 ORDER BY 1", true},
        // A join whose right side is itself a join, with the ONs nested
        // instead of brackets: each ON belongs to the nearest JOIN without one.
        {"NestedOnInner", "SELECT t1.a, t2.d, t3.f FROM t1 JOIN t2 JOIN t3 ON t3.b = t2.d ON t2.a = t1.a", false,
         "SELECT t1.a, t2.d, t3.f FROM t1 JOIN (t2 JOIN t3 ON t3.b = t2.d) ON t2.a = t1.a"},
        {"NestedOnLeftOverRight",
         "SELECT t1.a, t2.d, t3.f FROM t1 LEFT JOIN t2 RIGHT JOIN t3 ON t3.b = t2.d ON t2.a = t1.a", false,
         "SELECT t1.a, t2.d, t3.f FROM t1 LEFT JOIN (t2 RIGHT JOIN t3 ON t3.b = t2.d) ON t2.a = t1.a"},
        {"NestedOnFullOverLeft",
         "SELECT t1.a, t2.d, t3.f FROM t1 FULL JOIN t2 LEFT JOIN t3 ON t3.b = t2.d AND t3.f > 0 ON t2.a = t1.a", false,
         "SELECT t1.a, t2.d, t3.f FROM t1 FULL JOIN (t2 LEFT JOIN t3 ON t3.b = t2.d AND t3.f > 0) ON t2.a = t1.a"},
        {"NestedOnThreeDeep",
         "SELECT t1.a, t2.d, t3.f, t4.h FROM t1 LEFT JOIN t2 LEFT JOIN t3 RIGHT JOIN t4 ON t4.d = t3.f "
         "ON t3.b = t2.d ON t2.a = t1.a",
         false,
         "SELECT t1.a, t2.d, t3.f, t4.h FROM t1 LEFT JOIN (t2 LEFT JOIN (t3 RIGHT JOIN t4 ON t4.d = t3.f) "
         "ON t3.b = t2.d) ON t2.a = t1.a"},
        {"NestedOnThenJoin",
         "SELECT t1.a, t2.d, t3.f, t4.h FROM t1 LEFT JOIN t2 JOIN t3 ON t3.b = t2.d ON t2.a = t1.a "
         "FULL JOIN t4 ON t4.d = t2.d",
         false,
         "SELECT t1.a, t2.d, t3.f, t4.h FROM t1 LEFT JOIN (t2 JOIN t3 ON t3.b = t2.d) ON t2.a = t1.a "
         "FULL JOIN t4 ON t4.d = t2.d"},
        {"UnionOrderedByAlias", "SELECT t1.a AS x FROM t1 UNION SELECT t2.d FROM t2 ORDER BY x DESC", true},
};

// The name lambda turns each Name into the last part of the test's name, e.g. ".../OrInsideAnd".
INSTANTIATE_TEST_SUITE_P(Shapes, ModelMeaningShapes, testing::ValuesIn(kShapes),
                         [](const testing::TestParamInfo<TShape>& info) { return std::string(info.param.Name); });

// ---- generated statements ----

// Seeds in batches, one program run each (a run costs more than a statement);
// a failure names its seed, and the batch's filter reruns it.
constexpr uint32_t kSeedsPerBatch = 20;
// 25 batches of 20 seeds cover seeds 1 to 500, the range MostStatementsReturnRows checks.
constexpr uint32_t kBatches = 25;

// The parameter is a batch number from 0 to kBatches - 1, not a seed.
class ModelMeaningRandom : public ModelMeaning, public testing::WithParamInterface<uint32_t> {};

TEST_P(ModelMeaningRandom, TheWrittenStatementsReturnTheSameRowsAndAreFixpoints) {
    // Batch b covers seeds b * 20 + 1 to (b + 1) * 20, e.g. batch 0 covers 1 to 20 and batch 24
    // covers 481 to 500.
    for (uint32_t seed = GetParam() * kSeedsPerBatch + 1; seed <= (GetParam() + 1) * kSeedsPerBatch; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        // A fresh generator per seed, using only its first statement, so each statement depends on
        // its seed alone.
        const randomquery::TGeneratedStatement statement = randomquery::TQueryGenerator(seed).Next();
        // OrderIsTotal from the generator decides whether rows are compared in order.
        const std::string once = ExpectSameRows(statement.Sql, statement.OrderIsTotal);
        if (!once.empty()) ExpectFixpoint(statement.Sql, once);
    }
}

// Range excludes its end, giving the parameters 0 to 24.
INSTANTIATE_TEST_SUITE_P(Batches, ModelMeaningRandom, testing::Range(0u, kBatches),
                         [](const testing::TestParamInfo<uint32_t>& info) {
                             // Names each batch by its seeds, e.g. parameter 1 gives
                             // "Seeds21To40", so a filter on that name reruns the batch holding a
                             // failing seed.
                             return "Seeds" + std::to_string(info.param * kSeedsPerBatch + 1) + "To" +
                                    std::to_string((info.param + 1) * kSeedsPerBatch);
                         });

}  // namespace
