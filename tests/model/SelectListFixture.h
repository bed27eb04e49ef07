#pragma once
// A select list owned by a plain model object in the main query of a main
// control with the SQL-92 dialect, with helpers that load clauses of parsed
// statements into it and print the clauses it builds. The list belongs to no
// union member, so names are bound only where a test binds them.
#include <gtest/gtest.h>

#include <string>

#include "ModelTestSupport.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"

class SelectListTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A new row holding the expression Text (not output).
    TvnSelectItem* Row(const std::string& Text);
    // Loads the select list, WHERE, GROUP BY, HAVING and ORDER BY of the
    // first SELECT of SQL, in the order a union member and its query do.
    void LoadSelect(const std::string& SQL);
    // Loads Condition as WHERE (Kind gtWhere) or HAVING (gtHaving).
    void LoadCondition(const std::string& Condition, TvnQueryBuilderGroupByType Kind = gtWhere);

    // The clauses the list builds, as single-line text ("" for none).
    std::string SelectListText();
    std::string Where();
    std::string Having();
    std::string GroupBy();
    std::string OrderBy();
    // A condition as the printer writes it when parsed from Text.
    std::string Condition(const std::string& Text);
    // Prints and frees Node; "" for null.
    static std::string Printed(TastNode* Node);

    TvnQueryBuilder* Builder = nullptr;
    TvnSQL92SyntaxProvider* Provider = nullptr;
    TTestModelNode* Root = nullptr;
    TvnSelectList* List = nullptr;
};
