#pragma once
// A main control with the SQL-92 dialect whose main query is loaded from
// statement texts, as the control loads an assigned SQL text.
#include <gtest/gtest.h>

#include <string>

#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

class QueryModelTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses SQL, simplifies it, refreshes its field lists (with the control's
    // metadata provider, if any) and binds its names, as the control does
    // with a new text.
    TSQLSelectStatement* Parse(const std::string& SQL);
    // Replaces the main query by SQL, in one update bracket of the control.
    void Load(const std::string& SQL);
    // SQL as the parser reads and the printer writes it, on one line.
    std::string Parsed(const std::string& SQL);
    // The main query's text.
    std::string Generated() const { return Builder->Query->GetSQL(); }
    // Member Index of the main query in statement order.
    TvnUnionSubQuery* Member(int Index) const;

    TvnQueryBuilder* Builder = nullptr;
    TvnSQL92SyntaxProvider* Provider = nullptr;
};
