#pragma once
// A metadata provider over a data source named on a command line: an ODBC
// connection string or an SQLite database file.
#include <string>

class TComponent;
class TvnBaseMetadataProvider;

// A metadata provider owned by owner, over an ODBC connection string (useOdbc)
// or a SQLite database file, with its connection also owned by owner; the
// connection opens when the provider is first asked.
TvnBaseMetadataProvider* OpenMetadataProvider(TComponent* owner, bool useOdbc, const std::string& source);
