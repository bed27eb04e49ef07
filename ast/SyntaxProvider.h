#pragma once
// The SQL dialect at the level of the syntax tree: parse entry points,
// identifier quoting, name comparison, aggregate and operator lists,
// capability flags and the extender registry.

#include <initializer_list>
#include <string>
#include <vector>

#include "ast/Node.h"
#include "platform/core/Object.h"

class TStringList;
class TSQLDatabaseObject;
class TSQLExpressionItem;
class TSQLFromObject;
class TSQLObjectColumn;
class TSQLSelectItem;
class TSQLSelectStatement;
class TUnionOperatorBitmap;
struct TvnParserClass;
struct TvnScannerClass;

class TastSyntaxProvider : public TObject {
    VN_CLASS(TastSyntaxProvider, TObject)
public:
    TastSyntaxProvider() = default;

    std::vector<TastClassToExtenderEntry> Extenders;  // in registration order

    // Class descriptors of the dialect's TvnBaseParser and TvnBaseScanner subclasses.
    virtual const TvnParserClass* GetParserClass() = 0;
    virtual const TvnScannerClass* GetScannerClass() = 0;
    // Parses a condition; RequireLeftOperand false lets predicates omit their
    // left operand (criteria cells). Raises EvnSQLError "Bad logical expression".
    // Abstract here, as running a parser is the dialect layer's part: a
    // dialect answers with vnParseLogicalExpression (dialects/SyntaxProviderParse.h).
    virtual TSQLExpressionItem* ParseLogicalExpression(const std::string& Text, bool RequireLeftOperand) = 0;
    virtual void GetStarAggregateNames(TStringList* List) = 0;
    virtual void Get1ParamAggregateNames(TStringList* List) = 0;
    virtual void GetPrefixed1ParamAggregateNames(TStringList* List) = 0;
    virtual TSQLFromObject* CreateSQLFromObject(const std::string& ObjectName, const std::string& Alias);
    virtual void GetComparisonOperators(TStringList* List);
    virtual void GetUnionOperatorsList(TStringList* List);
    virtual std::string GetQuoteBegin() const;
    virtual std::string GetQuoteEnd() const;
    virtual bool IsDBObjectNamesEqual(TSQLDatabaseObject* Object1, TSQLDatabaseObject* Object2);
    virtual bool IsColumnOfDBObject(TSQLObjectColumn* Column, TSQLDatabaseObject* Object);
    // A key under which name binding files FROM sources: two names that the
    // two comparisons above (or alias comparison, which ignores case) find
    // equal have equal keys. Binding looks only at the sources filed under
    // a name's key, so a dialect that compares names differently overrides
    // this too. Here: upper-cased, without the quotes of a quoted name (BareName).
    virtual std::string NameMatchKey(const std::string& Name) const;
    virtual bool IsUniversalExpressions();
    virtual bool IsSupportViews() = 0;
    virtual bool IsSupportUnions() = 0;
    virtual bool IsSupportBracketsInUnions() = 0;
    virtual bool IsSupportDerivedTables() = 0;
    virtual bool IsSupportSubQueryUnions() = 0;
    virtual bool IsSupportSubQueryBracketsInUnions() = 0;
    virtual bool IsSupportSubQueryDerivedTables() = 0;
    // True when Name (in any letter case) is a reserved word of the dialect and
    // so must be quoted to serve as a name. The base knows no reserved words.
    virtual bool IsReservedWord(const std::string& Name) const;

    // Parse entry points; the caller owns the result. Each raises EvnSQLError
    // with its own message ("Bad SELECT statement", "Bad expression", "Bad
    // object name", "Bad select item"); ParseExpression also leaves the message
    // as the only line of Errors (when given) before raising. They run the
    // dialect's scanner and parser, so they are defined in the dialect layer
    // (dialects/SyntaxProviderParse.cpp), where parser and tree meet; a program
    // that parses links that layer.
    TSQLSelectStatement* ParseSelect(const std::string& Text);
    TSQLExpressionItem* ParseExpression(const std::string& Text, TStringList* Errors);
    TSQLDatabaseObject* ParseObjectName(const std::string& Text);
    TSQLSelectItem* ParseSelectItem(const std::string& Text);

    std::string NormalizeUnionOperator(const std::string& Operator);
    // The shared icon of a union operator, or null.
    const TUnionOperatorBitmap* GetUnionOperatorIcon(const std::string& Operator);

    void RegisterExtender(const ClassRef* NodeClass, const ClassRef* ExtenderClass);
    void RegisterExtender(std::initializer_list<const ClassRef*> NodeClasses, const ClassRef* ExtenderClass);
    const ClassRef* FindExtenderClass(const ClassRef* NodeClass, bool AllowInherited) const;

private:
    // Compares two upper-cased names as the database knows them: a quoted
    // name without its quotes (BareName) equals the same name written bare.
    bool IsNamesEqualWithQuotes(std::string A, std::string B) const;
    // IsNamesEqualWithQuotes of the upper-cased A and B. Names in plain ASCII
    // are compared in place: binding compares every column qualifier with
    // many FROM sources, and upper-cased copies made most of that cost.
    bool IsNamesEqualIgnoringCase(const std::string& A, const std::string& B) const;
};
