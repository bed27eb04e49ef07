#pragma once
// The designer with its window over one of the shared hostile or large databases, once per
// back end: "sqlite" (the BDE-style provider on the file), "sqlite-odbc" and "postgres" (the
// ADO-style provider through ODBC; skipped when the test cluster does not run). A test's
// own ODBC connection runs hand-written SQL and the SQL the control generates; after every
// test the canary table must still hold its row.
#include <memory>
#include <string>
#include <vector>

#include "designer/DataSourceControl.h"
#include "designer/DatasourceFieldsList.h"
#include "model/UnionSubQuery.h"
#include "tests/designer/DesignerFixture.h"
#include "tests/hostile/OdbcRunner.h"
#include "tests/hostile/SharedDatabases.h"

class TvnBaseMetadataProvider;

class HostileDesignerTest : public DesignerTest, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override;
    void TearDown() override;

    // The schema the test needs.
    virtual SchemaKind Kind() const { return SchemaKind::Hostile; }
    // PostgreSQL for the parameters that start with "postgres", SQLite otherwise.
    Backend GetBackend() const;

    // Opens the add-object dialog, adds the table Name from its list and closes it.
    void AddTableThroughDialog(const std::string& Name);
    // The datasource windows of the shown member, in creation order.
    std::vector<TvnQueryBuilderDataSourceControl*> Windows() const;

    // Where the database is: the SQLite file (empty for PostgreSQL) and the ODBC
    // connection string.
    std::string SqlitePath;
    std::string ConnectionString;
    TvnBaseMetadataProvider* Metadata = nullptr;
    std::unique_ptr<OdbcRunner> Runner;
};

// The datasource windows on a work area, in creation order.
std::vector<TvnQueryBuilderDataSourceControl*> DatasourceWindows(TWinControl* WorkArea);

// The rows of a field list, and the checked ones.
std::vector<std::string> Rows(TCheckListBox* List);
std::vector<std::string> CheckedRows(TCheckListBox* List);

// The three back ends as test parameters.
#define VNQB_INSTANTIATE_FOR_BACKENDS(Suite)                                                           \
    INSTANTIATE_TEST_SUITE_P(Databases, Suite, ::testing::Values("sqlite", "sqlite_odbc", "postgres"), \
                             [](const auto& info) { return std::string(info.param); })
