#pragma once
// Loading a statement into the main query the way the main control does when
// its SQL is set, for programs and tests that drive the model without a window.
#include <string>

class TSQLSelectStatement;
class TvnQueryBuilder;

// Parses Text with Control's syntax provider component and prepares the new
// tree as the control does before loading it: SimplifyTree, the field lists
// of its FROM sources from Control's metadata provider (left empty while none
// is connected), then the binding of names to FROM sources. Raises
// EvnSQLError for a syntax error and "No syntax provider!" without a syntax
// provider. The caller owns the result.
TSQLSelectStatement* ParseStatementForLoading(TvnQueryBuilder* Control, const std::string& Text);

// Replaces Control's main query by Statement, which it takes over, inside one
// update bracket of the control, so the SQL builder components refresh once.
// A statement the model cannot hold is refused (and freed) with the model
// left as it was.
void LoadMainQuery(TvnQueryBuilder* Control, TSQLSelectStatement* Statement);
