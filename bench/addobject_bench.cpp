// The add-object dialog over a schema of 10,000 tables: opening it (the metadata provider
// lists the tables and views, the dialog fills both lists and is shown) and closing it
// again, over an SQLite file through the BDE-style provider and through ODBC, and over
// PostgreSQL when the test cluster runs (VNQB_PG_DIR names its folder, as under CTest).
#include <benchmark/benchmark.h>

#include <QtGlobal>
#include <optional>
#include <string>

#include "designer/DesignerRegistration.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "dialogs/AddObjectForm.h"
#include "metadata/SourceMetadataProvider.h"
#include "model/QueryBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "tests/hostile/SharedDatabases.h"

namespace {

// A shown form with the main control, whose provider reads Source.
struct Designer {
    Designer(bool Odbc, const std::string& Source) {
        RegisterDesigner();
        RegisterAddObjectForm();
        Form = TForm::Create(nullptr);
        Form->SetBounds(0, 0, 900, 600);
        Builder = TvnQueryBuilder::Create(Form);
        Builder->SetParent(Form);
        Builder->SetAlign(alClient);
        Builder->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(Form));
        Builder->SetMetadataProvider(OpenMetadataProvider(Form, Odbc, Source));
        Form->Show();
        Application->ProcessMessages();
    }
    ~Designer() { Form->Free(); }
    TForm* Form;
    TvnQueryBuilder* Builder;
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

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
