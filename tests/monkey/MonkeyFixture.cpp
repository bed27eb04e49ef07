/*
 * Runs the random sessions and the checks that follow every step. SetUp sends each exception the
 * application reports into Faults, unless its exact type is one meant for the user. It also hands
 * every modal dialog to PlayDialog and creates Reloaded, a second control over the same metadata.
 * RunSession clears Faults and records SQLBefore before each step. BrokenInvariant then ends any
 * open drag or popup, processes messages, and checks for faults, for an SQL change that a
 * cancelled dialog forbade, for a reload round trip and for painting. The first broken check fails
 * the test with the seed and the step log.
 */
#include "MonkeyFixture.h"

#include <QImage>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <typeinfo>

#if defined(__has_include)
#if __has_include(<sanitizer/common_interface_defs.h>)
#include <sanitizer/common_interface_defs.h>
#define VNQB_HAS_SANITIZER_CALLBACK 1
#endif
#endif

#include "designer/DataSourceControl.h"
#include "designer/QueryPages.h"
#include "designer/SelectListControl.h"
#include "designer/WorkArea.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "dialogs/AddObjectForm.h"
#include "dialogs/PropertiesFormsRegistration.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/SelectList.h"
#include "model/StatementLoading.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "parser/SQLError.h"
#include "platform/core/Exceptions.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Grab.h"
#include "platform/ui/Menus.h"

namespace {

// The exceptions whose message is meant for the user, shown as a message box:
// a text that is no SQL of the dialect, a number typed where none is, and the
// plain exceptions the model raises to refuse an edit with its reason.
bool IsMessageForTheUser(const std::exception& Error) {
    const std::type_info& type = typeid(Error);
    // The types are compared exactly, so a subclass of Exception does not count as a message for
    // the user and is recorded as a fault.
    return type == typeid(Exception) || type == typeid(EvnSQLError) || type == typeid(EConvertError);
}

// Text without its white space: an empty union member prints as "SELECT",
// and as "SELECT " once loaded, which is no change of the query.
std::string WithoutBlanks(const std::string& Text) {
    std::string result;
    // Blanks inside quoted literals are dropped as well, so "'a b'" and "'ab'" compare equal here.
    for (char c : Text)
        if (c != ' ' && c != '\r' && c != '\n' && c != '\t') result += c;
    return result;
}

std::string Describe(const std::exception& Error) { return std::string(typeid(Error).name()) + ": " + Error.what(); }

// The session that is running, for a sanitizer that ends the process: it
// prints the seed and the steps before the process dies, as a failed check does.
const MonkeyTest* RunningSession = nullptr;

}  // namespace

// Called by the sanitizers on a fatal report; nothing may throw or allocate much here.
void MonkeyTest::PrintStepsOfDyingSession() {
    if (!RunningSession) return;
    // The seed is printed twice so the line can be copied as environment settings. StepsBegun
    // includes the step that was running, so a rerun with that count reaches the step that died.
    std::fprintf(stderr, "\nthe process ends in seed %u (VNQB_MONKEY_SEED=%u VNQB_MONKEY_STEPS=%zu) after:\n",
                 RunningSession->Seed, RunningSession->Seed, RunningSession->StepsBegun);
    for (size_t i = 0; i < RunningSession->Steps.size(); ++i)
        std::fprintf(stderr, "  %zu. %s\n", i + 1, RunningSession->Steps[i].c_str());
}

