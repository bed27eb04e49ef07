// A schema of 10,000 tables (2,000 on SQLite) and a table of 1,000 columns: the add-object
// dialog lists every table, and the designer shows and queries the wide table.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/SelectList.h"
#include "tests/dialogs/AddObjectDialogUser.h"
#include "tests/hostile/HostileFixture.h"

namespace {

// Kind() returns SchemaKind::Large, so BulkTableCount gives this fixture 2,000 bulk tables on
// SQLite and 10,000 on PostgreSQL.
class LargeSchema : public HostileDesignerTest {
protected:
    SchemaKind Kind() const override { return SchemaKind::Large; }
};

TEST_P(LargeSchema, TheAddObjectDialogListsEveryTableAndAddsFromBothEnds) {
    // The last bulk table is BulkTableName(count), so the test follows the table count of each
    // backend.
    const int count = BulkTableCount(Kind(), GetBackend());
    std::vector<std::string> tables;
    // The list is read before anything is added. Then the first and the last bulk table are each
    // focused and added, so both ends of the long list are reached.
    ShowAddObjectDialog(Builder, [&](TvnAddObjectForm& form) {
        for (int i = 0; i < form.lTables->Items().Count(); ++i)
            tables.push_back(form.lTables->Items().Item(i)->Caption());
        FocusEntry(form.lTables, BulkTableName(1));
        form.bAdd->Click();
        FocusEntry(form.lTables, BulkTableName(count));
        form.bAdd->Click();
    });
    // For example, on SQLite 2,000 bulk tables plus "wide" and the canary give 2,002 entries.
    EXPECT_EQ(tables.size(), std::size_t(count + 2));  // and the wide table and the canary
    for (const std::string& name : {BulkTableName(1), BulkTableName(count), std::string("wide")})
        EXPECT_NE(std::find(tables.begin(), tables.end(), name), tables.end()) << name;
    const auto windows = Windows();
    // Each Add click opens one window, so windows[1] belongs to the last bulk table. Its field
    // list starts with the "*" row.
    ASSERT_EQ(windows.size(), 2u);
    EXPECT_EQ(windows[1]->Caption(), BulkTableName(count));
    EXPECT_EQ(Rows(windows[1]->FieldsList), (std::vector<std::string>{"*", "id", "name"}));
}

TEST_P(LargeSchema, AWindowListsAThousandColumnsAndItsQueryRuns) {
    AddTableThroughDialog("wide");
    const auto windows = Windows();
    ASSERT_EQ(windows.size(), 1u);
    const std::vector<std::string> rows = Rows(windows[0]->FieldsList);
    // There is one row per column plus the leading "*" row, so 1,000 columns give 1,001 rows and
    // rows[1] is the first column.
    ASSERT_EQ(rows.size(), std::size_t(WideColumnCount + 1));
    EXPECT_EQ(rows[1], WideColumnName(1));
    EXPECT_EQ(rows.back(), WideColumnName(WideColumnCount));

    Shown()->SelectList->AddField(windows[0]->Datasource, WideColumnName(WideColumnCount));
    // The empty field name checks the "*" row. CheckedRows lists in row order, so "*" comes first
    // although it was checked second.
    Shown()->SelectList->AddField(windows[0]->Datasource, "");  // the "*" row
    EXPECT_EQ(CheckedRows(windows[0]->FieldsList), (std::vector<std::string>{"*", WideColumnName(WideColumnCount)}));
    const std::string generated = Builder->GetSQL();
    // "c1000" is WideColumnName(WideColumnCount) written by hand, so the generated SQL must return
    // the same rows as this query.
    EXPECT_EQ(Runner->Rows(generated), Runner->Rows("SELECT c1000, * FROM wide")) << generated;
}

VNQB_INSTANTIATE_FOR_BACKENDS(LargeSchema);

}  // namespace
