// Links from foreign keys and their cardinalities, over the sample database in
// SQLite and in PostgreSQL (when the test cluster runs), both through the
// ODBC drivers and the ADO-style provider, which reports foreign keys.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DatabaseModelFixture.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/Link.h"

namespace {

// Each link of a SELECT as "left.field -> right.field (left, right)", with
// cardinalities written as 1, n or ?.
std::vector<std::string> Links(TvnUnionSubQuery* Member) {
    const char* marks[] = {"?", "1", "n"};
    std::vector<std::string> texts;
    std::vector<TvnDatasourceBase*> items;
    Member->FromClause->GetItemsByType(items, TvnDatasourceBase::StaticClass(), true);
    for (TvnDatasourceBase* item : items)
        for (TvnLink* link : item->Joins)
            texts.push_back(static_cast<TvnDatasource*>(link->LeftDatasource)->GetCaption() + "." + link->LeftField +
                            " -> " + static_cast<TvnDatasource*>(link->RightDatasource)->GetCaption() + "." +
                            link->RightField + " (" + marks[link->LeftCardinality] + ", " +
                            marks[link->RightCardinality] + ")");
    return texts;
}

// The tests run once per database.
class ForeignKeyLinksTest : public DatabaseModelTest {};

TEST_P(ForeignKeyLinksTest, AForeignKeyBecomesALinkFromItsSideToTheReferencedSide) {
    TvnUnionSubQuery* member = Member(0);
    TvnDataSourceObject* customers = member->AddObject("customers", "c");
    TvnDataSourceObject* orders = member->AddObjectWithFK("orders", "o");
    ASSERT_NE(orders, nullptr);
    EXPECT_EQ(Links(member), (std::vector<std::string>{"o.customer_id -> c.customer_id (n, 1)"}));
    // The link is on the later table, which now joins the earlier one.
    EXPECT_EQ(orders->GetJoinsCount(), 1);
    const std::string expected =
            Parsed("SELECT * FROM customers c INNER JOIN orders o ON o.customer_id = c.customer_id");
    EXPECT_EQ(FromPart(Generated()), FromPart(expected));
    // Asking again adds nothing; asking from the other table finds the same key.
    member->AddFKLinksForObject(orders);
    member->AddFKLinksForObject(customers);
    EXPECT_EQ(Links(member).size(), 1u);
    // The tables have their fields from the database.
    EXPECT_GE(orders->FromSource->Fields.IndexOf("customer_id"), 0);
}

TEST_P(ForeignKeyLinksTest, EveryKeyBetweenTwoTablesAndEveryFieldPairOfAKey) {
    TvnUnionSubQuery* member = Member(0);
    member->AddObject("employees", "e");
    member->AddObjectWithFK("orders", "o");
    // Two keys of orders reference employees.
    std::vector<std::string> links = Links(member);
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::string>{"o.approved_by -> e.employee_id (n, 1)",
                                               "o.employee_id -> e.employee_id (n, 1)"}));

    // A key of two fields gives two links, whose cardinality stays unknown.
    Load("SELECT 1");
    member = Member(0);
    member->AddObject("products", "p");
    member->AddObjectWithFK("order_items", "i");
    links = Links(member);
    std::sort(links.begin(), links.end());
    EXPECT_EQ(links, (std::vector<std::string>{"i.product_code -> p.product_code (?, ?)",
                                               "i.supplier_id -> p.supplier_id (?, ?)"}));
}

TEST_P(ForeignKeyLinksTest, AKeyAlreadyDrawnByHandIsNotDrawnTwice) {
    // Loaded, the link runs from the earlier table to the later one: here in
    // the key's direction.
    Load("SELECT o.order_id FROM orders o INNER JOIN customers c ON o.customer_id = c.customer_id");
    TvnUnionSubQuery* member = Member(0);
    auto* orders = static_cast<TvnDataSourceObject*>(member->FromClause->GetItems(0));
    member->AddFKLinksForObject(orders);
    EXPECT_EQ(Links(member), (std::vector<std::string>{"o.customer_id -> c.customer_id (n, 1)"}));
}

TEST_P(ForeignKeyLinksTest, WithoutAMetadataProviderNothingIsAsked) {
    TvnDataSourceObject* orders = Member(0)->AddObject("orders", "");
    Builder->SetMetadataProvider(nullptr);
    try {
        Member(0)->AddFKLinksForObject(orders);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.Message(), "No metadata provider!");
    }
}

INSTANTIATE_TEST_SUITE_P(Databases, ForeignKeyLinksTest, ::testing::Values("sqlite", "postgres"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