void MonkeyTest::SetUp() {
    DatasourceWindowTest::SetUp();
    RegisterPropertiesForms();
    RegisterAddObjectForm();
    // The exceptions that the application's own handler catches arrive here as Exception objects.
    Application->OnException = [this](TObject*, const Exception& Error) {
        if (!IsMessageForTheUser(Error)) Faults.push_back("reported " + Describe(Error));
    };
    // Without OnException only what is no Exception reaches the sink from a
    // handler; a message shown outside a handler is the control's own text.
    Application->SetErrorSink([this](const std::string& Message) {
        // current_exception is non-null only while a handler runs, which gives
        // RecordReportedException something to rethrow. Messages that arrive outside a handler are
        // ignored.
        if (std::current_exception()) RecordReportedException(Message.c_str());
    });
    Application->SetModalHook([this](TCustomForm& Form) { PlayDialog(Form); });
    // This is set before the death callback is installed, so a report at any point of the session
    // finds it. TearDown clears it again.
    RunningSession = this;
#ifdef VNQB_HAS_SANITIZER_CALLBACK
    __sanitizer_set_death_callback(&MonkeyTest::PrintStepsOfDyingSession);
#endif

    // Reloaded has its own SQL92 syntax provider but shares Builder's metadata provider, so the
    // reload check resolves the same tables.
    Reloaded = TvnQueryBuilder::Create(Form);
    Reloaded->SetSyntaxProvider(TvnSQL92SyntaxProvider::Create(Form));
    Reloaded->SetMetadataProvider(Builder->MetadataProvider());
}

void MonkeyTest::TearDown() {
    // A drag or popup left open by the last step is ended before the base fixture tears the
    // control down.
    if (TDragManager::Instance().Dragging()) TDragManager::Instance().EndDrag(false);
    if (TPopupMenu* menu = ShownPopupMenu()) menu->CloseUp();
    Application->OnException = nullptr;
    RunningSession = nullptr;
    DatasourceWindowTest::TearDown();
}

void MonkeyTest::RecordReportedException(const char* Message) {
    try {
        // This rethrows the exception being handled, which is valid only inside a handler; the
        // sink checks for one before calling.
        throw;
    } catch (const std::exception& error) {
        if (!IsMessageForTheUser(error)) Faults.push_back("reported " + Describe(error));
    } catch (...) {
        Faults.push_back(std::string("reported a non-standard exception: ") + Message);
    }
}

void MonkeyTest::RunSession(uint32_t SessionSeed, int StepCount) {
    Seed = SessionSeed;
    TraceSteps = std::getenv("VNQB_MONKEY_TRACE") != nullptr;
    Random.seed(SessionSeed);
    Steps.clear();
    for (int step = 0; step < StepCount; ++step) {
        // The step is counted before it runs, so a sanitizer death during step 5 reports 5.
        StepsBegun = static_cast<size_t>(step) + 1;
        Faults.clear();
        Reports.clear();
        // PlayDialog records this again when a dialog opens, because a pending cell edit is
        // committed when the dialog takes the focus.
        SQLBefore = Builder->GetSQL();
        StepMustKeepSQL = false;
        try {
            RandomStep();
        } catch (const std::exception& error) {
            Faults.push_back("escaped " + Describe(error));
        }
        // The check runs before the trace, so the traced SQL is the state after the check's
        // cleanup and message processing.
        const std::string broken = BrokenInvariant();
        if (TraceSteps)
            std::fprintf(stderr, "step %d: %s\n  SQL: %s\n", step + 1, Steps.empty() ? "" : Steps.back().c_str(),
                         Builder->GetSQL().c_str());
        if (broken.empty()) continue;
        std::string log;
        for (size_t i = 0; i < Steps.size(); ++i) log += "  " + std::to_string(i + 1) + ". " + Steps[i] + "\n";
        // VNQB_MONKEY_STEPS is step + 1, so for a failure in step 230 a rerun with 230 steps stops
        // right at the failing step.
        ADD_FAILURE() << broken << "\nseed " << Seed << " (VNQB_MONKEY_SEED=" << Seed
                      << " VNQB_MONKEY_STEPS=" << step + 1 << "), after step " << step + 1 << " of:\n"
                      << log;
        return;
    }
}

