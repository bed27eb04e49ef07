/*
 * Sets up the designer over a shared hostile database for each back-end parameter and, after each
 * fully set-up test, checks that the canary table still holds its one row. It also provides free
 * helpers that collect the datasource windows of a work area and the rows, or only the checked
 * rows, of a field list.
 */
#include "tests/hostile/HostileFixture.h"

#include "designer/WorkArea.h"
#include "dialogs/AddObjectForm.h"
#include "metadata/SourceMetadataProvider.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckLst.h"
#include "tests/dialogs/AddObjectDialogUser.h"

void HostileDesignerTest::SetUp() {
    DesignerTest::SetUp();
    RegisterAddObjectForm();
    const std::string kind = GetParam();
    if (GetBackend() == Backend::Postgres) {
        std::string reason;
        const auto found = SharedPostgresDatabase(Kind(), reason);
        // A PostgreSQL run stops here without Runner, so TearDown skips the canary check.
        if (!found) GTEST_SKIP() << "PostgreSQL not available: " << reason;
        ConnectionString = *found;
    } else {
        SqlitePath = SharedSqliteFile(Kind());
        // SQLite keeps both forms: the file path for the "sqlite" provider and an ODBC string for
        // Runner and "sqlite_odbc".
        ConnectionString = SqliteOdbcConnection(SqlitePath);
    }
    // Only the parameter "sqlite" opens the file-based provider; every other parameter goes
    // through ODBC with the connection string.
    const bool odbc = kind != "sqlite";
    Metadata = OpenMetadataProvider(Form, odbc, odbc ? ConnectionString : SqlitePath);
    Builder->SetMetadataProvider(Metadata);
    Runner = std::make_unique<OdbcRunner>(ConnectionString);
}

void HostileDesignerTest::TearDown() {
    // Runner is null when SetUp skipped or stopped before creating it; then there is no connection
    // to check the canary with.
    if (Runner) {
        EXPECT_EQ(Runner->Rows(std::string("SELECT n FROM ") + CanaryTable),
                  std::vector<std::string>{std::to_string(CanaryValue)})
                << "the canary is gone";
        Runner.reset();
    }
    // Clears any modal hook a dialog helper left installed, before the base TearDown runs.
    Application->SetModalHook(nullptr);
    DesignerTest::TearDown();
}

Backend HostileDesignerTest::GetBackend() const {
    return std::string(GetParam()).starts_with("postgres") ? Backend::Postgres : Backend::Sqlite;
}

void HostileDesignerTest::AddTableThroughDialog(const std::string& Name) {
    ShowAddObjectDialog(Builder, [&](TvnAddObjectForm& form) {
        FocusEntry(form.lTables, Name);
        form.bAdd->Click();
    });
}

std::vector<TvnQueryBuilderDataSourceControl*> HostileDesignerTest::Windows() const {
    return DatasourceWindows(ShownWorkArea());
}

std::vector<TvnQueryBuilderDataSourceControl*> DatasourceWindows(TWinControl* WorkArea) {
    std::vector<TvnQueryBuilderDataSourceControl*> windows;
    // Keeps only the children that are datasource windows, in the work area's control order.
    for (int i = 0; i < WorkArea->ControlCount(); ++i)
        if (auto* window = dynamic_cast<TvnQueryBuilderDataSourceControl*>(WorkArea->Controls(i)))
            windows.push_back(window);
    return windows;
}

std::vector<std::string> Rows(TCheckListBox* List) {
    std::vector<std::string> rows;
    for (int i = 0; i < List->Count(); ++i) rows.push_back(List->Items()->Get(i));
    return rows;
}

std::vector<std::string> CheckedRows(TCheckListBox* List) {
    std::vector<std::string> rows;
    for (int i = 0; i < List->Count(); ++i)
        if (List->Checked(i)) rows.push_back(List->Items()->Get(i));
    return rows;
}
