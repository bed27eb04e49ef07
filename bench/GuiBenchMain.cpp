// The main of the benchmarks that need the GUI platform: the model and the designer make
// menus, forms and other platform objects, which need the application object. Qt's
// offscreen platform is chosen unless another is set, so no display is needed.
#include <benchmark/benchmark.h>

#include <QtGlobal>

#include "platform/ui/Application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
