/*
 * Reads a statement's result set into a TRowSet. DescribeColumns maps each column's SQL type to a
 * TFieldType, and FetchAll fetches row by row, reading columns 1 to n in ascending order as
 * SQLGetData requires by default. ReadValue picks the C type from the field type: whole numbers as
 * 64-bit integers, float and decimal as double, and everything else, including dates, blobs and
 * unknown types, as wide text converted to UTF-8.
 */
#include "platform/db/OdbcResult.h"

#include <algorithm>
#include <iterator>

#include "platform/db/OdbcText.h"

namespace odbc {

namespace {

// TINYINT shares ftSmallint. Types not listed become ftUnknown and are later read as text.
TFieldType FieldTypeOf(SQLSMALLINT sqlType) {
    switch (sqlType) {
        case SQL_CHAR:
        case SQL_VARCHAR:
            return ftString;
        case SQL_WCHAR:
        case SQL_WVARCHAR:
            return ftWideString;
        case SQL_LONGVARCHAR:
            return ftMemo;
        case SQL_WLONGVARCHAR:
            return ftWideMemo;
        case SQL_TINYINT:
        case SQL_SMALLINT:
            return ftSmallint;
        case SQL_INTEGER:
            return ftInteger;
        case SQL_BIGINT:
            return ftLargeint;
        case SQL_BIT:
            return ftBoolean;
        case SQL_REAL:
        case SQL_FLOAT:
        case SQL_DOUBLE:
            return ftFloat;
        case SQL_DECIMAL:
        case SQL_NUMERIC:
            return ftBCD;
        case SQL_TYPE_DATE:
        case SQL_DATE:
            return ftDate;
        case SQL_TYPE_TIME:
        case SQL_TIME:
            return ftTime;
        case SQL_TYPE_TIMESTAMP:
        case SQL_TIMESTAMP:
            return ftDateTime;
        case SQL_BINARY:
        case SQL_VARBINARY:
        case SQL_LONGVARBINARY:
            return ftBlob;
        default:
            return ftUnknown;
    }
}

// SQL_BIT counts as a whole number, so booleans arrive as 0 or 1.
bool IsWholeNumber(TFieldType type) {
    return type == ftSmallint || type == ftInteger || type == ftLargeint || type == ftBoolean;
}

// Long text arrives in 1024-character chunks: SQL_SUCCESS_WITH_INFO means more remains, and
// SQL_SUCCESS or SQL_NO_DATA ends the read.
TFieldValue ReadText(const StatementHandle& statement, SQLUSMALLINT column) {
    WideString text;
    SQLWCHAR buffer[1024];
    for (;;) {
        SQLLEN indicator = 0;
        const SQLRETURN rc = SQLGetData(statement.Get(), column, SQL_C_WCHAR, buffer, sizeof buffer, &indicator);
        if (rc == SQL_NO_DATA) break;
        statement.Check(rc, "SQLGetData");
        // NULL gives a null value, while empty text gives an empty string, which is not null.
        if (indicator == SQL_NULL_DATA) return TFieldValue();
        // Every chunk is NUL-terminated; all but the last fill the buffer.
        text.append(buffer, TerminatedLength(buffer, std::size(buffer)));
        if (rc == SQL_SUCCESS) break;
    }
    return TFieldValue(FromWide(text));
}

TFieldValue ReadValue(const StatementHandle& statement, SQLUSMALLINT column, TFieldType type) {
    SQLLEN indicator = 0;
    if (IsWholeNumber(type)) {
        SQLBIGINT value = 0;
        statement.Check(SQLGetData(statement.Get(), column, SQL_C_SBIGINT, &value, 0, &indicator), "SQLGetData");
        return indicator == SQL_NULL_DATA ? TFieldValue() : TFieldValue(static_cast<long long>(value));
    }
    if (type == ftFloat || type == ftBCD) {
        double value = 0;
        // Decimal columns are converted to double by the driver, so they hold only double
        // precision.
        statement.Check(SQLGetData(statement.Get(), column, SQL_C_DOUBLE, &value, 0, &indicator), "SQLGetData");
        return indicator == SQL_NULL_DATA ? TFieldValue() : TFieldValue(value);
    }
    return ReadText(statement, column);
}

}  // namespace

std::vector<TRowSetColumn> DescribeColumns(const StatementHandle& statement) {
    SQLSMALLINT count = 0;
    statement.Check(SQLNumResultCols(statement.Get(), &count), "SQLNumResultCols");
    std::vector<TRowSetColumn> columns;
    for (SQLUSMALLINT i = 1; i <= count; ++i) {
        SQLSMALLINT nameLength = 0, sqlType = 0, digits = 0, nullable = 0;
        SQLULEN size = 0;
        // The length a driver reports is not always that of the whole name (through the
        // driver manager's conversion it can be that of the part that fitted), so a name
        // that fills the buffer is asked for again with twice the room.
        WideString text(256, 0);
        for (;;) {
            const SQLRETURN rc = SQLDescribeColW(statement.Get(), i, text.data(), SQLSMALLINT(text.size()), &nameLength,
                                                 &sqlType, &size, &digits, &nullable);
            statement.Check(rc, "SQLDescribeCol");
            const size_t length = TerminatedLength(text.data(), text.size());
            // For example, a 300-character name in the 256-character buffer reaches the last slot
            // and is asked for again with 512.
            const bool filled = length + 1 >= text.size() || size_t(nameLength) >= text.size();
            // Growth stops at 16384 characters, and what fitted is kept.
            if (!filled || text.size() >= 16384) {
                text.resize(length);
                break;
            }
            text.assign(text.size() * 2, 0);
        }
        columns.push_back({FromWide(text), FieldTypeOf(sqlType)});
    }
    return columns;
}

TRowSet FetchAll(const StatementHandle& statement) {
    TRowSet result;
    // The columns are described before fetching, so a result without rows still reports its
    // columns.
    result.Columns = DescribeColumns(statement);
    for (;;) {
        const SQLRETURN rc = SQLFetch(statement.Get());
        if (rc == SQL_NO_DATA) break;
        statement.Check(rc, "SQLFetch");
        TRowSet::Row row;
        row.reserve(result.Columns.size());
        for (size_t i = 0; i < result.Columns.size(); ++i)
            row.push_back(ReadValue(statement, SQLUSMALLINT(i + 1), result.Columns[i].DataType));
        result.Rows.push_back(std::move(row));
    }
    return result;
}

}  // namespace odbc
