// The designer with its window: assigning a query to the main control, handling
// the posted message (parse, load, build every page, panel and window) and
// painting the whole form, over the sample database in SQLite. A second
// assignment of the same text is timed on its own: it must not reload.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QtGlobal>
#include <string>

#include "BenchQueries.h"
#include "designer/DesignerRegistration.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "metadata/SourceMetadataProvider.h"
#include "model/QueryBuilder.h"
#include "platform/core/Strings.h"
#include "platform/ui/Application.h"
#include "platform/ui/Forms.h"
#include "platform/ui/Grab.h"

namespace {

// A shown form filled by the main control, connected to the sample database.
struct Designer {
    Designer() {
        RegisterDesigner();
        Form = TForm::Create(nullptr);
        Form->SetBounds(0, 0, 1100, 700);
        Builder = TvnQueryBuilder::Create(Form);
        Builder->SetParent(Form);
        Builder->SetAlign(alClient);
        Builder->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(Form));
        Builder->SetMetadataProvider(OpenMetadataProvider(Form, false, VNQB_SAMPLE_DB));
        Form->Show();
        Application->ProcessMessages();
    }
    ~Designer() { Form->Free(); }
    void Assign(const std::string& SQL) {
        Builder->SetSQL(SQL);
        Application->ProcessMessages();
    }
    TForm* Form;
    TvnQueryBuilder* Builder;
};

// Every iteration loads another text (the two alternate), so every one reloads.
void BM_AssignAndPaint(benchmark::State& state, const char* SQL) {
    Designer designer;
    const std::string texts[2] = {SQL, ReplaceAll(SQL, "order_id", "order_id ")};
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
