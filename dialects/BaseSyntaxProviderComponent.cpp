/*
 * A dialect component wrapping an AST syntax provider. The provider is created in
 * AfterConstruction and freed in the destructor. Nearly every method forwards to it, so none may
 * run before AfterConstruction. ParseLogicalExpression and ParseSelectItem turn EvnSQLError into
 * an error report and a null result. The aggregate helpers rebuild name lists on each call, and
 * the component keeps a list of registered query-builder links that it asks to re-read its
 * capabilities.
 */
#include "dialects/BaseSyntaxProviderComponent.h"

#include <algorithm>

#include "ast/SyntaxProvider.h"
#include "dialects/ParseErrorReport.h"
#include "dialects/QueryBuilderLink.h"
#include "parser/SQLError.h"

void TvnBaseSyntaxProvider::AfterConstruction() {
    inherited::AfterConstruction();
    // Creating the provider after the constructor lets a dialect's override of
    // CreateASTSyntaxProvider run; a virtual call made inside the base constructor would reach
    // only the base version.
    ASTSyntaxProvider = CreateASTSyntaxProvider();
}

// FreeAndNil leaves the pointer null, so a later forwarder call fails on a null pointer rather
// than on freed memory.
TvnBaseSyntaxProvider::~TvnBaseSyntaxProvider() { FreeAndNil(ASTSyntaxProvider); }

std::string TvnBaseSyntaxProvider::GetQuoteBegin() { return ASTSyntaxProvider->GetQuoteBegin(); }
std::string TvnBaseSyntaxProvider::GetQuoteEnd() { return ASTSyntaxProvider->GetQuoteEnd(); }

TSQLExpressionItem* TvnBaseSyntaxProvider::ParseLogicalExpression(const std::string& Text, TStrings* Errors,
                                                                  bool RequireLeftOperand) {
    try {
        return ASTSyntaxProvider->ParseLogicalExpression(Text, RequireLeftOperand);
    } catch (const EvnSQLError& error) {
        ReportParseError(Errors, error.Message());
        return nullptr;
    }
}

// No properties form by default; a null class means there is none.
TClass TvnBaseSyntaxProvider::GetEditPropsFormClass(TComponent*) { return nullptr; }

TSQLFromObject* TvnBaseSyntaxProvider::CreateSQLFromObject(const std::string& ObjectName, const std::string& Alias) {
    return ASTSyntaxProvider->CreateSQLFromObject(ObjectName, Alias);
}

void TvnBaseSyntaxProvider::GetComparisonOperators(TStringList* List) {
    ASTSyntaxProvider->GetComparisonOperators(List);
}
void TvnBaseSyntaxProvider::GetStarAggregateNames(TStringList* List) { ASTSyntaxProvider->GetStarAggregateNames(List); }

void TvnBaseSyntaxProvider::Get1ParamAggregateNames(TStringList* List) {
    ASTSyntaxProvider->Get1ParamAggregateNames(List);
}

void TvnBaseSyntaxProvider::GetPrefixed1ParamAggregateNames(TStringList* List) {
    ASTSyntaxProvider->GetPrefixed1ParamAggregateNames(List);
}

bool TvnBaseSyntaxProvider::IsDBObjectNamesEqual(TSQLDatabaseObject* Object1, TSQLDatabaseObject* Object2) {
    return ASTSyntaxProvider->IsDBObjectNamesEqual(Object1, Object2);
}

bool TvnBaseSyntaxProvider::IsColumnOfDBObject(TSQLObjectColumn* Column, TSQLDatabaseObject* Object) {
    return ASTSyntaxProvider->IsColumnOfDBObject(Column, Object);
}

// ParseSelect, ParseObjectName and ParseExpression catch nothing, so their parse errors reach the
// caller in whatever form the tree provider uses.
TSQLSelectStatement* TvnBaseSyntaxProvider::ParseSelect(const std::string& Text) {
    return ASTSyntaxProvider->ParseSelect(Text);
}

TSQLDatabaseObject* TvnBaseSyntaxProvider::ParseObjectName(const std::string& Text) {
    return ASTSyntaxProvider->ParseObjectName(Text);
}

TSQLExpressionItem* TvnBaseSyntaxProvider::ParseExpression(const std::string& Text, TStringList* Errors) {
    return ASTSyntaxProvider->ParseExpression(Text, Errors);
}

TSQLSelectItem* TvnBaseSyntaxProvider::ParseSelectItem(const std::string& Text, TStrings* Errors) {
    try {
        return ASTSyntaxProvider->ParseSelectItem(Text);
    } catch (const EvnSQLError& error) {
        ReportParseError(Errors, error.Message());
        return nullptr;
    }
}

bool TvnBaseSyntaxProvider::IsNameOfStarAggregate(const std::string& Name) {
    TStringList names;  // case-insensitive
    GetStarAggregateNames(&names);
    // The list is rebuilt on every call and the name is upper-cased before the lookup.
    return names.IndexOf(AnsiUpperCase(Name)) >= 0;
}

bool TvnBaseSyntaxProvider::IsNameOfAggregate(const std::string& Name) {
    TStringList names;  // case-insensitive
    Get1ParamAggregateNames(&names);
    return names.IndexOf(AnsiUpperCase(Name)) >= 0;
}

bool TvnBaseSyntaxProvider::IsNameOfPrefixedAggregate(const std::string& Name) {
    TStringList names;  // case-insensitive
    GetPrefixed1ParamAggregateNames(&names);
    return names.IndexOf(AnsiUpperCase(Name)) >= 0;
}

// For example, " count " becomes "COUNT". The spelling is taken from the first list that holds the
// name, searched in star, one-parameter, prefixed order; an unknown name comes back trimmed and
// upper-cased.
std::string TvnBaseSyntaxProvider::AggregateNormalize(const std::string& Name) {
    const std::string normalized = AnsiUpperCase(Trim(Name));
    TStringList names;  // case-insensitive
    for (void (TvnBaseSyntaxProvider::*fill)(TStringList*) :
         {&TvnBaseSyntaxProvider::GetStarAggregateNames, &TvnBaseSyntaxProvider::Get1ParamAggregateNames,
          &TvnBaseSyntaxProvider::GetPrefixed1ParamAggregateNames}) {
        (this->*fill)(&names);
        const int index = names.IndexOf(normalized);
        if (index >= 0) return names.Get(index);
    }
    return normalized;
}

void TvnBaseSyntaxProvider::RegisterQueryBuilder(TvnQueryBuilderLink* QueryBuilder) {
    // Nothing stops duplicates; a link registered twice is notified twice and needs two
    // unregisters.
    QueryBuilders.push_back(QueryBuilder);
}

// Removes only the first matching entry; an unknown link is ignored.
void TvnBaseSyntaxProvider::UnregisterQueryBuilder(TvnQueryBuilderLink* QueryBuilder) {
    const auto found = std::find(QueryBuilders.begin(), QueryBuilders.end(), QueryBuilder);
    if (found != QueryBuilders.end()) QueryBuilders.erase(found);
}

void TvnBaseSyntaxProvider::SendCapsChangedNotifications() {
    // A control may unregister while it re-reads; the others are still asked.
    const std::vector<TvnQueryBuilderLink*> queryBuilders = QueryBuilders;
    for (TvnQueryBuilderLink* queryBuilder : queryBuilders) queryBuilder->ReadSyntaxProviderCaps();
}
