// Parse time of the SQL-92 parser: typical queries, parse plus single-line
// print, the growth with nesting depth, and a statement of about 1 MB. When
// libpg_query and SQLite are present, the same three typical queries are
// also parsed by them in the same run: libpg_query's JSON call, its raw parse
// (the tree without any output), and SQLite's prepare over a database that
// has the queries' tables. The "records" counter is the number of way
// records the way calculation made. Times are CPU times of the calling
// process (so that a parse on a thread of the parser's own counts too).

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#include "ast/Node.h"
#include "bench/BenchQueries.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "parser/ParseProtocol.h"

#ifdef VNQB_HAVE_PG_QUERY
#include <pg_query.h>
#endif
#ifdef VNQB_HAVE_SQLITE
#include <sqlite3.h>
#endif

// ---- heap accounting ----
// While counting is on, every allocation of this program's C++ code adds its
// usable size to the bytes in use, and the peak of those bytes is kept; the
// large-statement benchmark reports it.
namespace {

std::atomic<bool> gCounting{false};
std::atomic<int64_t> gInUse{0};
std::atomic<int64_t> gPeak{0};

void* Allocate(size_t size) {
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr) throw std::bad_alloc();
    if (gCounting.load(std::memory_order_relaxed)) {
        const int64_t now = gInUse.fetch_add(static_cast<int64_t>(malloc_usable_size(p))) +
                            static_cast<int64_t>(malloc_usable_size(p));
        int64_t peak = gPeak.load();
        while (now > peak && !gPeak.compare_exchange_weak(peak, now)) {}
    }
    return p;
}

void Release(void* p) {
    if (p == nullptr) return;
    if (gCounting.load(std::memory_order_relaxed)) gInUse.fetch_sub(static_cast<int64_t>(malloc_usable_size(p)));
    std::free(p);
}
}  // namespace

void* operator new(size_t size) { return Allocate(size); }
void* operator new[](size_t size) { return Allocate(size); }
void operator delete(void* p) noexcept { Release(p); }
void operator delete[](void* p) noexcept { Release(p); }
void operator delete(void* p, size_t) noexcept { Release(p); }
void operator delete[](void* p, size_t) noexcept { Release(p); }

namespace {

using bench_queries::kDesigner;
using bench_queries::kUnion;

const char* const kSmall = "SELECT a, b FROM t WHERE a = 1";

std::string Repeat(const std::string& piece, int64_t count) {
    std::string text;
    for (int64_t i = 0; i < count; ++i) text += piece;
    return text;
}

class Session {
public:
    Session() : FProvider(New<TastSQL92SyntaxProvider>()) {}
    ~Session() { FProvider->Free(); }

    TastNode* Parse(const std::string& text, TvnParseEntry entry, TvnParseOptions options) {
        return vnParseText(FProvider, *FProvider->GetScannerClass(), *FProvider->GetParserClass(), text, entry,
                           options);
    }

private:
    TastSQL92SyntaxProvider* FProvider;
};

void RunParse(benchmark::State& state, const std::string& text, bool print, TvnParseEntry entry = TvnParseEntry::Select,
              bool requireLeftOperand = true) {
    Session session;
    TvnParseOptions options;
    options.RequireLeftOperand = requireLeftOperand;
    for (auto _ : state) {
        TastNode* tree = session.Parse(text, entry, options);
        if (print) benchmark::DoNotOptimize(tree->GetSimpleSQL());
        FreeNode(tree);
    }
    // Counting the records walks the way tree, so it is done once, untimed.
    TvnParseStatistics statistics;
    options.Statistics = &statistics;
    FreeNode(session.Parse(text, entry, options));
    state.counters["records"] = static_cast<double>(statistics.WayRecordsMade);
    state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_Parse(benchmark::State& state, const char* text) { RunParse(state, text, false); }
void BM_ParsePrint(benchmark::State& state, const char* text) { RunParse(state, text, true); }

BENCHMARK_CAPTURE(BM_Parse, small, kSmall)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_Parse, designer, kDesigner)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_Parse, union_derived_in, kUnion)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ParsePrint, small, kSmall)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ParsePrint, designer, kDesigner)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_ParsePrint, union_derived_in, kUnion)->MeasureProcessCPUTime();

#ifdef VNQB_HAVE_PG_QUERY
// libpg_query's JSON call: parse and write the tree as JSON.
void BM_PgJsonParse(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        PgQueryParseResult result = pg_query_parse(text);
        if (result.error != nullptr) state.SkipWithError(result.error->message);
        benchmark::DoNotOptimize(result.parse_tree);
        pg_query_free_parse_result(result);
    }
}

