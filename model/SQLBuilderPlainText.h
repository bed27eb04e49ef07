#pragma once
// The SQL builder component that delivers the query as plain SQL text.
#include "model/SQLBuilderComponent.h"

class TvnSQLBuilderPlainText : public TvnBaseSQLBuilder {
    VN_CLASS(TvnSQLBuilderPlainText, TvnBaseSQLBuilder)

public:
    using TvnBaseSQLBuilder::TvnBaseSQLBuilder;

    // TSQLBuilderPlainText.
    const ClassRef* SQLBuilderClass() override;
};
