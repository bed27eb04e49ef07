#pragma once
// A main control with the SQL-92 dialect and a root model object, and FROM
// clauses loaded into the model from parsed statements.
#include <gtest/gtest.h>

#include <string>

#include "ModelTestSupport.h"
#include "ast/Statements.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"

class FromClauseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Parses a statement and loads its first FROM clause into a new model
    // FROM clause owned by Root; Expected receives the clause's text as
    // parsed. With Links, the names are bound first and the ON conditions
    // are split into links, as a union member loads its FROM clause.
    TvnFromClause* Load(const std::string& SQL, std::string* Expected = nullptr, bool Links = false);
    // The text of a new tree of Item.
    static std::string Print(TvnDatasourceBase* Item);
    // The FROM clause text of SQL as the model writes it without links.
    std::string Written(const std::string& SQL);

    TvnQueryBuilder* Builder = nullptr;
    TvnSQL92SyntaxProvider* Provider = nullptr;
    TTestModelNode* Root = nullptr;
};
