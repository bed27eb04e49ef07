/*
 * Wraps one ODBC connection handle whose existence is what makes the connection open. Open creates
 * and connects it. Close disconnects and drops it. A new connection string or destruction closes
 * it first. Schema and describe requests open the connection on demand and run through
 * ClosingWhenLost, which drops a handle whose server has gone so that the next call reconnects.
 */
#include "platform/db/ADOConnection.h"

#include "platform/core/TypInfo.h"
#include "platform/db/ADODataSet.h"
#include "platform/db/DBErrors.h"
#include "platform/db/OdbcCatalog.h"
#include "platform/db/OdbcText.h"
#include "platform/db/Utf8ThreadLocale.h"

// The handle is allocated from odbc::Environment() and kept out of the header, so no ODBC types
// appear there.
struct TADOConnection::Handle {
    odbc::ConnectionHandle Connection{odbc::Environment()};
};

VN_PUBLISHED(TADOConnection) {
    props.String("ConnectionString", &TADOConnection::ConnectionString, &TADOConnection::SetConnectionString);
}

TADOConnection::TADOConnection(TComponent* AOwner) : TComponent(AOwner) {}

TADOConnection::~TADOConnection() = default;

void TADOConnection::Destroy() {
    Close();
    inherited::Destroy();
}

void TADOConnection::SetConnectionString(const std::string& value) {
    // An equal string returns early, so assigning the current value keeps an open connection open.
    if (value == FConnectionString) return;
    Close();
    FConnectionString = value;
}

bool TADOConnection::Connected() const noexcept { return FHandle != nullptr; }

void TADOConnection::Open() {
    if (FHandle) return;
    const TUtf8ThreadLocale utf8;
    // The handle stays in a local until the connect succeeds, so a failing connect frees it and
    // leaves Connected false.
    auto handle = std::make_unique<Handle>();
    odbc::WideString text = odbc::ToWide(FConnectionString);
    // SQL_DRIVER_NOPROMPT means the driver never asks for missing details, so an incomplete string
    // fails here and Check reports the failure.
    handle->Connection.Check(SQLDriverConnectW(handle->Connection.Get(), nullptr, text.data(), SQLSMALLINT(text.size()),
                                               nullptr, 0, nullptr, SQL_DRIVER_NOPROMPT),
                             "SQLDriverConnect");
    FHandle = std::move(handle);
}

void TADOConnection::Close() {
    if (!FHandle) return;
    // Closing cannot fail in a way the caller could act on: the handle is released in any case.
    SQLDisconnect(FHandle->Connection.Get());
    FHandle.reset();
}

void TADOConnection::OpenSchema(TSchemaInfo Schema, const TSchemaRestrictions& Restrictions,
                                const std::string& SchemaID, TADODataSet* DataSet) {
    // A non-empty SchemaID is refused before any connection is made.
    if (!SchemaID.empty()) throw EDatabaseError("Schema '" + SchemaID + "' of the provider is not supported");
    Open();
    ClosingWhenLost([&] {
        // Each schema kind maps to its own catalog call on the open handle.
        switch (Schema) {
            case siTables:
                DataSet->LoadRowSet(odbc::TablesSchema(FHandle->Connection, Restrictions));
                break;
            case siForeignKeys:
                DataSet->LoadRowSet(odbc::ForeignKeysSchema(FHandle->Connection, Restrictions));
                break;
        }
    });
}

std::vector<TRowSetColumn> TADOConnection::DescribeCommand(const std::string& text) {
    Open();
    std::vector<TRowSetColumn> columns;
    // Preparing runs inside ClosingWhenLost, so losing the server while describing also resets the
    // connection.
    ClosingWhenLost([&] { columns = odbc::DescribeQuery(FHandle->Connection, text); });
    return columns;
}

void TADOConnection::ClosingWhenLost(const std::function<void()>& Work) {
    try {
        Work();
    } catch (const EODBCError& e) {
        // A server that went away leaves a handle that fails every later call: drop it, so
        // that the next call connects afresh and works once the server is back.
        SQLUINTEGER dead = SQL_CD_FALSE;
        // dead stays SQL_CD_FALSE when the driver cannot report the attribute, so this check
        // counts only when the query succeeds and answers true.
        const SQLRETURN rc = SQLGetConnectAttr(FHandle->Connection.Get(), SQL_ATTR_CONNECTION_DEAD, &dead, 0, nullptr);
        // SQLSTATE class 08 is the standard connection-exception class, for example 08S01 for a
        // broken link. Either sign closes the connection, and the bare throw passes the original
        // EODBCError on.
        if (e.SQLState().starts_with("08") || (SQL_SUCCEEDED(rc) && dead == SQL_CD_TRUE)) Close();
        throw;
    }
}