std::string MonkeyTest::BrokenInvariant() {
    // Whatever the step left open ends as a user's click elsewhere ends it.
    if (TDragManager::Instance().Dragging()) TDragManager::Instance().EndDrag(false);
    if (TPopupMenu* menu = ShownPopupMenu()) menu->CloseUp();
    // Queued messages are processed so that painting and deferred handlers run, and their reported
    // exceptions reach Faults before Faults is checked.
    Application->ProcessMessages();
    if (!Faults.empty()) {
        std::string text = "an exception that is no message for the user:";
        for (const std::string& fault : Faults) text += "\n  " + fault;
        return text;
    }
    const std::string sql = Builder->GetSQL();
    // This check applies only when PlayDialog cancelled a properties dialog during the step.
    if (StepMustKeepSQL && sql != SQLBefore) return "the step changed the SQL from\n  " + SQLBefore + "\nto\n  " + sql;
    // Empty SQL, which RandomStatement can assign, skips the reload check.
    if (!sql.empty()) {
        std::string again;
        try {
            // The SQL is loaded into Reloaded rather than Builder, so the check leaves the control
            // under test unchanged.
            LoadMainQuery(Reloaded, ParseStatementForLoading(Reloaded, sql));
            again = Reloaded->GetSQL();
        } catch (const std::exception& error) {
            return "the SQL cannot be loaded again (" + Describe(error) + "):\n  " + sql;
        }
        if (WithoutBlanks(again) != WithoutBlanks(sql))
            return "loaded again, the SQL changes from\n  " + sql + "\nto\n  " + again;
    }
    const QImage picture = GrabControl(Builder);
    // A null grab, or one whose size differs from the control's, counts as not painting.
    if (picture.isNull() || picture.width() != Builder->Width() || picture.height() != Builder->Height())
        return "the control does not paint";
    return {};
}

// ---- where things are ----------------------------------------------------------

TvnSubQuery* MonkeyTest::CurrentQuery() const { return Builder->CurrentSubQuery; }

TvnUnionSubQuery* MonkeyTest::CurrentMember() const {
    return CurrentQuery() ? CurrentQuery()->ActiveUnionSubQuery : nullptr;
}

std::vector<TvnQueryBuilderDataSourceControl*> MonkeyTest::Windows() const {
    std::vector<TvnQueryBuilderDataSourceControl*> windows;
    TvnUnionSubQuery* member = CurrentMember();
    // This yields no windows when there is no member or when the work area is not of the
    // designer's type.
    auto* area = member ? dynamic_cast<TvnQueryBuilderWorkArea*>(member->GetWorkArea()) : nullptr;
    if (!area) return windows;
    for (int i = 0; i < area->ControlCount(); ++i)
        if (auto* window = dynamic_cast<TvnQueryBuilderDataSourceControl*>(area->Controls(i)))
            if (window->Visible()) windows.push_back(window);
    return windows;
}

TvnQueryBuilderDataSourceControl* MonkeyTest::RandomWindow() {
    const auto windows = Windows();
    // The empty case is handled first, because Below needs an N of at least 1.
    return windows.empty() ? nullptr : windows[static_cast<size_t>(Below(static_cast<int>(windows.size())))];
}

TvnQueryBuilderSelectListControl* MonkeyTest::Grid() const {
    TvnUnionSubQuery* member = CurrentMember();
    if (!member || !member->SelectList) return nullptr;
    return dynamic_cast<TvnQueryBuilderSelectListControl*>(member->SelectList->GetSelectListControl());
}

TvnUnionNavBar* MonkeyTest::NavBar() const {
    auto* page = CurrentQuery() ? dynamic_cast<TvnQueryTabSheet*>(CurrentQuery()->GetQueryPage()) : nullptr;
    return page ? page->NavBar : nullptr;
}

std::vector<TvnLink*> MonkeyTest::Links() const {
    std::vector<TvnLink*> links;
    TvnUnionSubQuery* member = CurrentMember();
    if (!member || !member->FromClause) return links;
    std::vector<TvnDatasourceBase*> datasources;
    member->FromClause->GetItemsByType(datasources, TvnDatasourceBase::StaticClass(), true);
    for (TvnDatasourceBase* datasource : datasources)
        for (int i = 0; i < datasource->GetJoinsCount(); ++i) links.push_back(datasource->GetJoins(i));
    return links;
}
