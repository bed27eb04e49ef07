/*
 * Gives each test an ADO-style connection and a metadata provider bound to it. The connection goes
 * either to a SQLite sample file, built once per suite and shared by all tests, or to the
 * PostgreSQL test cluster. The test parameter picks which one. The provider is installed in the
 * builder that QueryModelTest sets up.
 */
#include "DatabaseModelFixture.h"

#include <algorithm>

#include "metadata/ADOMetadataProvider.h"
#include "tests/db/PostgresCluster.h"
#include "tests/db/SqliteTestFile.h"

void DatabaseModelTest::SetUpTestSuite() { File = new SqliteTestFile(SqliteTestFile::SampleScripts()); }

void DatabaseModelTest::TearDownTestSuite() {
    delete File;
    File = nullptr;
}

void DatabaseModelTest::SetUp() {
    QueryModelTest::SetUp();
    std::string connection;
    if (std::string(GetParam()) == "sqlite") {
        connection = File->OdbcConnectionString();
    } else {
        std::string reason;
        auto found = PostgresConnectionString(reason);
        // GTEST_SKIP returns from SetUp, so a skipped test never creates a connection or a
        // provider.
        if (!found) GTEST_SKIP() << "PostgreSQL not available: " << reason;
        connection = *found;
    }
    Connection.reset(TADOConnection::Create(nullptr));
    Connection->SetConnectionString(connection);
    auto* provider = TvnADOMetadataProvider::Create(Builder);
    provider->SetConnection(Connection.get());
    Builder->SetMetadataProvider(provider);
}

void DatabaseModelTest::TearDown() {
    QueryModelTest::TearDown();  // the control (and its provider) go before the connection
    Connection.reset();
}

// When SQL has no " FROM", find returns npos and min clamps it to the size, so the result is empty
// and substr does not throw; "SELECT * FROM a" gives " FROM a".
std::string FromPart(const std::string& SQL) { return SQL.substr(std::min(SQL.find(" FROM"), SQL.size())); }
