#pragma once
// A test's own ODBC connection, beside the one the metadata provider uses: it runs the
// statements a test writes by hand and the SQL the query builder generates, and reads
// their rows as text.
#include <string>
#include <vector>

#include "platform/db/OdbcHandles.h"

class OdbcRunner {
public:
    // Connects; a failure raises EODBCError.
    explicit OdbcRunner(const std::string& ConnectionString);
    ~OdbcRunner();
    OdbcRunner(const OdbcRunner&) = delete;
    OdbcRunner& operator=(const OdbcRunner&) = delete;

    // Runs SQL (one or more statements, as the driver allows), discarding any result.
    void Execute(const std::string& SQL);
    // Runs the query SQL: its rows, each as its values joined by " | ", in the order the
    // database returns them.
    std::vector<std::string> Rows(const std::string& SQL);
    // The same, sorted, for results whose order the query does not fix.
    std::vector<std::string> SortedRows(const std::string& SQL);

private:
    odbc::ConnectionHandle FConnection{odbc::Environment()};
};

// ConnectionString with its Database= value replaced by Database.
std::string WithDatabase(const std::string& ConnectionString, const std::string& Database);
