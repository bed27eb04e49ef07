// Which model objects the SQL-92 syntax provider component offers a
// properties dialog for, once the dialogs are registered.
#include <gtest/gtest.h>

#include "PropertiesDialogUser.h"
#include "dialogs/DatasourcePropsForm.h"
#include "dialogs/LinkPropsForm.h"
#include "dialogs/PropertiesFormsRegistration.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"
#include "model/SelectList.h"
#include "tests/model/DatabaseModelFixture.h"

namespace {

// Registers the dialogs, then loads a query whose first FROM item is a bracketed join group and
// whose second is the derived table q.
class PropertiesFormsRegistrationTest : public DatabaseModelTest {
protected:
    void SetUp() override {
        DatabaseModelTest::SetUp();
        // Registration comes after the base SetUp, so the model and Provider already exist when
        // the dialogs are registered.
        RegisterPropertiesForms();
        Load("SELECT o.order_id FROM (orders o INNER JOIN customers c ON o.customer_id = c.customer_id), "
             "(SELECT 1 AS one FROM categories) q");
    }
    // Index counts the FROM items of the first union member; with the loaded SQL, 0 is the
    // bracketed group and 1 is q.
    TvnDatasourceBase* Item(int Index) const { return Member(0)->FromClause->GetItems(Index); }
};

TEST_P(PropertiesFormsRegistrationTest, LinksAndDatasourcesHaveTheirDialogs) {
    auto* group = dynamic_cast<TvnDatasourceGroup*>(Item(0));
    ASSERT_NE(group, nullptr);
    // Index 1 is the group's second table, the one the test expects to carry the INNER JOIN's
    // single link.
    TvnDatasourceBase* table = group->GetItems(1);
    ASSERT_TRUE(Is<TvnDataSourceObject>(table));
    ASSERT_TRUE(Is<TvnDataSourceQuery>(Item(1)));
    ASSERT_EQ(table->GetJoinsCount(), 1);
    struct Case {
        const char* Object;
        TComponent* Owner;
        TClass Form;
    };
    // A null Form means GetEditPropsFormClass must return no dialog class for that object.
    const Case cases[] = {
            {"link", table->GetJoins(0), TvnLinkPropsForm::StaticClass()},
            {"table", table, TvnDatasourcePropsForm::StaticClass()},
            {"derived table", Item(1), TvnDatasourcePropsForm::StaticClass()},
            {"bracketed join", group, nullptr},
            {"union member", Member(0), nullptr},
            {"select row", Member(0)->SelectList->Items.at(0), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Object);
        EXPECT_EQ(Provider->GetEditPropsFormClass(c.Owner), c.Form);
    }
}

// An object without a dialog shows nothing when asked to edit its properties.
TEST_P(PropertiesFormsRegistrationTest, AnObjectWithoutADialogShowsNone) {
    const std::string before = Generated();
    // Item(0) is the bracketed group, which has no dialog, so the modal hook never runs and the
    // generated SQL stays the same.
    const PropertiesDialogRun run = EditPropsAsUser(Item(0), [](TvnQBPropertiesForm&, int) {});
    EXPECT_EQ(run.Passes, 0);
    EXPECT_EQ(Generated(), before);
}

// Runs every test once per database; the name function turns each parameter into the test name's
// suffix.
INSTANTIATE_TEST_SUITE_P(Databases, PropertiesFormsRegistrationTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
