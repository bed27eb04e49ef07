// vnqb model, run as a program: the SQL the query model regenerates in both
// layouts, the model itself, the binding through a metadata provider over the
// sample database, and the errors with their statuses.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/metadata/VnqbRun.h"

namespace {

// Runs "vnqb model ARGS" with Input on standard input; Prefix goes before the command.
RunResult RunModel(const std::vector<std::string>& args, const std::string& input, const std::string& prefix = "") {
    // The arguments follow the word "model", so RunModel({"--tree"}, ...) runs "vnqb model
    // --tree", and Prefix goes to RunVnqb unchanged.
    std::vector<std::string> command{"model"};
    command.insert(command.end(), args.begin(), args.end());
    return RunVnqb(command, input, prefix);
}

// Runs of multiple blanks and line breaks as one blank.
std::string Collapsed(const std::string& text) {
    // Builds the result one character at a time, turning every blank or line break into a single
    // blank, so "SELECT a\nFROM  t\n" becomes "SELECT a FROM t".
    std::string result;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\n';
        // A blank is dropped when nothing has been kept yet, which removes leading blanks, or when
        // the kept text already ends in a blank, which shrinks a run to one blank.
        if (blank && (result.empty() || result.back() == ' ')) continue;
        result += blank ? ' ' : c;
    }
    while (!result.empty() && result.back() == ' ') result.pop_back();
    // Trailing blanks were removed just above, so the last character of any non-empty result is
    // never a blank.
    return result;
}

// One statement with a LEFT JOIN, a WHERE with an IN sub-query, GROUP BY with HAVING, a UNION ALL
// with a parenthesised EXCEPT group over a derived table, and an ORDER BY on an alias.
const char* const Report =
        "SELECT c.name, COUNT(o.id) AS n FROM customers c LEFT JOIN orders o ON o.cust = c.id "
        "WHERE c.city = 'Berlin' AND o.id IN (SELECT id FROM x) GROUP BY c.name HAVING COUNT(o.id) > 2 "
        "UNION ALL (SELECT a, b FROM (SELECT a, b FROM u) q EXCEPT SELECT 1, 2) ORDER BY n DESC";

TEST(ModelCommand, PrintsTheRegeneratedStatementInEitherLayout) {
    const RunResult multi = RunModel({}, Report);
    EXPECT_EQ(multi.Status, 0) << multi.Err;
    // The multi-line layout puts each clause on its own line, opens a joined source on a new line
    // with one leading blank, and writes comparisons without blanks around the operator.
    EXPECT_EQ(multi.Out,
              "SELECT c.name, COUNT(o.id) AS n\n"
              "FROM customers c LEFT JOIN\n"
              " orders o ON o.cust=c.id\n"
              "WHERE c.city='Berlin' And o.id IN (SELECT id\nFROM x)\n"
              "GROUP BY c.name\n"
              "HAVING COUNT(o.id)>2\n"
              "UNION ALL\n"
              "(SELECT a, b\nFROM (SELECT a, b FROM u) q\nEXCEPT\nSELECT 1, 2)\n"
              "ORDER BY n DESC\n");
    const RunResult single = RunModel({"--single-line"}, Report);
    EXPECT_EQ(single.Status, 0) << single.Err;
    // find returns the first line break, which equals size() - 1 only when the single-line output
    // has exactly one break, at its very end.
    EXPECT_EQ(single.Out.find('\n'), single.Out.size() - 1);
    // Comparing collapsed texts shows that the two layouts differ only in blanks and line breaks,
    // not in tokens.
    EXPECT_EQ(Collapsed(single.Out), Collapsed(multi.Out));
}

TEST(ModelCommand, TreePrintsTheModelWithSubQueriesUnderTheirOwners) {
    const RunResult run = RunModel({"--tree"}, Report);
    EXPECT_EQ(run.Status, 0) << run.Err;
    // Each select list ends in an empty row. The IN sub-query hangs under the row whose criterion
    // holds it, ORDER BY n is a hidden row with order=1, and the parenthesised EXCEPT is a group
    // under UNION ALL.
    EXPECT_EQ(run.Out,
              "main query\n"
              "  select\n"
              "    from\n"
              "      datasource TvnDataSourceObject caption=\"c\" alias=\"c\"\n"
              "      datasource TvnDataSourceObject caption=\"o\" alias=\"o\" join=\"LEFT JOIN\"\n"
              "        link join=\"LEFT JOIN\" left=\"c.id\" right=\"o.cust\" sides=outer:inner "
              "cardinality=unknown:unknown expression=\"o.cust=c.id\"\n"
              "    rows\n"
              "      row 1 expression=\"c.name\" alias=\"\" output=yes sort=none grouping=\"GroupBy\"\n"
              "      row 2 expression=\"o.id\" alias=\"n\" output=yes sort=none grouping=\"Count\" criteria=[\">2\"]\n"
              "      row 3 expression=\"c.city\" alias=\"\" output=no sort=none grouping=\"Where\" "
              "criteria=[\"='Berlin'\"]\n"
              "      row 4 expression=\"o.id\" alias=\"\" output=no sort=none grouping=\"Where\" "
              "criteria=[\"IN (SELECT id FROM x)\"]\n"
              "        sub-query\n"
              "          select\n"
              "            from\n"
              "              datasource TvnDataSourceObject caption=\"x\" alias=\"\"\n"
              "            rows\n"
              "              row 1 expression=\"id\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "              row 2 empty\n"
              "      row 5 expression=\"n\" alias=\"\" output=no sort=descending order=1 grouping=\"Expression\"\n"
              "      row 6 empty\n"
              "  group \"UNION ALL\"\n"
              "    select\n"
              "      from\n"
              "        datasource TvnDataSourceQuery caption=\"q\" alias=\"q\"\n"
              "          sub-query\n"
              "            select\n"
              "              from\n"
              "                datasource TvnDataSourceObject caption=\"u\" alias=\"\"\n"
              "              rows\n"
              "                row 1 expression=\"a\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "                row 2 expression=\"b\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "                row 3 empty\n"
              "      rows\n"
              "        row 1 expression=\"a\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "        row 2 expression=\"b\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "        row 3 empty\n"
              "    select \"EXCEPT\"\n"
              "      from\n"
              "      rows\n"
              "        row 1 expression=\"1\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "        row 2 expression=\"2\" alias=\"\" output=yes sort=none grouping=\"Expression\"\n"
              "        row 3 empty\n");
}