// The raw parse, which the library exports without declaring it: the tree
// lives in a memory context that the caller enters before and leaves after
// (leaving frees the tree); the error and the captured error output are
// allocated with malloc.
struct List;
extern "C" {
struct PgQueryInternalParsetreeAndError {
    List* tree;
    char* stderr_buffer;
    PgQueryError* error;
};
PgQueryInternalParsetreeAndError pg_query_raw_parse(const char* input);
void pg_query_free_error(PgQueryError* error);
struct MemoryContextData;
MemoryContextData* pg_query_enter_memory_context();
void pg_query_exit_memory_context(MemoryContextData* context);
}

void BM_PgRawParse(benchmark::State& state, const char* text) {
    for (auto _ : state) {
        MemoryContextData* context = pg_query_enter_memory_context();
        PgQueryInternalParsetreeAndError result = pg_query_raw_parse(text);
        benchmark::DoNotOptimize(result.tree);
        pg_query_exit_memory_context(context);
        std::free(result.stderr_buffer);
        if (result.error != nullptr) {
            state.SkipWithError(result.error->message);
            pg_query_free_error(result.error);
        }
    }
}

BENCHMARK_CAPTURE(BM_PgJsonParse, small, kSmall)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PgJsonParse, designer, kDesigner)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PgJsonParse, union_derived_in, kUnion)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PgRawParse, small, kSmall)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PgRawParse, designer, kDesigner)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_PgRawParse, union_derived_in, kUnion)->MeasureProcessCPUTime();
#else
void BM_PgJsonParse(benchmark::State& state) { state.SkipWithError("built without libpg_query"); }
BENCHMARK(BM_PgJsonParse);
#endif

#ifdef VNQB_HAVE_SQLITE
// SQLite compiles a statement against its schema: tokenising, parsing, name
// resolution and code generation for its virtual machine.
void BM_SqlitePrepare(benchmark::State& state, const char* text) {
    sqlite3* database = nullptr;
    sqlite3_open(":memory:", &database);
    const char* schema =
            "CREATE TABLE t (a INTEGER, b INTEGER);"
            "CREATE TABLE customers (customer_id INTEGER PRIMARY KEY, city TEXT, country TEXT);"
            "CREATE TABLE orders (order_id INTEGER PRIMARY KEY, customer_id INTEGER, approved_by TEXT, "
            "ship_city TEXT);"
            "CREATE TABLE order_items (order_id INTEGER, quantity INTEGER, unit_price REAL);";
    if (sqlite3_exec(database, schema, nullptr, nullptr, nullptr) != SQLITE_OK)
        state.SkipWithError(sqlite3_errmsg(database));
    for (auto _ : state) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(database, text, -1, &statement, nullptr) != SQLITE_OK) {
            state.SkipWithError(sqlite3_errmsg(database));
            break;
        }
        sqlite3_finalize(statement);
    }
    sqlite3_close(database);
}

BENCHMARK_CAPTURE(BM_SqlitePrepare, small, kSmall)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_SqlitePrepare, designer, kDesigner)->MeasureProcessCPUTime();
BENCHMARK_CAPTURE(BM_SqlitePrepare, union_derived_in, kUnion)->MeasureProcessCPUTime();
#else
void BM_SqlitePrepare(benchmark::State& state) { state.SkipWithError("built without SQLite"); }
BENCHMARK(BM_SqlitePrepare);
#endif

// Nesting depth d = state.range(0).
void BM_BracketsInWhere(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, "SELECT a FROM t WHERE " + Repeat("(", d) + "a = 1" + Repeat(")", d), false);
}

void BM_NestedCase(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, "SELECT " + Repeat("CASE WHEN a = 1 THEN ", d) + "0" + Repeat(" ELSE 1 END", d) + " FROM t", false);
}

void BM_NestedSubQueries(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, "SELECT a FROM t" + Repeat(" WHERE a IN (SELECT a FROM t", d) + Repeat(")", d), false);
}

// ((SELECT ((SELECT ... 1)))) with d brackets (d nesting levels): each pair
// of brackets reads as an expression bracket around a sub-query or as a
// sub-query in a query bracket.
void BM_NestedBracketedSubQueries(benchmark::State& state) {
    const int64_t pairs = state.range(0) / 2;
    RunParse(state, "SELECT " + Repeat("((SELECT ", pairs) + "1" + Repeat("))", pairs), false);
}

// a JOIN b JOIN c ... ON ... ON ...: each join nests the next one.
void BM_RightNestedJoins(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, "SELECT * FROM a" + Repeat(" JOIN b", d) + " JOIN c ON 1 = 1" + Repeat(" ON 1 = 1", d), false);
}

