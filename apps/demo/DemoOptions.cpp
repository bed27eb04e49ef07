/*
 * Turns vnqb-demo's argument list into a DemoOptions value. Every mistake is raised as a
 * DemoUsageError for the caller to report.
 */
#include "DemoOptions.h"

#include <cstdlib>

// This text is printed both for --help and after a usage error.
const char* const DemoUsage =
        "usage: vnqb-demo [--sqlite FILE | --odbc CONNECTION-STRING] [--sql FILE]\n"
        "                 [--screenshot OUT.png [--page N]]\n"
        "Shows the query builder over the sample database (or the given source) with a live SQL pane.\n"
        "With --screenshot, lays the designer out without showing it, writes the picture and prints the SQL.\n";

DemoOptions ReadDemoOptions(const std::vector<std::string>& Args) {
    DemoOptions options;
    for (std::size_t i = 0; i < Args.size(); ++i) {
        const std::string& arg = Args[i];
        // The loop continues after the help flag, so later arguments are still checked and can
        // still raise an error.
        if (arg == "--help" || arg == "-h") {
            options.Help = true;
            continue;
        }
        // Any argument other than help must be one of these five options. Each of them takes the
        // next argument as its value.
        if (arg != "--sqlite" && arg != "--odbc" && arg != "--sql" && arg != "--screenshot" && arg != "--page")
            throw DemoUsageError{"unknown argument " + arg};
        // For example, ["--sql"] has size 1, so i+1 equals 1 and the call throws.
        if (i + 1 == Args.size()) throw DemoUsageError{arg + " needs a value"};
        const std::string& value = Args[++i];
        // If an option is repeated, the last value wins.
        if (arg == "--sqlite") options.SqliteFile = value;
        if (arg == "--odbc") options.OdbcConnection = value;
        if (arg == "--sql") options.SqlFile = value;
        if (arg == "--screenshot") options.ScreenshotFile = value;
        if (arg == "--page") {
            char* end = nullptr;
            const long page = std::strtol(value.c_str(), &end, 10);
            // A non-zero *end means characters follow the number, so "3x" is rejected; "-1" fails
            // the sign check.
            if (*end || page < 0) throw DemoUsageError{"--page needs a page number"};
            options.Page = static_cast<int>(page);
        }
    }
    // This check runs after the loop, so the order of --sqlite and --odbc does not matter.
    if (!options.SqliteFile.empty() && !options.OdbcConnection.empty())
        throw DemoUsageError{"give at most one of --sqlite and --odbc"};
    return options;
}
