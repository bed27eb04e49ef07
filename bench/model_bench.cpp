// The query model: loading a statement into the model and regenerating its
// text, editing the model, and large statements, beside parsing and printing
// the same text. Metadata comes from an in-memory provider (the event-driven
// one with handlers answering from tables held here), so no database is timed.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

#include "BenchQueries.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/EventMetadataProvider.h"
#include "model/QueryBuilder.h"
#include "model/SelectItem.h"
#include "model/SelectList.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Strings.h"

namespace {

// Tables t0 … tN-1 have the columns a, b, c0 … c9; the sample tables their own.
std::vector<std::string> FieldsOf(const std::string& Table) {
    static const std::map<std::string, std::vector<std::string>> sample = {
            {"customers", {"customer_id", "name", "city", "country"}},
            {"orders", {"order_id", "customer_id", "employee_id", "approved_by", "ship_city"}},
            {"order_items", {"order_id", "product_id", "quantity", "unit_price"}},
    };
    if (auto it = sample.find(Table); it != sample.end()) return it->second;
    std::vector<std::string> fields = {"a", "b"};
    for (int i = 0; i < 10; ++i) fields.push_back("c" + std::to_string(i));
    return fields;
}

// A main control with the SQL-92 dialect and the in-memory metadata provider.
struct Model {
    Model() {
        Builder = TvnQueryBuilder::Create(nullptr);
        Provider = TvnSQL92SyntaxProvider::Create(Builder);
        Metadata = TvnEventMetadataProvider::Create(Builder);
        Metadata->OnGetSQLFieldNames = [](TvnBaseMetadataProvider*, const std::string& SQL, TStrings* Names) {
            // "select * from <table> <alias>"
            const std::string rest = SQL.substr(14);
            for (const std::string& field : FieldsOf(rest.substr(0, rest.find(' ')))) Names->Add(field);
        };
        Builder->SetSyntaxProvider(Provider);
        Builder->SetMetadataProvider(Metadata);
    }
    ~Model() { Builder->Free(); }

    // What the control does with a new text: parse, simplify, fetch the
    // field lists, bind the names, load the main query; then regenerate.
    std::string Load(const std::string& SQL) {
        LoadMainQuery(Builder, ParseStatementForLoading(Builder, SQL));
        return Builder->Query->GetSQL();
    }

    TvnQueryBuilder* Builder = nullptr;
    TvnSQL92SyntaxProvider* Provider = nullptr;
    TvnEventMetadataProvider* Metadata = nullptr;
};

// Parsing and printing the text on one line: what the model's figures are set against.
void BM_ParsePrint(benchmark::State& state, const char* SQL) {
    Model model;
    for (auto _ : state) {
        TSQLSelectStatement* statement = model.Provider->ParseSelect(SQL);
        benchmark::DoNotOptimize(statement->GetSimpleSQL());
        FreeNode(statement);
    }
}

void BM_ModelLoad(benchmark::State& state, const char* SQL) {
    Model model;
    for (auto _ : state) benchmark::DoNotOptimize(model.Load(SQL));
}

BENCHMARK_CAPTURE(BM_ParsePrint, designer, bench_queries::kDesigner);
BENCHMARK_CAPTURE(BM_ModelLoad, designer, bench_queries::kDesigner);
BENCHMARK_CAPTURE(BM_ParsePrint, union_derived_in, bench_queries::kUnion);
BENCHMARK_CAPTURE(BM_ModelLoad, union_derived_in, bench_queries::kUnion);

// One edit of the loaded designer query, then the text regenerated.
void BM_ModelEditAlias(benchmark::State& state) {
    Model model;
    model.Load(bench_queries::kDesigner);
    TvnSelectItem* row = model.Builder->Query->FirstSelect()->SelectList->GetItems(1);
    int n = 0;
    for (auto _ : state) {
        row->SetAlias(n++ % 2 ? "n" : "orders_count");
        benchmark::DoNotOptimize(model.Builder->Query->GetSQL());
    }
}
BENCHMARK(BM_ModelEditAlias);

void BM_ModelEditCriterion(benchmark::State& state) {
    Model model;
    model.Load(bench_queries::kDesigner);
    TvnSelectItem* row = model.Builder->Query->FirstSelect()->SelectList->GetItems(0);
    int n = 0;
    for (auto _ : state) {
        row->SetCondition(3, n++ % 2 ? "" : "LIKE 'B%'");
        benchmark::DoNotOptimize(model.Builder->Query->GetSQL());
    }
}
BENCHMARK(BM_ModelEditCriterion);

// Tables tables, each joined to the one before it on two fields (two links;
// four for the first join, so that 200 tables make 400 links), ten output
// columns per table.
std::string LargeStatement(int Tables) {
    std::string sql = "SELECT ";
    for (int t = 0; t < Tables; ++t)
        for (int c = 0; c < 10; ++c) sql += (t || c ? ", " : "") + Format("t%d.c%d", t, c);
    sql += " FROM t0";
    for (int t = 1; t < Tables; ++t) {
        sql += Format(" INNER JOIN t%d ON t%d.a = t%d.a AND t%d.b = t%d.b", t, t, t - 1, t, t - 1);
        if (t == 1) sql += " AND t1.c0 = t0.c0 AND t1.c1 = t0.c1";
    }
    return sql;
}

void BM_ModelLarge(benchmark::State& state) {
    const std::string sql = LargeStatement(static_cast<int>(state.range(0)));
    Model model;
    for (auto _ : state) benchmark::DoNotOptimize(model.Load(sql));
    state.counters["bytes"] = static_cast<double>(sql.size());
}
// Texts this long are parsed on a thread of their own (with a large stack),
// so the CPU time of every thread of the process is what counts.
BENCHMARK(BM_ModelLarge)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

void BM_ParsePrintLarge(benchmark::State& state) {
    const std::string sql = LargeStatement(static_cast<int>(state.range(0)));
    Model model;
    for (auto _ : state) {
        TSQLSelectStatement* statement = model.Provider->ParseSelect(sql);
        benchmark::DoNotOptimize(statement->GetSimpleSQL());
        FreeNode(statement);
    }
}
BENCHMARK(BM_ParsePrintLarge)->Arg(200)->Arg(800)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime();

}  // namespace
