// The metadata providers never write to the database: a full session of use (the dialog
// listing and adding every hostile table with its keys, checking fields, assigning SQL with
// a derived table, reading the generated SQL back) leaves a SQLite file byte for byte as
// it was, and a PostgreSQL database with the same catalogue and data; on PostgreSQL the
// session also runs in a session where every transaction is read-only.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "metadata/SourceMetadataProvider.h"
#include "model/SelectList.h"
#include "platform/db/DBErrors.h"
#include "tests/dialogs/AddObjectDialogUser.h"
#include "tests/hostile/HostileFixture.h"

namespace {

std::string FileBytes(const std::filesystem::path& Path) {
    std::ifstream in(Path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

class ReadOnlySession : public HostileDesignerTest {
protected:
    void UseProvider(bool Odbc, const std::string& Source) {
        Builder->SetMetadataProvider(OpenMetadataProvider(Form, Odbc, Source));
    }

    void RunFullSession() {
        const std::vector<HostileTable> tables = HostileTables(GetBackend());
        ShowAddObjectDialog(Builder, [&](TvnAddObjectForm& form) {
            for (const HostileTable& table : tables) {
                FocusEntry(form.lTables, table.Name);
                form.bAdd->Click();
            }
        });
        const auto windows = Windows();
        ASSERT_EQ(windows.size(), tables.size());
        for (std::size_t i = 0; i < tables.size(); ++i)
            Shown()->SelectList->AddField(windows[i]->Datasource, tables[i].Columns.front());
        const std::string generated = Builder->GetSQL();
        Assign("SELECT q.id FROM (SELECT id FROM \"select\") q");
        Assign(generated);
        EXPECT_EQ(Builder->GetSQL(), generated);
        EXPECT_TRUE(Reports.empty()) << Reports.front();
        EXPECT_TRUE(Errors.empty()) << Errors.front();
        Builder->SetMetadataProvider(nullptr);
    }
};

using ReadOnlySqlite = ReadOnlySession;

TEST_P(ReadOnlySqlite, LeavesTheFileAsItWas) {
    const std::filesystem::path folder = std::filesystem::path(SqlitePath).parent_path() /
                                         ("readonly-" + std::string(GetParam()) + "-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "hostile.db";
    std::filesystem::copy_file(SqlitePath, file, std::filesystem::copy_options::overwrite_existing);
    const std::string before = FileBytes(file);
    const auto modified = std::filesystem::last_write_time(file);
    const bool odbc = std::string(GetParam()) == "sqlite_odbc";
    UseProvider(odbc, odbc ? SqliteOdbcConnection(file.string()) : file.string());
    RunFullSession();
    for (int i = Form->ComponentCount() - 1; i >= 0; --i)
        if (TComponent* component = Form->Components(i); component != Builder && component != (TComponent*)Provider)
            component->Free();
    EXPECT_EQ(FileBytes(file), before);
    EXPECT_EQ(std::filesystem::last_write_time(file), modified);
    // No journal was ever left behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);
    std::filesystem::remove_all(folder);
}

INSTANTIATE_TEST_SUITE_P(Providers, ReadOnlySqlite, ::testing::Values("sqlite", "sqlite_odbc"),
                         [](const auto& info) { return std::string(info.param); });

// The catalogue of the user's objects (names, kinds, columns and types), the functions and
// schemas, and the rows of every hostile table and of the canary.
std::vector<std::string> PostgresSnapshot(OdbcRunner& Runner) {
    std::vector<std::string> snapshot = Runner.Rows(
            "SELECT c.relname, c.relkind, string_agg(a.attname || ' ' || format_type(a.atttypid, a.atttypmod), "
            "', ' ORDER BY a.attnum) FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace "
            "LEFT JOIN pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped "
            "WHERE n.nspname NOT IN ('pg_catalog', 'information_schema', 'pg_toast') "
            "GROUP BY c.relname, c.relkind ORDER BY 1, 2");
    for (const char* catalogue : {"SELECT count(*) FROM pg_proc", "SELECT nspname FROM pg_namespace ORDER BY 1",
                                  "SELECT rolname FROM pg_roles ORDER BY 1"})
        for (const std::string& row : Runner.Rows(catalogue)) snapshot.push_back(row);
    for (const HostileTable& table : HostileTables(Backend::Postgres))
        for (const std::string& row : Runner.Rows("SELECT * FROM " + Quoted(table.Name) + " ORDER BY id"))
            snapshot.push_back(row);
    for (const std::string& row : Runner.Rows(std::string("SELECT * FROM ") + CanaryTable)) snapshot.push_back(row);
    return snapshot;
}

using ReadOnlyPostgres = ReadOnlySession;

TEST_P(ReadOnlyPostgres, LeavesTheCatalogueAndTheDataAsTheyWereAndNeedsNoWrites) {
    const std::vector<std::string> before = PostgresSnapshot(*Runner);
    ASSERT_GT(before.size(), HostileTables(Backend::Postgres).size());
    // A session in which the server refuses every write.
    const std::string readOnly = ConnectionString + ";ConnSettings={SET default_transaction_read_only = on}";
    try {
        OdbcRunner(readOnly).Execute("CREATE TABLE written (i INTEGER)");
        ADD_FAILURE() << "the read-only session wrote";
    } catch (const EODBCError& e) {
        EXPECT_NE(e.Message().find("read-only"), std::string::npos) << e.Message();
    }
    const bool readOnlySession = std::string(GetParam()) == "postgres_read_only";
    UseProvider(true, readOnlySession ? readOnly : ConnectionString);
    RunFullSession();
    EXPECT_EQ(PostgresSnapshot(*Runner), before);
}

INSTANTIATE_TEST_SUITE_P(Sessions, ReadOnlyPostgres, ::testing::Values("postgres", "postgres_read_only"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
