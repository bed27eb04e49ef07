// Faults of the database during a session: the SQLite file removed or locked by another
// connection, the PostgreSQL server stopped. Every call the user can make then reports a
// clear error (through OnSQLError, or at the event boundary through the application's
// error sink), the query and its windows stay as they were, and once the database is back
// the next call works.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

#include "metadata/SourceMetadataProvider.h"
#include "model/Datasource.h"
#include "model/SelectList.h"
#include "platform/ui/Application.h"
#include "tests/dialogs/AddObjectDialogUser.h"
#include "tests/hostile/HostileFixture.h"

namespace {

// What the user sees: the query's text and the captions of its windows.
struct Picture {
    std::string SQL;
    std::vector<std::string> Captions;
    bool operator==(const Picture&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Picture& picture) {
    out << picture.SQL << " [";
    for (const std::string& caption : picture.Captions) out << caption << ";";
    return out << "]";
}

class DatabaseFaults : public DesignerTest {
protected:
    void SetUp() override {
        DesignerTest::SetUp();
        RegisterAddObjectForm();
    }
    void TearDown() override {
        Application->SetModalHook(nullptr);
        DesignerTest::TearDown();
    }

    void UseProvider(bool Odbc, const std::string& Source) {
        Builder->SetMetadataProvider(OpenMetadataProvider(Form, Odbc, Source));
    }

    Picture Take() const {
        Picture picture{Builder->GetSQL(), {}};
        for (TvnQueryBuilderDataSourceControl* window : DatasourceWindows(Shown()->GetWorkArea()))
            picture.Captions.push_back(window->Caption());
        return picture;
    }

    // A session before the fault: one table with a checked column.
    void StartSession() {
        Assign("SELECT \"with space\".\"two words\" FROM \"with space\"");
        ASSERT_TRUE(Reports.empty()) << Reports.front();
        ASSERT_EQ(Take().Captions.size(), 1u);
    }

    // Every call the user can make, as the user interface makes it. A call that fails
    // reports one error and leaves the picture as it was; with MustFail every call fails.
    // Returns how many failed.
    int RunEveryCall(bool MustFail) {
        const std::string sessionSQL = Take().SQL;
        struct Call {
            const char* Name;
            std::function<void()> Run;
        };
        const Call calls[] = {
                {"opening the add-object dialog",
                 [&] {
                     Application->SetModalHook([MustFail](TCustomForm& form) {
                         if (MustFail) ADD_FAILURE() << "the dialog was shown";
                         form.Close();
                     });
                     CallGuarded(Builder, [&] { Builder->ShowAddObjectForm(); });
                     Application->SetModalHook(nullptr);
                 }},
                {"adding a table", [&] { CallGuarded(Builder, [&] { Shown()->AddObject("\"select\"", ""); }); }},
                {"assigning SQL", [&] { Assign("SELECT * FROM \"select\""); }},
                {"refreshing the metadata by assigning the same SQL", [&] { Assign(sessionSQL); }},
        };
        int failed = 0;
        for (const Call& call : calls) {
            SCOPED_TRACE(call.Name);
            const Picture before = Take();
            const std::size_t reported = Errors.size() + Reports.size();
            call.Run();
            const std::size_t reports = Errors.size() + Reports.size() - reported;
            EXPECT_LE(reports, 1u) << "one error per call";
            if (reports == 0) {
                EXPECT_FALSE(MustFail) << "no error was reported";
                continue;
            }
            ++failed;
            EXPECT_EQ(Take(), before);
        }
        for (const std::string& message : Errors) EXPECT_FALSE(message.empty());
        return failed;
    }

