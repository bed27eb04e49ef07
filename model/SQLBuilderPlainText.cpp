/*
 * Binds the SQL builder component to the plain-text statement builder.
 */
#include "model/SQLBuilderPlainText.h"

#include "ast/SQLBuilder.h"

const ClassRef* TvnSQLBuilderPlainText::SQLBuilderClass() { return TSQLBuilderPlainText::StaticClass(); }
