#pragma once
// A main control with its window, filling a shown form, with the designer
// registered, the SQL-92 dialect and a metadata provider that knows no
// tables: SQL is assigned as an application assigns it and becomes due when
// the posted messages are processed. Mouse and key input as in the
// platform's own tests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/QueryBuilder.h"
#include "tests/ui/UiFixture.h"

class TvnSQL92SyntaxProvider;
class TvnUnionSubQuery;
class TvnQueryBuilderWorkArea;

class DesignerTest : public UiFixture {
protected:
    void SetUp() override;
    void TearDown() override;

    // SetSQL, then the posted message is handled.
    void Assign(const std::string& SQL);
    // The main query's shown member, and its work area.
    TvnUnionSubQuery* Shown() const;
    TvnQueryBuilderWorkArea* ShownWorkArea() const;

    TvnQueryBuilder* Builder = nullptr;
    TvnSQL92SyntaxProvider* Provider = nullptr;
    // "text | message" of every OnSQLError report.
    std::vector<std::string> Reports;
};