// With a metadata provider the columns bind to the sources that have them and
// print qualified; the ODBC provider also knows the foreign key behind the link.
TEST(ModelCommand, BindsNamesThroughEitherMetadataProvider) {
    const std::string statement =
            "SELECT company_name FROM customers c JOIN orders o ON o.customer_id = c.customer_id "
            "WHERE order_date > {d '2024-01-01'}";
    const std::string odbc = std::string("Driver=SQLite3;Database=") + VNQB_SAMPLE_DB + ";NoCreat=1";
    // The comparison is exact, so it expects two blanks after INNER JOIN, where the multi-line
    // layout puts a line break and then a leading blank.
    const std::string bound =
            "SELECT c.company_name FROM customers c INNER JOIN  orders o ON o.customer_id=c.customer_id "
            "WHERE o.order_date>{d '2024-01-01'}\n";
    // Both providers must produce byte-for-byte the same bound statement.
    for (const auto& args : {std::vector<std::string>{"--sqlite", VNQB_SAMPLE_DB, "--single-line"},
                             std::vector<std::string>{"--odbc", odbc, "--single-line"}}) {
        // Labels any failure inside the loop with "--sqlite" or "--odbc".
        SCOPED_TRACE(args[0]);
        const RunResult run = RunModel(args, statement);
        EXPECT_EQ(run.Status, 0) << run.Err;
        EXPECT_EQ(run.Out, bound);
    }
    // Without a provider the column keeps its unqualified name.
    const RunResult unbound = RunModel({"--single-line"}, statement);
    EXPECT_EQ(unbound.Out.find("c.company_name"), std::string::npos) << unbound.Out;
    // The tree shows the link with left and right swapped relative to the ON text (c.customer_id
    // on the left), with sides inner:inner for the plain JOIN and cardinality one:many.
    const RunResult tree = RunModel({"--odbc", odbc, "--tree"}, statement);
    EXPECT_NE(tree.Out.find("left=\"c.customer_id\" right=\"o.customer_id\" sides=inner:inner cardinality=one:many"),
              std::string::npos)
            << tree.Out;
}

TEST(ModelCommand, RunsWithoutADisplay) {
    // The env prefix removes the three display variables before vnqb starts; standard error must
    // also stay empty.
    const RunResult run = RunModel({}, "SELECT a FROM t", "env -u QT_QPA_PLATFORM -u DISPLAY -u WAYLAND_DISPLAY ");
    EXPECT_EQ(run.Status, 0);
    EXPECT_EQ(run.Out, "SELECT a\nFROM t\n");
    EXPECT_EQ(run.Err, "");
}

TEST(ModelCommand, ErrorsGoToStandardErrorWithTheirStatus) {
    // Args is given to RunModel, Status is the expected exit status, and Err only has to appear
    // somewhere in standard error.
    struct Case {
        std::vector<std::string> Args;
        std::string Input;
        int Status;
        std::string Err;  // a part of standard error
    };
    // Input and file errors exit with 1 and option errors with 2. Column 16 is the semicolon in
    // "SELECT a FROM t;", counting from 1.
    const Case cases[] = {
            {{}, "SELECT a FROM t;", 1, "line 1, col 16: Bad SELECT statement at ';'\n"},
            {{"--sqlite", std::string(VNQB_SAMPLE_DB) + ".missing"},
             "SELECT a FROM t",
             1,
             "unable to open database file"},
            {{"--tree", "--single-line"}, "SELECT a FROM t", 2, "give at most one of --single-line and --tree"},
            {{"--sqlite", VNQB_SAMPLE_DB, "--odbc", "DSN=x"},
             "SELECT a FROM t",
             2,
             "give at most one of --odbc and --sqlite"},
            {{"--html"}, "SELECT a FROM t", 2, "unknown option --html"},
    };
    // In every case standard output must stay empty, whatever the status.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Err);
        const RunResult run = RunModel(c.Args, c.Input);
        EXPECT_EQ(run.Status, c.Status);
        EXPECT_EQ(run.Out, "");
        EXPECT_NE(run.Err.find(c.Err), std::string::npos) << run.Err;
    }
}

}  // namespace
