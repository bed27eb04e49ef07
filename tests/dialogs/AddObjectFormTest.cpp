// The add-object dialog shown by the main control ("Add Table"), with the
// user's part played through the modal-loop hook, over the sample database in
// SQLite and in PostgreSQL (when the test cluster runs).
#include <gtest/gtest.h>

#include <QImage>
#include <QPushButton>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "AddObjectDialogUser.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "dialogs/AddObjectForm.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "platform/ui/Application.h"
#include "platform/ui/Grab.h"
#include "tests/model/DatabaseModelFixture.h"

namespace {

std::vector<std::string> Captions(TListView* List) {
    std::vector<std::string> captions;
    for (int i = 0; i < List->Items().Count(); ++i) captions.push_back(List->Items().Item(i)->Caption());
    return captions;
}

bool Contains(const std::vector<std::string>& List, const std::string& Text) {
    return std::find(List.begin(), List.end(), Text) != List.end();
}

// A dialect that knows no views.
class TastNoViewsProvider : public TastSQL92SyntaxProvider {
    VN_CLASS(TastNoViewsProvider, TastSQL92SyntaxProvider)
public:
    using TastSQL92SyntaxProvider::TastSQL92SyntaxProvider;
    bool IsSupportViews() override { return false; }
};

class TvnNoViewsProvider : public TvnSQL92SyntaxProvider {
    VN_CLASS(TvnNoViewsProvider, TvnSQL92SyntaxProvider)
public:
    using TvnSQL92SyntaxProvider::TvnSQL92SyntaxProvider;
    TastSyntaxProvider* CreateASTSyntaxProvider() override { return TastNoViewsProvider::Create(); }
};

class AddObjectFormTest : public DatabaseModelTest {
protected:
    void SetUp() override {
        DatabaseModelTest::SetUp();
        RegisterAddObjectForm();
    }
    void TearDown() override {
        Application->SetModalHook(nullptr);
        DatabaseModelTest::TearDown();
    }

    int ShowDialog(const std::function<void(TvnAddObjectForm& Form)>& User) {
        return ShowAddObjectDialog(Builder, User);
    }

