// Tables and columns with hostile names, added through the add-object dialog and the select
// list: the windows show them, the generated SQL quotes every name so that it runs on the
// database and returns what a hand-written query returns, and no name ever executes.
#include <gtest/gtest.h>

#include <set>

#include "model/Datasource.h"
#include "model/Link.h"
#include "model/SelectList.h"
#include "tests/dialogs/AddObjectDialogUser.h"
#include "tests/hostile/HostileFixture.h"

namespace {

using HostileNames = HostileDesignerTest;

TEST_P(HostileNames, EveryTableShowsItsColumnsAndItsGeneratedSQLReadsItsRows) {
    for (const HostileTable& table : HostileTables(GetBackend())) {
        SCOPED_TRACE(table.Name);
        Assign("");
        AddTableThroughDialog(table.Name);
        const auto windows = Windows();
        ASSERT_EQ(windows.size(), 1u);
        TvnQueryBuilderDataSourceControl* window = windows[0];
        // The window is captioned with the name as the query writes it: in quotes unless
        // it is a plain identifier.
        EXPECT_TRUE(window->Caption() == Quoted(table.Name) || window->Caption() == table.Name) << window->Caption();
        if (std::string(GetParam()) == "sqlite_odbc" && table.Name == "dot.ted") {
            // The SQLite ODBC driver reports only what follows the last dot of a column
            // name, so through it the column c.d cannot be described.
            EXPECT_EQ(Rows(window->FieldsList), (std::vector<std::string>{"*", "id", "d"}));
            continue;
        }
        std::vector<std::string> expectedRows = {"*", "id"};
        expectedRows.insert(expectedRows.end(), table.Columns.begin(), table.Columns.end());
        EXPECT_EQ(Rows(window->FieldsList), expectedRows);

        std::string handWritten = "SELECT id";
        Shown()->SelectList->AddField(window->Datasource, "id");
        for (const std::string& column : table.Columns) {
            Shown()->SelectList->AddField(window->Datasource, column);
            handWritten += ", " + Quoted(column);
        }
        handWritten += " FROM " + Quoted(table.Name);
        std::vector<std::string> checked = {"id"};
        checked.insert(checked.end(), table.Columns.begin(), table.Columns.end());
        EXPECT_EQ(CheckedRows(window->FieldsList), checked);

        const std::string generated = Builder->GetSQL();
        EXPECT_EQ(Runner->SortedRows(generated), Runner->SortedRows(handWritten)) << generated;
        EXPECT_EQ(Runner->SortedRows(generated).size(), 2u) << generated;

        // The text reads back as the same query: nothing reloads, nothing is reported,
        // the same rows are checked.
        Assign(generated);
        EXPECT_EQ(Builder->GetSQL(), generated);
        ASSERT_EQ(Windows().size(), 1u);
        EXPECT_EQ(CheckedRows(Windows()[0]->FieldsList), checked);
        EXPECT_TRUE(Reports.empty()) << Reports.front();
        Reports.clear();
    }
    EXPECT_TRUE(Errors.empty()) << Errors.front();
}

// A foreign key between two hostile names becomes a link (the BDE-style provider knows no
// keys, so there the link is drawn by the application), and the join runs.
TEST_P(HostileNames, ALinkBetweenHostileNamesJoinsOnThem) {
    const HostileTable kid = HostileTables(GetBackend()).back();
    ASSERT_EQ(kid.References, "select");
    const std::string parentColumn = kid.Columns.back();
    ShowAddObjectDialog(Builder, [&](TvnAddObjectForm& form) {
        for (const std::string& name : {kid.References, kid.Name}) {
            FocusEntry(form.lTables, name);
            form.bAdd->Click();
        }
    });
    auto windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    TvnDatasource* parent = windows[0]->Datasource;
    TvnDatasource* child = windows[1]->Datasource;
    if (std::string(GetParam()) == "sqlite") {
        EXPECT_EQ(child->GetJoinsCount(), 0);
        Shown()->AddLink(parent, "id", child, parentColumn);
    }
    ASSERT_EQ(child->GetJoinsCount(), 1);
    Shown()->SelectList->AddField(parent, "from");
    Shown()->SelectList->AddField(child, parentColumn);
    const std::string generated = Builder->GetSQL();
    const std::string handWritten = "SELECT p.\"from\", k." + Quoted(parentColumn) + " FROM \"select\" p JOIN " +
                                    Quoted(kid.Name) + " k ON k." + Quoted(parentColumn) + " = p.id";
    EXPECT_EQ(Runner->SortedRows(generated), Runner->SortedRows(handWritten)) << generated;
    EXPECT_EQ(Runner->SortedRows(generated).size(), 2u) << generated;

    // Read back, the link joins the same rows of the two windows.
    Assign(generated);
    EXPECT_EQ(Builder->GetSQL(), generated);
    windows = Windows();
    ASSERT_EQ(windows.size(), 2u);
    ASSERT_EQ(windows[1]->Datasource->GetJoinsCount(), 1);
    const TvnLink* link = windows[1]->Datasource->GetJoins(0);
    EXPECT_EQ(std::set<std::string>({link->LeftField, link->RightField}), std::set<std::string>({"id", parentColumn}));
    EXPECT_TRUE(Reports.empty()) << Reports.front();
}

VNQB_INSTANTIATE_FOR_BACKENDS(HostileNames);

}  // namespace
