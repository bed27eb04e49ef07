#pragma once
// A main control whose metadata provider reads the sample database, once in
// SQLite and once in PostgreSQL (when the test cluster runs; skipped
// otherwise), both through ODBC and the ADO-style provider. The parameter
// names the database: "sqlite" or "postgres".
#include <gtest/gtest.h>

#include <string>

#include "QueryModelFixture.h"
#include "platform/db/ADODB.h"
#include "tests/db/Owned.h"

class SqliteTestFile;

class DatabaseModelTest : public QueryModelTest, public ::testing::WithParamInterface<const char*> {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    static inline SqliteTestFile* File = nullptr;
    Owned<TADOConnection> Connection;
};

// The text from the FROM clause on.
std::string FromPart(const std::string& SQL);
