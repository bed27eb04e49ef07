// The BDE-style classes over SQLite files: the database component, the session, the
// table-list cursor and query descriptions.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/db/DBTables.h"
#include "tests/db/Owned.h"
#include "tests/db/SampleDatabaseTest.h"

namespace {

// Each test starts with Database named after the sample file from SampleDatabaseTest but not yet
// open; TableList and Describe are the two ways the tests read that file.
class BDESqliteTest : public SampleDatabaseTest {
protected:
    void SetUp() override { Database->SetDatabaseName(File->Path()); }

    // Opens Database first, because a cursor on a closed database throws EDatabaseError. It then
    // reads records until GetNextRecord returns false, keeping each record's name and whether it
    // is a view.
    std::vector<std::pair<std::string, bool>> TableList(bool system) {
        Database->Open();
        TTableListCursor cursor(Database.get(), system);
        std::vector<std::pair<std::string, bool>> list;
        // One record is refilled on every pass, and only its Name and View are copied out.
        TTableListRecord record;
        while (cursor.GetNextRecord(record)) list.emplace_back(record.Name, record.View);
        return list;
    }

    // Only FieldDefs()->Update() runs, so the column names come from the prepared statement
    // without fetching rows. The query finds its database by name through the session, and it
    // opens that database if it is closed. A bad statement throws from Update as EDatabaseError.
    std::vector<std::string> Describe(const std::string& sql) {
        // The query has no owner, so Owned holds it for the duration of Describe.
        Owned<TQuery> query(TQuery::Create(nullptr));
        query->SetDatabaseName(Database->DatabaseName());
        query->SQL()->SetText(sql);
        query->FieldDefs()->Update();
        std::vector<std::string> names;
        for (int i = 0; i < query->FieldDefs()->Count(); ++i) names.push_back(query->FieldDefs()->Items(i)->Name);
        return names;
    }

