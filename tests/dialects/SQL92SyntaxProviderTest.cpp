// The SQL-92 dialect: its answers, reserved words and the parse entry points
// it serves.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ast/Expressions.h"
#include "ast/Names.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProvider.h"
#include "parser/SQLError.h"
#include "platform/core/StringList.h"

namespace {

// Each test gets a fresh provider from New, freed in the destructor, so no state carries from one
// test to the next.
class SQL92Dialect : public ::testing::Test {
protected:
    SQL92Dialect() : FProvider(New<TastSQL92SyntaxProvider>()) {}
    ~SQL92Dialect() override { FProvider->Free(); }

    // Joins the entries with commas, with no trailing comma; an empty list gives an empty string.
    static std::string Joined(const TStringList& list) {
        std::string text;
        for (int i = 0; i < list.Count(); ++i) text += (i > 0 ? "," : "") + list.Get(i);
        return text;
    }

    TastSQL92SyntaxProvider* FProvider;
};

TEST_F(SQL92Dialect, DeclaresEveryCapabilityAndQuotesWithDoubleQuotes) {
    EXPECT_TRUE(FProvider->IsSupportViews());
    EXPECT_TRUE(FProvider->IsSupportUnions());
    EXPECT_TRUE(FProvider->IsSupportBracketsInUnions());
    EXPECT_TRUE(FProvider->IsSupportDerivedTables());
    EXPECT_TRUE(FProvider->IsSupportSubQueryUnions());
    EXPECT_TRUE(FProvider->IsSupportSubQueryBracketsInUnions());
    EXPECT_TRUE(FProvider->IsSupportSubQueryDerivedTables());
    // Unlike the capabilities above, universal expressions are reported as unsupported.
    EXPECT_FALSE(FProvider->IsUniversalExpressions());
    EXPECT_EQ(FProvider->GetQuoteBegin(), "\"");
    EXPECT_EQ(FProvider->GetQuoteEnd(), "\"");
}

TEST_F(SQL92Dialect, AggregateListsReplaceWhatTheListHeld) {
    TStringList list;
    list.Add("old");
    // Each getter clears the list before filling it: the "old" entry is gone from the result.
    FProvider->GetStarAggregateNames(&list);
    EXPECT_EQ(Joined(list), "Count");
    // This dialect has no one-parameter aggregates, yet the call still empties the list, taking
    // its count from 1 to 0.
    FProvider->Get1ParamAggregateNames(&list);
    EXPECT_EQ(list.Count(), 0);
    list.Add("old");
    FProvider->GetPrefixed1ParamAggregateNames(&list);
    EXPECT_EQ(Joined(list), "Avg,Count,Max,Min,Sum");
    FProvider->GetComparisonOperators(&list);
    EXPECT_EQ(Joined(list), "=,>,>=,<,<=,<>");
}

TEST_F(SQL92Dialect, ReservedWordsAreTheKeywordsThatCannotBeNames) {
    const struct {
        const char* name;
        bool reserved;
    } kCases[] = {{"select", true},  {"Order", true}, {"DATE", true},     {"count", true},      {"left", true},
                  {"varying", true}, {"name", false}, {"TYPE", false},    {"data", false},      {"unnamed", false},
                  {"orders", false}, {"", false},     {"select1", false}, {"\"select\"", false}};
    // Case is ignored ("Order", "DATE"), while the empty string, longer words containing a keyword
    // and the quoted form are not reserved.
    for (const auto& c : kCases) EXPECT_EQ(FProvider->IsReservedWord(c.name), c.reserved) << c.name;
}

TEST_F(SQL92Dialect, EntryPointsReturnTheirNodeOrRaiseTheirMessage) {
    TSQLSelectStatement* statement = FProvider->ParseSelect("SELECT a FROM t");
    ASSERT_NE(statement, nullptr);
    EXPECT_EQ(statement->GetSimpleSQL(), "SELECT a FROM t");
    FreeNode(statement);

    // The empty middle part still counts: "db..tbl" gives three names, with an empty one at index
    // 1.
    TSQLDatabaseObject* object = FProvider->ParseObjectName("db..tbl");
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->GetCount(), 3);
    EXPECT_EQ(object->GetNames(1), "");
    FreeNode(object);

    // With false as the second argument a criterion without a left operand is accepted; the same
    // text with true fails in kFailures.
    TSQLExpressionItem* criteria = FProvider->ParseLogicalExpression("> 5", false);
    ASSERT_NE(criteria, nullptr);
    FreeNode(criteria);

    const struct {
        const char* message;
        std::function<void()> parse;
    } kFailures[] = {
            {"Bad SELECT statement", [&] { FProvider->ParseSelect("SELECT a FROM t;"); }},
            {"Bad expression", [&] { FProvider->ParseExpression("a +", nullptr); }},
            {"Bad object name", [&] { FProvider->ParseObjectName("a.b.c.d.e"); }},
            {"Bad logical expression", [&] { FProvider->ParseLogicalExpression("> 5", true); }},
            {"Bad select item", [&] { FProvider->ParseSelectItem("a AS"); }},
    };
    for (const auto& failure : kFailures) {
        try {
            failure.parse();
            ADD_FAILURE() << failure.message << ": no error raised";
        } catch (const EvnSQLError& error) {
            EXPECT_EQ(error.Message(), failure.message);
            EXPECT_EQ(error.Line, 1);
            EXPECT_GT(error.Col, 0);
        }
    }
}

// Names that are reserved words are quoted on output, as written inside the
// dialect's double quotes, so the printed text parses again; other names print
// as they are.
TEST_F(SQL92Dialect, ReservedWordNamesArePrintedQuoted) {
    const struct {
        const char* name;
        const char* printed;
    } kCases[] = {{"order", "\"order\""}, {"Select", "\"Select\""}, {"orders", "orders"}};
    for (const auto& c : kCases) {
        TSQLFromObject* source = FProvider->CreateSQLFromObject(c.name, "");
        const std::string printed = source->GetSimpleSQL();
        FreeNode(source);
        EXPECT_EQ(printed, c.printed) << c.name;
        // Parsing the printed text again checks that the quoting round-trips; the statement is
        // freed only when parsing returned one.
        TSQLSelectStatement* statement = FProvider->ParseSelect("SELECT * FROM " + printed);
        EXPECT_NE(statement, nullptr) << printed;
        if (statement) FreeNode(statement);
    }
}

}  // namespace
