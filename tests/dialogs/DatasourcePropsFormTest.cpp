// The datasource properties dialog, reached through a datasource's EditProps
// with the user's part played through the modal-loop hook, over the sample
// database in SQLite and in PostgreSQL (when the test cluster runs).
#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <string>

#include "PropertiesDialogUser.h"
#include "ast/Names.h"
#include "ast/Statements.h"
#include "dialogs/DatasourcePropsForm.h"
#include "dialogs/PropertiesFormsRegistration.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "platform/ui/Grab.h"
#include "tests/model/DatabaseModelFixture.h"

namespace {

class DatasourcePropsFormTest : public DatabaseModelTest {
protected:
    void SetUp() override {
        DatabaseModelTest::SetUp();
        // Registration runs again for every test, after the database fixture has set up, so that
        // EditProps on a datasource below can open its properties dialog.
        RegisterPropertiesForms();
    }

    // Returns FROM item Item of the first union member as a datasource; dynamic_cast gives null
    // for an item of another kind, which the show test stops on with ASSERT_NE.
    TvnDatasource* DatasourceOf(int Item) const {
        return dynamic_cast<TvnDatasource*>(Member(0)->FromClause->GetItems(Item));
    }

    // User is called once for each pass of the dialog's modal loop, with the pass number counted
    // from 0; the returned run reports how many passes there were and the error messages shown.
    PropertiesDialogRun Edit(TvnDatasource* Datasource,
                             const std::function<void(TvnDatasourcePropsForm& Dialog, int Pass)>& User) {
        return EditPropsAs<TvnDatasourcePropsForm>(Datasource, User);
    }
    // Types Alias and presses OK.
    PropertiesDialogRun Rename(TvnDatasource* Datasource, const std::string& Alias) {
        return Edit(Datasource, [&](TvnDatasourcePropsForm& dialog, int pass) {
            // Only the first pass types and confirms; a later pass, which comes only if the OK is
            // refused, leaves the dialog as it is.
            if (pass > 0) return;
            dialog.eAlias->SetText(Alias);
            dialog.BitBtn1->Click();
        });
    }
};

// The sub-query case shows the object as the statement the model generates, so its column comes
// back qualified: customer_id becomes customers.customer_id.
TEST_P(DatasourcePropsFormTest, ShowsTheObjectAndItsAlias) {
    struct Case {
        const char* SQL;
        int Item;
        const char* Object;
        const char* Alias;
    };
    const Case cases[] = {
            {"SELECT * FROM orders o", 0, "orders", "o"},
            {"SELECT * FROM orders", 0, "orders", ""},
            {"SELECT * FROM orders AS \"Big Orders\"", 0, "orders", "\"Big Orders\""},
            {"SELECT * FROM orders o, (SELECT customer_id FROM customers) AS q", 1,
             "(SELECT customers.customer_id FROM customers)", "q"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.SQL);
        Load(c.SQL);
        TvnDatasource* datasource = DatasourceOf(c.Item);
        ASSERT_NE(datasource, nullptr);
        // Every check is made while the dialog is shown; focus starts in the alias edit, and the
        // client height is 115.
        const PropertiesDialogRun run = Edit(datasource, [&](TvnDatasourcePropsForm& dialog, int) {
            EXPECT_EQ(dialog.Caption(), "Datasource Properties");
            EXPECT_EQ(dialog.eObj->Text(), c.Object);
            EXPECT_EQ(dialog.eAlias->Text(), c.Alias);
            EXPECT_EQ(dialog.ActiveControl(), dialog.eAlias);
            EXPECT_EQ(dialog.ClientHeight(), 115);
        });
        // One pass means the dialog was shown a single time.
        EXPECT_EQ(run.Passes, 1);
    }
}

// The alias typed becomes the datasource's alias, in the dialect's quotes
// whenever it is no plain name, so that no alias can end its quotes early and
// the control's SQL reads back as the same statement.
TEST_P(DatasourcePropsFormTest, TheTypedAliasIsTakenAndQuotedWhereNeeded) {
    struct Case {
        const char* Name;
        const char* SQL;
        const char* Typed;
        const char* Expected;
    };
    // "clear" drops the alias, so the column falls back to the table name; in "an attempt to add
    // SQL" each typed quote is doubled, so the whole text stays one identifier; "already quoted"
    // keeps the typed quotes without doubling them again.
    const Case cases[] = {
            {"rename", "SELECT o.order_id FROM orders o", "ord", "SELECT ord.order_id FROM orders ord"},
            {"clear", "SELECT o.order_id FROM orders o", "", "SELECT orders.order_id FROM orders"},
            {"set", "SELECT orders.order_id FROM orders", "x", "SELECT x.order_id FROM orders x"},
            {"a quote inside", "SELECT o.order_id FROM orders o", "a\"b",
             "SELECT \"a\"\"b\".order_id FROM orders \"a\"\"b\""},
            {"a reserved word", "SELECT o.order_id FROM orders o", "select",
             "SELECT \"select\".order_id FROM orders \"select\""},
            {"a space", "SELECT o.order_id FROM orders o", "big orders",
             "SELECT \"big orders\".order_id FROM orders \"big orders\""},
            {"an attempt to add SQL", "SELECT o.order_id FROM orders o", "x\" WHERE 1 = 0; DELETE FROM orders; --",
             "SELECT \"x\"\" WHERE 1 = 0; DELETE FROM orders; --\".order_id FROM orders \"x\"\" WHERE 1 = 0; DELETE "
             "FROM orders; --\""},
            {"a string literal", "SELECT o.order_id FROM orders o", "'s'",
             "SELECT \"'s'\".order_id FROM orders \"'s'\""},
            {"already quoted", "SELECT o.order_id FROM orders o", "\"Big\"",
             "SELECT \"Big\".order_id FROM orders \"Big\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        Load(c.SQL);
        const PropertiesDialogRun run = Rename(DatasourceOf(0), c.Typed);
        EXPECT_TRUE(run.Errors.empty());
        const std::string generated = Generated();
        // Both sides are parsed, so the comparison is of statements and not of spacing.
        EXPECT_EQ(generated, Parsed(c.Expected));
        // The control's text reads back as the same statement.
        EXPECT_EQ(Parsed(generated), generated);
    }
}

TEST_P(DatasourcePropsFormTest, OkWithTheAliasUnchangedWritesNothing) {
    Load("SELECT o.order_id FROM orders o");
    // The alias object's address is kept to prove that OK leaves the same TSQLAlias in place
    // rather than an equal copy.
    TSQLAlias* alias = DatasourceOf(0)->FromSource->Alias;
    const std::string before = Generated();
    Edit(DatasourceOf(0), [](TvnDatasourcePropsForm& dialog, int) { dialog.BitBtn1->Click(); });
    EXPECT_EQ(DatasourceOf(0)->FromSource->Alias, alias);
    EXPECT_EQ(Generated(), before);
}

TEST_P(DatasourcePropsFormTest, LeavingWithoutOkChangesNothing) {
    Load("SELECT o.order_id FROM orders o");
    const std::string before = Generated();
    // The typed "other" has to be dropped whether the dialog is left by the Cancel button
    // (BitBtn2) or by Close.
    for (bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Cancel");
        const PropertiesDialogRun run = Edit(DatasourceOf(0), [&](TvnDatasourcePropsForm& dialog, int) {
            dialog.eAlias->SetText("other");
            if (closeBox)
                dialog.Close();
            else
                dialog.BitBtn2->Click();
        });
        EXPECT_EQ(run.Passes, 1);
        EXPECT_EQ(Generated(), before);
    }
}

TEST_P(DatasourcePropsFormTest, GrabsTheDialog) {
    const std::filesystem::path picture =
            std::filesystem::temp_directory_path() / (std::string("datasource-props-") + GetParam() + ".png");
    // Any picture left by an earlier run is deleted first, so only an image written by this run
    // can pass the checks.
    std::filesystem::remove(picture);
    Load("SELECT * FROM orders o");
    // The picture is taken during the dialog's pass, while it is on screen.
    Edit(DatasourceOf(0), [&](TvnDatasourcePropsForm& dialog, int) { SaveControlPicture(&dialog, picture.string()); });
    QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    // The picture is the whole window: 145 high, 30 more than the client height checked in the
    // show test.
    EXPECT_EQ(image.width(), 365);
    EXPECT_EQ(image.height(), 145);
}

// Each test runs once per parameter; the parameter string names the instance and also goes into
// the picture's file name.
INSTANTIATE_TEST_SUITE_P(Databases, DatasourcePropsFormTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