    int DatasourceCount() const { return Member(0)->FromClause->GetCount(); }
    TvnDataSourceObject* Datasource(int Index) const {
        return static_cast<TvnDataSourceObject*>(Member(0)->FromClause->GetItems(Index));
    }
};

TEST_P(AddObjectFormTest, ListsTheTablesAndTheViewsOnTheirOwnPages) {
    std::vector<std::string> tables, views;
    bool viewsShown = false;
    ShowDialog([&](TvnAddObjectForm& form) {
        tables = Captions(form.lTables);
        views = Captions(form.lViews);
        viewsShown = form.tsViews->PageControl() == form.pcObjects;
        EXPECT_EQ(form.pcObjects->ActivePage(), form.tsTables);
        EXPECT_TRUE(form.cbAddFK->Checked());
    });
    for (const char* table : {"customers", "orders", "order_items", "Lieferanten_Größe"})
        EXPECT_TRUE(Contains(tables, table)) << table;
    EXPECT_FALSE(Contains(tables, "order_totals"));
    EXPECT_TRUE(viewsShown);
    EXPECT_TRUE(Contains(views, "order_totals"));
    EXPECT_FALSE(Contains(views, "customers"));
    // System objects stay out of both lists.
    for (const std::string& name : tables) EXPECT_NE(name.rfind("sqlite_", 0), 0u) << name;
    for (const std::string& name : tables) EXPECT_NE(name.rfind("pg_", 0), 0u) << name;
    EXPECT_EQ(DatasourceCount(), 0);
}

TEST_P(AddObjectFormTest, ADialectWithoutViewsShowsOnlyTheTablesPage) {
    Builder->SetSyntaxProvider(TvnNoViewsProvider::Create(Builder));
    int pages = 0;
    ShowDialog([&](TvnAddObjectForm& form) {
        pages = form.pcObjects->PageCount();
        EXPECT_EQ(form.tsViews->PageControl(), nullptr);
        EXPECT_EQ(form.lViews->Items().Count(), 0);
    });
    EXPECT_EQ(pages, 1);
    // Shown again under a dialect with views, the page is back.
    Builder->SetSyntaxProvider(Provider);
    ShowDialog([&](TvnAddObjectForm& form) { pages = form.pcObjects->PageCount(); });
    EXPECT_EQ(pages, 2);
}

// Two related tables, added one after the other in one showing: the second by
// a double click. The foreign key becomes a link only while the box is ticked.
TEST_P(AddObjectFormTest, TwoRelatedTablesAreJoinedAlongTheirKeyWhenTheBoxIsTicked) {
    struct Case {
        bool AddFK;
        int Links;
        const char* SQL;
    };
    for (const Case& c : {Case{true, 1,
                               "SELECT * FROM customers INNER JOIN orders ON orders.customer_id = "
                               "customers.customer_id"},
                          Case{false, 0, "SELECT * FROM customers, orders"}}) {
        SCOPED_TRACE(c.AddFK ? "ticked" : "not ticked");
        Load("SELECT 1");
        TModalResult stillOpen = mrOk;
        ShowDialog([&](TvnAddObjectForm& form) {
            form.cbAddFK->SetChecked(c.AddFK);
            FocusEntry(form.lTables, "customers");
            form.bAdd->Click();
            FocusEntry(form.lTables, "orders");
            form.lTables->OnDblClick(form.lTables);  // as a double click delivers it
            stillOpen = form.ModalResult();
        });
        EXPECT_EQ(stillOpen, mrNone);
        ASSERT_EQ(DatasourceCount(), 2);
        EXPECT_EQ(Datasource(1)->GetJoinsCount(), c.Links);
        EXPECT_EQ(FromPart(Generated()), FromPart(Parsed(c.SQL)));
        // The tables know their fields from the database.
        EXPECT_GE(Datasource(1)->FromSource->Fields.IndexOf("customer_id"), 0);
    }
}

TEST_P(AddObjectFormTest, AViewIsAddedWithoutLinks) {
    ShowDialog([&](TvnAddObjectForm& form) {
        FocusEntry(form.lTables, "orders");
        form.bAdd->Click();
        form.pcObjects->SetActivePage(form.tsViews);
        FocusEntry(form.lViews, "order_totals");
        form.bAdd->Click();
    });
    ASSERT_EQ(DatasourceCount(), 2);
    EXPECT_EQ(Datasource(1)->GetJoinsCount(), 0);
    EXPECT_EQ(FromPart(Generated()), FromPart(Parsed("SELECT * FROM orders, order_totals")));
}

// A name that is no plain identifier is quoted, so that it reads back as the same table.
TEST_P(AddObjectFormTest, ANameThatIsNoPlainIdentifierIsQuoted) {
    ShowDialog([&](TvnAddObjectForm& form) {
        FocusEntry(form.lTables, "Lieferanten_Größe");
        form.bAdd->Click();
        FocusEntry(form.lTables, "order2items");
        form.bAdd->Click();
    });
    ASSERT_EQ(DatasourceCount(), 2);
    EXPECT_EQ(FromPart(Generated()), FromPart(Parsed("SELECT * FROM \"Lieferanten_Größe\", order2items")));
    EXPECT_GT(Datasource(0)->FromSource->Fields.Count(), 0);
}

TEST_P(AddObjectFormTest, ClosingOrCancellingAddsNothing) {
    for (bool escape : {false, true}) {
        SCOPED_TRACE(escape ? "Esc" : "Close");
        TModalResult result = mrNone;
        Application->SetModalHook([&](TCustomForm& form) {
            auto& dialog = dynamic_cast<TvnAddObjectForm&>(form);
            FocusEntry(dialog.lTables, "orders");
            if (escape)
                EXPECT_TRUE(dialog.DialogKey(0x1B));
            else
                dialog.bClose->Click();
            result = dialog.ModalResult();
        });
        Builder->ShowAddObjectForm();
        EXPECT_EQ(result, mrCancel);
        EXPECT_EQ(DatasourceCount(), 0);
    }
}

TEST_P(AddObjectFormTest, WithoutAFocusedEntryNothingIsAdded) {
    ShowDialog([&](TvnAddObjectForm& form) {
        form.lTables->SetItemFocused(nullptr);
        form.lTablesDblClick(form.lTables);
        form.bAdd->Click();
    });
    EXPECT_EQ(DatasourceCount(), 0);
}

// An error while adding reaches the error display, and the dialog stays open.
TEST_P(AddObjectFormTest, AnErrorWhileAddingIsShownAndTheDialogStaysOpen) {
    std::vector<std::string> errors;
    Application->SetErrorSink([&](const std::string& message) { errors.push_back(message); });
    TModalResult stillOpen = mrOk;
    ShowDialog([&](TvnAddObjectForm& form) {
        Builder->SetMetadataProvider(nullptr);  // gone while the dialog is open
        FocusEntry(form.lTables, "orders");
        qobject_cast<QPushButton*>(form.bAdd->Handle())->click();
        stillOpen = form.ModalResult();
    });
    Application->ResetErrorSink();
    EXPECT_EQ(stillOpen, mrNone);
    EXPECT_EQ(errors, std::vector<std::string>{"No metadata provider!"});
    // The table itself was added before its keys were asked for.
    EXPECT_EQ(DatasourceCount(), 1);
}

TEST_P(AddObjectFormTest, WithoutAProviderTheDialogRefusesToShow) {
    struct Case {
        bool Metadata;
        const char* Message;
    };
    TvnBaseMetadataProvider* metadata = Builder->MetadataProvider();
    for (const Case& c : {Case{true, "No metadata provider: there are no tables or views to add."},
                          Case{false, "No syntax provider: objects cannot be added to the query."}}) {
        SCOPED_TRACE(c.Message);
        Builder->SetMetadataProvider(metadata);
        Builder->SetSyntaxProvider(Provider);
        if (c.Metadata)
            Builder->SetMetadataProvider(nullptr);
        else
            Builder->SetSyntaxProvider(nullptr);
        bool shown = false;
        Application->SetModalHook([&](TCustomForm&) { shown = true; });
        try {
            Builder->ShowAddObjectForm();
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.Message(), c.Message);
        }
        EXPECT_FALSE(shown);
        // Nothing was added to the query shown (a dialect that goes takes
        // the query with it, so the member is looked up afresh).
        EXPECT_EQ(Member(0)->FromClause->GetCount(), 0);
    }
}

// The picture of the dialog as the user sees it, filled from the database.
TEST_P(AddObjectFormTest, GrabsTheFilledDialog) {
    const std::filesystem::path picture =
            std::filesystem::temp_directory_path() / (std::string("add-object-") + GetParam() + ".png");
    std::filesystem::remove(picture);
    ShowDialog([&](TvnAddObjectForm& form) {
        FocusEntry(form.lTables, "orders");
        SaveControlPicture(&form, picture.string());
    });
    QImage image(QString::fromStdString(picture.string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), 294);
    EXPECT_EQ(image.height(), 342);
}

INSTANTIATE_TEST_SUITE_P(Databases, AddObjectFormTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
