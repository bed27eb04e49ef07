#pragma once
// The command line of vnqb-demo.
#include <string>
#include <vector>

struct DemoOptions {
    // The metadata source: an SQLite file (the sample database by default)
    // or an ODBC connection string.
    std::string SqliteFile;
    std::string OdbcConnection;
    // A file whose query the designer starts with.
    std::string SqlFile;
    // Headless: the picture to write instead of showing the window.
    std::string ScreenshotFile;
    // The page shown in the picture (0: the main query).
    int Page = 0;
    bool Help = false;
};

// Reads the arguments after the program name; raises DemoUsageError on a
// mistake.
DemoOptions ReadDemoOptions(const std::vector<std::string>& Args);

struct DemoUsageError {
    std::string Message;
};

extern const char* const DemoUsage;
