// vnqb-demo: the query builder over the sample database with a live SQL pane.
// With a display it shows the window; without one (or with --screenshot) it
// lays the designer out offscreen, writes its picture and prints the SQL.
#include <QtGlobal>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "DemoForm.h"
#include "DemoOptions.h"
#include "designer/DesignerRegistration.h"
#include "dialogs/AddObjectForm.h"
#include "dialogs/PropertiesFormsRegistration.h"
#include "metadata/SourceMetadataProvider.h"
#include "model/QueryBuilder.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grab.h"

namespace {

// Any one of the three variables counts as a display; an explicitly chosen Qt platform is treated
// as usable.
bool HasDisplay() {
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// The whole file is read unchanged. A failed open is raised as DemoUsageError, so main reports it
// with exit code 2.
std::string ReadFile(const std::string& Name) {
    std::ifstream in(Name, std::ios::binary);
    if (!in) throw DemoUsageError{"cannot read " + Name};
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

int main(int argc, char** argv) {
    DemoOptions options;
    try {
        // argv+1 skips the program name, which ReadDemoOptions does not expect.
        options = ReadDemoOptions(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const DemoUsageError& error) {
        // The message is followed by the full usage text, and the exit code is 2.
        std::fprintf(stderr, "vnqb-demo: %s\n%s", error.Message.c_str(), DemoUsage);
        return 2;
    }
    if (options.Help) {
        std::fputs(DemoUsage, stdout);
        return 0;
    }
    // With no display and no --screenshot, the run becomes headless and writes vnqb-demo.png in
    // the working directory.
    if (options.ScreenshotFile.empty() && !HasDisplay()) options.ScreenshotFile = "vnqb-demo.png";
    const bool headless = !options.ScreenshotFile.empty();
    // The offscreen platform must be set before TGuiApplication is constructed below; a platform
    // the user already chose is kept.
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");

    TGuiApplication app(argc, argv);
    // These registrations happen before the form and its designer are created.
    RegisterDesigner();
    RegisterAddObjectForm();
    RegisterPropertiesForms();
    try {
        TDemoForm* form = TDemoForm::Create(Application);
        Application->SetMainForm(form);
        const bool odbc = !options.OdbcConnection.empty();
        // ODBC takes precedence, then a given SQLite file, then the sample database.
        // ReadDemoOptions has already rejected having both sources.
        const std::string source = odbc                         ? options.OdbcConnection
                                   : options.SqliteFile.empty() ? VNQB_SAMPLE_DB
                                                                : options.SqliteFile;
        form->QueryBuilder->SetMetadataProvider(OpenMetadataProvider(form, odbc, source));
        form->Show();
        // Pending events are handled before the query is loaded, and again after loading, so the
        // designer is laid out when the picture is taken.
        Application->ProcessMessages();
        if (!options.SqlFile.empty()) {
            form->AssignSQL(ReadFile(options.SqlFile));
            Application->ProcessMessages();
        }
        // An interactive run returns the event loop's exit code; --page is used only in headless
        // runs.
        if (!headless) return app.exec();
        // An out-of-range page is reported as a usage error with exit code 2.
        if (!form->ShowPage(options.Page)) throw DemoUsageError{"there is no page " + std::to_string(options.Page)};
        Application->ProcessMessages();
        SaveControlPicture(form, options.ScreenshotFile);
        std::printf("%s\n", form->QueryBuilder->GetSQL().c_str());
    } catch (const DemoUsageError& error) {
        std::fprintf(stderr, "vnqb-demo: %s\n", error.Message.c_str());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vnqb-demo: %s\n", error.what());
        return 1;
    }
    return 0;
}