// a JOIN (b JOIN (c ...) ON ...) ON ...: every bracket has two readings that
// both start a FROM source at the same token.
void BM_RightNestedBracketedJoins(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, "SELECT * FROM a" + Repeat(" JOIN (b", d) + " JOIN c ON 1 = 1" + Repeat(") ON 1 = 1", d), false);
}

// Criteria without left operands, as the designer's criteria grid holds
// them: NOT LIKE 'x' AND NOT LIKE 'x' ... (d conjuncts), and NOT ... NOT LIKE
// 'x' (d negations); each NOT reads as a negation or as NOT LIKE.
void BM_CriteriaNotChain(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, "NOT LIKE 'x'" + Repeat(" AND NOT LIKE 'x'", d - 1), false, TvnParseEntry::LogicalExpression,
             false);
}

void BM_CriteriaNestedNot(benchmark::State& state) {
    const int64_t d = state.range(0);
    RunParse(state, Repeat("NOT ", d) + "LIKE 'x'", false, TvnParseEntry::LogicalExpression, false);
}

// A flat select list of about n tokens (n = state.range(0)): the cost per
// token ("per_token") must not jump at any length.
void BM_FlatTokens(benchmark::State& state) {
    const int64_t items = (state.range(0) - 4) / 2;  // SELECT c0 FROM t, and ", cK" per further item
    std::string text = "SELECT c0";
    for (int64_t i = 1; i <= items; ++i) text += ", c" + std::to_string(i);
    text += " FROM t";
    RunParse(state, text, false);
    state.counters["per_token"] =
            benchmark::Counter(static_cast<double>(4 + 2 * items),
                               benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FlatTokens)->Arg(200)->Arg(230)->Arg(254)->Arg(258)->Arg(262)->Arg(280)->Arg(300)->MeasureProcessCPUTime();

#define NESTING_DEPTHS ->Arg(4)->Arg(16)->Arg(64)->Arg(200)->MeasureProcessCPUTime()
BENCHMARK(BM_BracketsInWhere) NESTING_DEPTHS;
BENCHMARK(BM_NestedCase) NESTING_DEPTHS;
BENCHMARK(BM_NestedSubQueries) NESTING_DEPTHS;
BENCHMARK(BM_NestedBracketedSubQueries) NESTING_DEPTHS;
BENCHMARK(BM_RightNestedJoins) NESTING_DEPTHS;
BENCHMARK(BM_RightNestedBracketedJoins) NESTING_DEPTHS;
BENCHMARK(BM_CriteriaNotChain) NESTING_DEPTHS;
BENCHMARK(BM_CriteriaNestedNot) NESTING_DEPTHS;
#undef NESTING_DEPTHS

// A generated statement of about 1 MB: thousands of select items, hundreds
// of joins and long IN lists.
std::string LargeStatement() {
    std::string text = "SELECT t0.id";
    for (int i = 1; i < 12000; ++i)
        text += ", t" + std::to_string(i % 300) + ".column_" + std::to_string(i) + " AS c" + std::to_string(i);
    text += " FROM t0";
    for (int j = 1; j < 300; ++j)
        text += " LEFT OUTER JOIN table_" + std::to_string(j) + " t" + std::to_string(j) + " ON t" + std::to_string(j) +
                ".id = t" + std::to_string(j - 1) + ".id";
    text += " WHERE t0.id > 0";
    for (int list = 0; text.size() < 1000000; ++list) {
        text += " AND t" + std::to_string(list % 300) + ".id IN (";
        for (int k = 0; k < 5000; ++k) text += (k > 0 ? ", " : "") + std::to_string(100000 + k);
        text += ")";
    }
    return text;
}

// Reports the text's size and the peak of the heap bytes in use during one
// parse and print, relative to the text's size.
void BM_LargeStatement(benchmark::State& state) {
    const std::string text = LargeStatement();
    Session session;
    TvnParseOptions options;
    int64_t peak = 0;
    for (auto _ : state) {
        gInUse = 0;
        gPeak = 0;
        gCounting = true;
        TastNode* tree = session.Parse(text, TvnParseEntry::Select, options);
        benchmark::DoNotOptimize(tree->GetSimpleSQL());
        FreeNode(tree);
        gCounting = false;
        peak = gPeak;
    }
    TvnParseStatistics statistics;
    options.Statistics = &statistics;
    FreeNode(session.Parse(text, TvnParseEntry::Select, options));
    state.counters["bytes"] = static_cast<double>(text.size());
    state.counters["records"] = static_cast<double>(statistics.WayRecordsMade);
    state.counters["live_records"] = static_cast<double>(statistics.WayRecords);
    state.counters["peak_heap"] = static_cast<double>(peak);
    state.counters["heap_per_byte"] = static_cast<double>(peak) / static_cast<double>(text.size());
}
BENCHMARK(BM_LargeStatement)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
