// The add-object dialog over a schema of 10,000 tables: opening it (the metadata provider
// lists the tables and views, the dialog fills both lists and is shown) and closing it
// again, over an SQLite file through the BDE-style provider and through ODBC, and over
// PostgreSQL when the test cluster runs (VNQB_PG_DIR names its folder, as under CTest).
#include <benchmark/benchmark.h>

#include <optional>
#include <string>

#include "BenchDesigner.h"
#include "dialogs/AddObjectForm.h"
#include "model/QueryBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "tests/hostile/SharedDatabases.h"

namespace {

// The designer in a form of 900 x 600, whose provider reads Source, with the add-object
// dialog registered.
struct Designer : BenchDesigner {
    Designer(bool Odbc, const std::string& Source) : BenchDesigner(900, 600, Odbc, Source) { RegisterAddObjectForm(); }
};

// Opening the dialog as "Add Table" does; the user closes it at once.
void OpenAndClose(Designer& designer, int& Listed) {
    Application->SetModalHook([&](TCustomForm& form) {
        auto& dialog = dynamic_cast<TvnAddObjectForm&>(form);
        Listed = dialog.lTables->Items().Count();
        dialog.bClose->Click();
    });
    designer.Builder->ShowAddObjectForm();
    Application->SetModalHook(nullptr);
}

void Run(benchmark::State& state, bool Odbc, const std::string& Source) {
    Designer designer(Odbc, Source);
    int listed = 0;
    OpenAndClose(designer, listed);  // the connection is opened before the timing
    for (auto _ : state) OpenAndClose(designer, listed);
    state.counters["tables"] = listed;
}

void BM_AddObjectDialog_SqliteBDE(benchmark::State& state) {
    Run(state, false, SharedSqliteFile(SchemaKind::TenThousandTables));
}
BENCHMARK(BM_AddObjectDialog_SqliteBDE)->Unit(benchmark::kMillisecond);

void BM_AddObjectDialog_SqliteODBC(benchmark::State& state) {
    Run(state, true, SqliteOdbcConnection(SharedSqliteFile(SchemaKind::TenThousandTables)));
}
BENCHMARK(BM_AddObjectDialog_SqliteODBC)->Unit(benchmark::kMillisecond);

void BM_AddObjectDialog_PostgresODBC(benchmark::State& state) {
    std::string reason;
    const std::optional<std::string> connection = SharedPostgresDatabase(SchemaKind::TenThousandTables, reason);
    if (!connection) {
        state.SkipWithError(("PostgreSQL not available: " + reason).c_str());
        return;
    }
    Run(state, true, *connection);
}
BENCHMARK(BM_AddObjectDialog_PostgresODBC)->Unit(benchmark::kMillisecond);

}  // namespace
