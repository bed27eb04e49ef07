// vnqb meta, run as a program against the sample database built by the build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VnqbRun.h"

namespace {

// Every run goes through the meta command, with the given arguments after it.
RunResult RunTool(const std::vector<std::string>& args) {
    std::vector<std::string> command{"meta"};
    command.insert(command.end(), args.begin(), args.end());
    return RunVnqb(command);
}

// The same sample database, reached through the SQLite ODBC driver.
const std::string Odbc = std::string("Driver=SQLite3;Database=") + VNQB_SAMPLE_DB + ";NoCreat=1";
// Only the seven sample tables; the --system case below expects this same list.
const std::string Tables = "categories\nsuppliers\nproducts\ncustomers\nemployees\norders\norder_items\n";

TEST(MetaCommand, AnswersThroughBothProviders) {
    struct Case {
        std::vector<std::string> Args;
        std::string Out;
    };
    // Each case names a provider, a question and the exact standard output; relations come out
    // only through --odbc, while --sqlite answers with nothing.
    const Case cases[] = {
            {{"--sqlite", VNQB_SAMPLE_DB, "tables"}, Tables},
            {{"--odbc", Odbc, "tables", "--system"}, Tables},
            {{"--sqlite", VNQB_SAMPLE_DB, "views"}, "order_totals\n"},
            {{"--odbc", Odbc, "fields", "select * from ((select city, country as land from customers)) q"},
             "city\nland\n"},
            {{"--odbc", Odbc, "relations", "main.order_items"},
             "orders(order_id) <- order_items(order_id)\n"
             "products(supplier_id,product_code) <- order_items(supplier_id,product_code)\n"},
            {{"--sqlite", VNQB_SAMPLE_DB, "relations", "order_items"}, ""},
    };
    for (const Case& c : cases) {
        // The last argument identifies the case when a check fails.
        SCOPED_TRACE(c.Args.back());
        const RunResult result = RunTool(c.Args);
        // Standard error is printed if the status is not zero.
        EXPECT_EQ(result.Status, 0) << result.Err;
        EXPECT_EQ(result.Out, c.Out);
        EXPECT_EQ(result.Err, "");
    }
}

TEST(MetaCommand, ErrorsGoToStandardErrorWithTheirStatus) {
    struct Case {
        std::vector<std::string> Args;
        int Status;
        std::string ErrPart;
    };
    // Status 1 for errors from the database or driver, 2 for a malformed command line.
    const Case cases[] = {
            {{"--sqlite", VNQB_SAMPLE_DB, "fields", "select * from nosuch"}, 1, "no such table: nosuch"},
            {{"--odbc", Odbc, "fields", "select * from nosuch"}, 1, "no such table: nosuch"},
            {{"--sqlite", std::string(VNQB_SAMPLE_DB) + ".missing", "tables"}, 1, "unable to open database file"},
            {{"--odbc", "Driver=No Such Driver", "views"}, 1, "No Such Driver"},
            {{"tables"}, 2, "give --odbc CONNECTION-STRING or --sqlite FILE"},
            {{"--sqlite", VNQB_SAMPLE_DB, "fields"}, 2, "fields takes one argument"},
            {{"--sqlite", VNQB_SAMPLE_DB, "columns"}, 2, "unknown question 'columns'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ErrPart);
        const RunResult result = RunTool(c.Args);
        EXPECT_EQ(result.Status, c.Status);
        EXPECT_EQ(result.Out, "");
        // Only part of each message is fixed, so it is searched for rather than compared.
        EXPECT_NE(result.Err.find(c.ErrPart), std::string::npos) << result.Err;
    }
}

}  // namespace
