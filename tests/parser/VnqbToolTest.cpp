// The vnqb tool as a user runs it: output, error line and exit status.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

// status holds the tool's exit code, or -1 when the process did not exit normally.
struct ToolRun {
    int status;
    std::string out;
    std::string err;
};

// Reads in binary mode so CR bytes in the output survive. A file that cannot be opened reads as an
// empty string.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class VnqbTool : public ::testing::Test {
protected:
    // A folder of its own under the system's temporary folder (TMPDIR is honoured).
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "vnqb_tool_XXXXXX").string();
        // mkdtemp rewrites the X characters of the writable buffer in place, so afterwards pattern
        // holds the name of the folder it created. If it fails, the ASSERT ends SetUp before FDir
        // is set.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr) << pattern;
        FDir = pattern;
    }
    void TearDown() override {
        // When SetUp failed, FDir is empty, so nothing is removed.
        if (!FDir.empty()) std::filesystem::remove_all(FDir);
    }

    // Runs vnqb with args; the input text goes to standard input, or into a
    // file named input.sql that args may name.
    ToolRun Vnqb(const std::string& args, const std::string& input = "") {
        const std::string in = FDir + "/input.sql", out = FDir + "/out", err = FDir + "/err";
        // The input file is written even when it is empty, so the redirection of standard input
        // always finds a file.
        std::ofstream(in, std::ios::binary) << input;
        const std::string command =
                "cd '" + FDir + "' && '" VNQB_PATH "' " + args + " < input.sql > '" + out + "' 2> '" + err + "'";
        int raw = std::system(command.c_str());
        // WIFEXITED and WEXITSTATUS decode the wait status that std::system returns.
        return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
    }

    std::string FDir;
};

TEST_F(VnqbTool, TokensListKindLineColumnAndText) {
    ToolRun run = Vnqb("tokens", "SELECT a,\r\n  'x\ty' FROM t");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "23 1 1 SELECT\n4 1 8 a\n12 1 9 ,\n7 2 3 'x\\ty'\n30 2 9 FROM\n4 2 14 t\n0 2 15 EOF\n");
}

TEST_F(VnqbTool, FormatPrintsEachLayoutAndEntryPoint) {
    const struct {
        const char* args;
        const char* input;
        const char* output;
    } kCases[] = {
            {"format", "select a,b from t where a=1 order by b desc",
             "SELECT a, b\nFROM t\nWHERE a=1\nORDER BY b DESC\n"},
            {"format --single-line", "SELECT a FROM t\nWHERE a = 1", "SELECT a FROM t WHERE a=1\n"},
            {"format --single-line input.sql", "SELECT [date] FROM t", "SELECT [date] FROM t\n"},
            {"format --as expression --single-line -", "a + b * 2", "a+b*2\n"},
            {"format --as condition --single-line", "NOT a = 1 OR b IS NULL", "Not a=1 Or b IS NULL\n"},
            {"format --as criteria --single-line", "> 5 AND < 9", ">5 And <9\n"},
            {"format --as object --single-line", "db..tbl", "db..tbl\n"},
            {"format --as select-item --single-line", "x = a + 1", "x=a+1\n"},
            {"format --html --as condition", "a < 1", "<i>a</i><font color=#7f7fff>&lt;</font>1\n"},
    };
    // Every run must exit with 0, write nothing to standard error, and end its output with a
    // newline.
    for (const auto& c : kCases) {
        ToolRun run = Vnqb(c.args, c.input);
        EXPECT_EQ(run.status, 0) << c.args << ": " << run.err;
        EXPECT_EQ(run.out, c.output) << c.args;
        EXPECT_EQ(run.err, "") << c.args;
    }
}

TEST_F(VnqbTool, TreeShowsOneNodePerLineIndentedByLevel) {
    // Each level of nesting indents a node by two more blanks, and its attributes follow the class
    // name on the same line.
    ToolRun run = Vnqb("tree --as condition", "a NOT IN (1, 2)");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out,
              "TSQLExpressionInSet not=true\n"
              "  TSQLExpressionColumn\n"
              "    TSQLObjectColumn names=a\n"
              "  TSQLExpressionsList\n"
              "    TSQLExpressionConstant value=1\n"
              "    TSQLExpressionConstant value=2\n");
}

TEST_F(VnqbTool, SyntaxErrorGivesOneLineAndStatusOne) {
    const struct {
        const char* args;
        const char* input;
        const char* error;
    } kCases[] = {
            {"format", "SELECT a\nFROM t;", "line 2, col 7: Bad SELECT statement at ';'\n"},
            {"tree", "", "line 1, col 1: Bad SELECT statement at 'EOF'\n"},
            {"format --as expression", "a +", "line 1, col 3: Bad expression at '+'\n"},
            {"format --as condition", "> 5", "line 1, col 1: Bad logical expression at '>'\n"},
    };
    for (const auto& c : kCases) {
        ToolRun run = Vnqb(c.args, c.input);
        EXPECT_EQ(run.status, 1) << c.args;
        EXPECT_EQ(run.out, "") << c.args;
        EXPECT_EQ(run.err, c.error) << c.args;
    }
}

TEST_F(VnqbTool, UsageErrorsGiveStatusTwoAndTheUsage) {
    // Every one of these argument lists must give exit status 2, no standard output, and the usage
    // text on standard error.
    for (const char* args : {"", "nonsense", "format --as table", "format --single-line --html", "format --bogus",
                             "format missing.sql", "format a.sql b.sql", "tree --as", "tokens --html"}) {
        ToolRun run = Vnqb(args, "SELECT 1");
        EXPECT_EQ(run.status, 2) << args;
        EXPECT_EQ(run.out, "") << args;
        EXPECT_NE(run.err.find("usage: vnqb"), std::string::npos) << args << ": " << run.err;
    }
}

TEST_F(VnqbTool, HelpPrintsTheUsageOfEveryCommand) {
    for (const char* args : {"--help", "-h"}) {
        ToolRun run = Vnqb(args);
        EXPECT_EQ(run.status, 0) << args;
        EXPECT_EQ(run.err, "") << args;
        // The help text goes to standard output and must begin with the first usage line. Each
        // command then appears on its own continuation line, indented to line up under the first
        // vnqb.
        EXPECT_EQ(run.out.rfind("usage: vnqb --version | --help\n", 0), 0u) << args << ": " << run.out;
        for (const char* command :
             {"\n       vnqb format ", "\n       vnqb tree ", "\n       vnqb tokens ", "\n       vnqb meta "})
            EXPECT_NE(run.out.find(command), std::string::npos) << args << " lacks" << command;
    }
}

TEST_F(VnqbTool, VersionStaysAvailable) {
    ToolRun run = Vnqb("--version");
    EXPECT_EQ(run.status, 0);
    // Only the "vnqb " prefix is checked, so the version text itself can change without breaking
    // this test.
    EXPECT_EQ(run.out.rfind("vnqb ", 0), 0u);
}

}  // namespace
