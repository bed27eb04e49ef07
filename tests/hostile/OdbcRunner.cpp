/*
 * Runs SQL on one ODBC connection, which the constructor opens and the destructor closes. Each
 * Execute or Rows call opens its own statement handle on that connection, converts the text to
 * wide characters and executes it directly. Rows flattens each fetched row into a single string,
 * and SortedRows builds on Rows. WithDatabase only edits the connection string and needs no
 * connection.
 */
#include "tests/hostile/OdbcRunner.h"

#include <algorithm>

#include "platform/db/OdbcResult.h"
#include "platform/db/OdbcText.h"
#include "platform/db/Utf8ThreadLocale.h"

OdbcRunner::OdbcRunner(const std::string& ConnectionString) {
    // The UTF-8 thread locale stays in force while the connection string is converted and the
    // driver connects.
    const TUtf8ThreadLocale utf8;
    odbc::WideString text = odbc::ToWide(ConnectionString);
    FConnection.Check(SQLDriverConnectW(FConnection.Get(), nullptr, text.data(), SQLSMALLINT(text.size()), nullptr, 0,
                                        nullptr, SQL_DRIVER_NOPROMPT),
                      "SQLDriverConnect");
}

OdbcRunner::~OdbcRunner() { SQLDisconnect(FConnection.Get()); }

void OdbcRunner::Execute(const std::string& SQL) {
    odbc::StatementHandle statement(FConnection.Get());
    odbc::WideString text = odbc::ToWide(SQL);
    const SQLRETURN rc = SQLExecDirectW(statement.Get(), text.data(), SQLINTEGER(text.size()));
    // A statement that affects no rows returns SQL_NO_DATA from SQLExecDirect. That is accepted
    // here and not raised as an error.
    if (rc != SQL_NO_DATA) statement.Check(rc, "SQLExecDirect");
}

std::vector<std::string> OdbcRunner::Rows(const std::string& SQL) {
    odbc::StatementHandle statement(FConnection.Get());
    odbc::WideString text = odbc::ToWide(SQL);
    statement.Check(SQLExecDirectW(statement.Get(), text.data(), SQLINTEGER(text.size())), "SQLExecDirect");
    const TRowSet result = odbc::FetchAll(statement);
    std::vector<std::string> rows;
    for (const TRowSet::Row& row : result.Rows) {
        std::string line;
        // For example, a row holding 1 and "a" becomes "1 | a". A row with no columns becomes the
        // empty string.
        for (std::size_t i = 0; i < row.size(); ++i) line += (i ? " | " : "") + row[i].AsString();
        rows.push_back(line);
    }
    return rows;
}

std::vector<std::string> OdbcRunner::SortedRows(const std::string& SQL) {
    std::vector<std::string> rows = Rows(SQL);
    std::sort(rows.begin(), rows.end());
    return rows;
}

std::string WithDatabase(const std::string& ConnectionString, const std::string& Database) {
    const std::size_t start = ConnectionString.find("Database=");
    if (start == std::string::npos) return ConnectionString + ";Database=" + Database;
    // 9 is the length of "Database=". If no ';' follows, find returns npos and min cuts at the
    // end, so "Driver=X;Database=old;NoCreat=1" with "new" gives
    // "Driver=X;Database=new;NoCreat=1". The match is case-sensitive.
    const std::size_t value = start + 9;
    const std::size_t end = std::min(ConnectionString.find(';', value), ConnectionString.size());
    return ConnectionString.substr(0, value) + Database + ConnectionString.substr(end);
}