    // Created without an owner. Once SetUp names it, the session can find it under that name,
    // which the session test checks.
    Owned<TDatabase> Database{TDatabase::Create(nullptr)};
};

TEST_F(BDESqliteTest, TableListInCreationOrderWithSystemTablesOnlyWhenAsked) {
    // Tables are listed in creation order. order_totals is the only view, and the two non-ASCII
    // names come back as they were created.
    const std::vector<std::pair<std::string, bool>> user = {
            {"categories", false},        {"suppliers", false}, {"products", false},    {"customers", false},
            {"employees", false},         {"orders", false},    {"order_items", false}, {"order_totals", true},
            {"Lieferanten_Größe", false}, {"Ausgabe", false},   {"order2items", false},
    };
    EXPECT_EQ(TableList(false), user);
    // System tables follow the user tables. In this sample that is only sqlite_stat1.
    auto withSystem = user;
    withSystem.emplace_back("sqlite_stat1", false);
    EXPECT_EQ(TableList(true), withSystem);
}

TEST_F(BDESqliteTest, MissingOrBrokenFilesAreErrorsAndNeverCreated) {
    const std::string missing = File->Path() + ".missing";
    const std::string notADatabase = File->Path() + ".txt";
    // Writes a text file long enough to fill a database header, so the file is rejected for its
    // content and not for being too short.
    std::ofstream(notADatabase) << "this is not a database, just some text that is long enough to have a header\n";
    // Each bad path must raise EDBEngineError whose message names the path and whose code is
    // non-zero, and Database must stay disconnected.
    for (const std::string& path : {missing, notADatabase}) {
        SCOPED_TRACE(path);
        Database->SetDatabaseName(path);
        try {
            Database->Open();
            ADD_FAILURE() << "no error";
        } catch (const EDBEngineError& e) {
            EXPECT_NE(e.Message().find(path), std::string::npos) << e.Message();
            EXPECT_NE(e.ErrorCode(), 0);
        }
        EXPECT_FALSE(Database->Connected());
    }
    // Opening a missing file must not create it on disk.
    EXPECT_FALSE(std::filesystem::exists(missing));
    // An empty name fails with EDatabaseError, which need not be the engine subtype.
    Database->SetDatabaseName("");
    EXPECT_THROW(Database->Open(), EDatabaseError);
    // After the failed open the database is closed, so even the cursor's constructor throws.
    EXPECT_THROW(TTableListCursor(Database.get(), false), EDatabaseError) << "a closed database has no cursor";
}

TEST_F(BDESqliteTest, FilePathsWithNonAsciiLetters) {
    // A copy whose file name has non-ASCII letters, opened through the same TableList and Describe
    // paths.
    const std::string copy = File->Path() + "-Lagerbestände.db";
    std::filesystem::copy_file(File->Path(), copy);
    Database->SetDatabaseName(copy);
    EXPECT_EQ(TableList(false).size(), 11u);
    EXPECT_EQ(Describe("select * from categories"), (std::vector<std::string>{"category_id", "name", "description"}));
    // Closed before the copy is removed, so the file is no longer held open.
    Database->Close();
    std::filesystem::remove(copy);
}

TEST_F(BDESqliteTest, QueryFieldDefsDescribeWithoutRunning) {
    // The table alias o leaves the column names unchanged.
    EXPECT_EQ(Describe("select * from orders o"), (std::vector<std::string>{"order_id", "customer_id", "employee_id",
                                                                            "approved_by", "order_date", "ship_city"}));
    // A doubly parenthesised subquery gives its own column names, including the alias land.
    EXPECT_EQ(Describe("select * from ((select city, country as land from customers)) q"),
              (std::vector<std::string>{"city", "land"}));
    // A quoted non-ASCII table name, with a comment after the statement's last line, still
    // describes as one statement.
    EXPECT_EQ(Describe("select * from \"Lieferanten_Größe\"\n-- trailing comment\n"),
              (std::vector<std::string>{"Straße", "Größe"}));
    EXPECT_TRUE(Database->Connected()) << "the query opened the database, which stays open";
}

TEST_F(BDESqliteTest, QueryErrorsCarryTheEnginesMessage) {
    struct Case {
        const char* SQL;
        const char* MessagePart;
        bool EngineError;
    };
    // EngineError tells whether SQLite itself rejected the text (EDBEngineError) or the wrapper
    // raised a plain EDatabaseError. The wrapper does this for statements with no result columns
    // or with more than one statement.
    const Case cases[] = {
            {"select * from nosuch", "no such table: nosuch", true},
            {"select * form orders", "syntax error", true},
            {"-- only a comment", "no result columns", false},
            {"create table x (a integer)", "no result columns", false},
            {"select 1; select 2", "more than one statement", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SQL);
        try {
            Describe(c.SQL);
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& e) {
            EXPECT_NE(e.Message().find(c.MessagePart), std::string::npos) << e.Message();
            // The dynamic_cast tells the engine subtype apart from the plain EDatabaseError base.
            EXPECT_EQ(dynamic_cast<const EDBEngineError*>(&e) != nullptr, c.EngineError);
        }
    }
}

TEST_F(BDESqliteTest, QueriesFindTheirDatabaseThroughTheSession) {
    // SetUp named Database after File->Path(), so the session finds it by that name.
    EXPECT_EQ(Session().FindDatabase(File->Path()), Database.get());
    Owned<TQuery> query(TQuery::Create(nullptr));
    // No database has this name, so the session lookup inside Update fails.
    query->SetDatabaseName(File->Path() + ".unknown");
    query->SQL()->SetText("select 1");
    EXPECT_THROW(query->FieldDefs()->Update(), EDatabaseError);
    // Freeing the database takes it out of the session.
    Database.reset();
    EXPECT_EQ(Session().FindDatabase(File->Path()), nullptr) << "a freed database leaves the session";
}

}  // namespace
