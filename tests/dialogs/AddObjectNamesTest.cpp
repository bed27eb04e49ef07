// Names the metadata provider lists are bare; the dialog writes each into the
// query so that it names the same table again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AddObjectDialogUser.h"
#include "metadata/EventMetadataProvider.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "tests/model/QueryModelFixture.h"

namespace {

class AddObjectNamesTest : public QueryModelTest {
protected:
    void SetUp() override {
        QueryModelTest::SetUp();
        RegisterAddObjectForm();
        auto* metadata = TvnEventMetadataProvider::Create(Builder);
        metadata->OnGetTableNames = [this](TvnBaseMetadataProvider*, TStrings* Names, bool) {
            for (const std::string& name : Tables) Names->Add(name);
        };
        metadata->OnGetSQLFieldNames = [this](TvnBaseMetadataProvider*, const std::string& SQL, TStrings*) {
            Asked.push_back(SQL);
        };
        Builder->SetMetadataProvider(metadata);
    }

    std::vector<std::string> Tables;
    // The SELECT texts the provider was asked to describe.
    std::vector<std::string> Asked;
};

TEST_F(AddObjectNamesTest, ANameIsQuotedUnlessItIsAPlainIdentifierInLowerCase) {
    struct Case {
        const char* Listed;
        const char* Written;
    };
    for (const Case& c : {Case{"orders", "orders"}, Case{"Orders", "\"Orders\""},
                          Case{"Order Details", "\"Order Details\""}, Case{"select", "\"select\""},
                          Case{"a\"b", "\"a\"\"b\""}, Case{"[x]", "\"[x]\""}, Case{"\"x\"", "\"\"\"x\"\"\""}}) {
        SCOPED_TRACE(c.Listed);
        Load("SELECT 1");
        Tables = {c.Listed};
        Asked.clear();
        ShowAddObjectDialog(Builder, [&](TvnAddObjectForm& form) {
            FocusEntry(form.lTables, c.Listed);
            form.bAdd->Click();
        });
        ASSERT_EQ(Member(0)->FromClause->GetCount(), 1);
        EXPECT_EQ(Generated(), Parsed("SELECT 1 FROM " + std::string(c.Written)));
        // The database is asked about that very table.
        ASSERT_FALSE(Asked.empty());
        EXPECT_EQ(Asked.back(), "select * from " + std::string(c.Written));
    }
}

}  // namespace
