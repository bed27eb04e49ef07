// The designer with its window: assigning a query to the main control, handling
// the posted message (parse, load, build every page, panel and window) and
// painting the whole form, over the sample database in SQLite. A second
// assignment of the same text is timed on its own: it must not reload.
#include <benchmark/benchmark.h>

#include <QImage>
#include <string>

#include "BenchDesigner.h"
#include "BenchQueries.h"
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grab.h"

namespace {

// The designer over the sample database, in a form of 1100 x 700.
struct Designer : BenchDesigner {
    Designer() : BenchDesigner(1100, 700, false, VNQB_SAMPLE_DB) {}
};

// Every iteration loads another text (the two alternate), so every one reloads.
void BM_AssignAndPaint(benchmark::State& state, const char* SQL) {
    Designer designer;
    // The second text differs in its first string literal.
    std::string other = SQL;
    other.insert(other.find('\'') + 1, "x");
    const std::string texts[2] = {SQL, other};
    int next = 0;
    for (auto _ : state) {
        designer.Assign(texts[next]);
        next = 1 - next;
        benchmark::DoNotOptimize(GrabControl(designer.Form));
    }
}
BENCHMARK_CAPTURE(BM_AssignAndPaint, designer, bench_queries::kDesigner)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_AssignAndPaint, union_derived_in, bench_queries::kUnion)->Unit(benchmark::kMillisecond);

// The same text again: parsed and compared, the model and the picture stay.
void BM_AssignSameText(benchmark::State& state, const char* SQL) {
    Designer designer;
    designer.Assign(SQL);
    for (auto _ : state) designer.Assign(SQL);
}
BENCHMARK_CAPTURE(BM_AssignSameText, designer, bench_queries::kDesigner)->Unit(benchmark::kMillisecond);

// Painting the whole form alone, the query already loaded.
void BM_Paint(benchmark::State& state, const char* SQL) {
    Designer designer;
    designer.Assign(SQL);
    for (auto _ : state) benchmark::DoNotOptimize(GrabControl(designer.Form));
}
BENCHMARK_CAPTURE(BM_Paint, designer, bench_queries::kDesigner)->Unit(benchmark::kMillisecond);

// Tables windows on one work area, joined in a chain on customer_id (one link
// per table after the first), with further links on city until there are
// Links links; all of them aliases of the sample's customers table.
std::string ChainStatement(int Tables, int Links) {
    std::string sql = "SELECT c0.company_name FROM customers c0";
    int extra = Links - (Tables - 1);
    for (int t = 1; t < Tables; ++t) {
        const std::string a = "c" + std::to_string(t), b = "c" + std::to_string(t - 1);
        sql += " INNER JOIN customers " + a + " ON " + a + ".customer_id = " + b + ".customer_id";
        if (extra-- > 0) sql += " AND " + a + ".city = " + b + ".city";
    }
    return sql;
}

// Moving one window back and forth and repainting the work area: the lines of
// every link are placed again when the work area aligns. The argument is the
// number of links; there are three windows for every four links.
void BM_MoveWindow(benchmark::State& state) {
    const int links = static_cast<int>(state.range(0));
    Designer designer;
    designer.Assign(ChainStatement(links * 3 / 4, links));
    TWinControl* workArea = designer.Builder->Query->ActiveUnionSubQuery->GetWorkArea();
    TControl* window = nullptr;
    for (int i = 0; i < workArea->ControlCount() && !window; ++i)
        if (dynamic_cast<TvnDatasourceWindowControl*>(workArea->Controls(i))) window = workArea->Controls(i);
    int step = 10;
    for (auto _ : state) {
        window->SetLeft(window->Left() + step);
        step = -step;
        benchmark::DoNotOptimize(GrabControl(workArea));
    }
    state.counters["windows"] = links * 3 / 4;
}
BENCHMARK(BM_MoveWindow)->Arg(40)->Arg(80)->Arg(160)->Unit(benchmark::kMillisecond);

}  // namespace