    // Once the database is back, the next calls work.
    void ExpectCallsWorkAgain() {
        const std::size_t reported = Errors.size() + Reports.size();
        Assign("SELECT \"from\" FROM \"select\"");
        EXPECT_EQ(Take().Captions, std::vector<std::string>{"\"select\""});
        ShowAddObjectDialog(Builder, [&](TvnAddObjectForm& form) {
            FocusEntry(form.lTables, "with space");
            form.bAdd->Click();
        });
        EXPECT_EQ(Take().Captions, (std::vector<std::string>{"\"select\"", "\"with space\""}));
        EXPECT_EQ(Errors.size() + Reports.size(), reported);
    }
};

// A private copy of the hostile SQLite file, which the test may remove and lock.
class SqliteFaults : public DatabaseFaults, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        DatabaseFaults::SetUp();
        std::string pattern = (std::filesystem::temp_directory_path() / "vnqb-faults-XXXXXX").string();
        ASSERT_TRUE(mkdtemp(pattern.data()));
        Folder = pattern;
        Path = (Folder / "hostile.db").string();
        std::filesystem::copy_file(SharedSqliteFile(SchemaKind::Hostile), Path);
        const bool odbc = std::string(GetParam()) == "sqlite_odbc";
        // The driver waits 100 s for a lock by default; an application that wants errors
        // sooner says so in its connection string.
        UseProvider(odbc, odbc ? SqliteOdbcConnection(Path) + ";Timeout=100" : Path);
    }
    void TearDown() override {
        DatabaseFaults::TearDown();
        std::error_code ignored;
        std::filesystem::remove_all(Folder, ignored);
    }

    std::filesystem::path Folder;
    std::string Path;
};

TEST_P(SqliteFaults, AFileLockedByAnotherConnectionGivesErrorsUntilItIsReleased) {
    StartSession();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(Path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    // What the connection already knows (the columns of a table it has described) SQLite
    // may still answer; whatever needs the file reports the lock.
    EXPECT_GE(RunEveryCall(false), 1);
    for (const std::string& message : Errors) EXPECT_NE(message.find("locked"), std::string::npos) << message;
    ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(other);
    ExpectCallsWorkAgain();
}

TEST_P(SqliteFaults, ARemovedFileGivesErrorsUntilItIsBack) {
    StartSession();
    const std::filesystem::path saved = Folder / "saved.db";
    std::filesystem::rename(Path, saved);
    // The BDE-style database notices that its file is gone. The SQLite ODBC driver goes on
    // reading the removed file through the handle it holds, so there calls may still be
    // answered; none may break the query.
    RunEveryCall(std::string(GetParam()) == "sqlite");
    std::filesystem::rename(saved, Path);
    ExpectCallsWorkAgain();
}

// A cluster of the test's own, beside the shared one, which it may stop while other
// tests use that. Made once per build tree; started with the hostile schema.
class PrivateCluster {
public:
    PrivateCluster() : FFolder(VNQB_FAULTS_PG_DIR) {}
    ~PrivateCluster() { Stop(); }
    PrivateCluster(const PrivateCluster&) = delete;
    PrivateCluster& operator=(const PrivateCluster&) = delete;

    // Starts the server (again) on a fresh copy of the hostile database; false with Reason
    // when the machine has no server to start.
    bool Start(std::string& Reason) {
        std::filesystem::create_directories(FFolder);
        const std::filesystem::path schema = FFolder / "hostile.sql";
        std::ofstream(schema) << HostileSchemaScript(Backend::Postgres);
        Run("start " + FFolder.string() + " " + std::to_string(VNQB_FAULTS_PG_PORT) + " " + schema.string());
        if (std::filesystem::exists(FFolder / "unavailable")) {
            std::getline(std::ifstream(FFolder / "unavailable"), Reason);
            return false;
        }
        std::getline(std::ifstream(FFolder / "connection"), FConnection);
        return !FConnection.empty();
    }
    void Stop() { Run("stop " + FFolder.string()); }
    const std::string& Connection() const { return FConnection; }

private:
    void Run(const std::string& Arguments) {
        const std::string command = std::string(VNQB_PG_CLUSTER_SCRIPT) + " " + Arguments + " >>" +
                                    (FFolder / "script.log").string() + " 2>&1";
        ASSERT_EQ(std::system(command.c_str()), 0) << command;
    }

    std::filesystem::path FFolder;
    std::string FConnection;
};

TEST_F(DatabaseFaults, AStoppedServerGivesErrorsAndTheCallAfterItsReturnWorks) {
    PrivateCluster cluster;
    std::string reason;
    if (!cluster.Start(reason)) GTEST_SKIP() << "PostgreSQL not available: " << reason;
    UseProvider(true, cluster.Connection());
    StartSession();
    cluster.Stop();
    RunEveryCall(true);
    ASSERT_TRUE(cluster.Start(reason)) << reason;
    ExpectCallsWorkAgain();
}

INSTANTIATE_TEST_SUITE_P(Providers, SqliteFaults, ::testing::Values("sqlite", "sqlite_odbc"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
