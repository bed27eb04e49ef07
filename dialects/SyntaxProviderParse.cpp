// The parse entry points of the syntax provider: each runs one two-pass parse
// with the dialect's scanner and parser and hands the tree to the caller.

#include "dialects/SyntaxProviderParse.h"

#include "ast/Expressions.h"
#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "dialects/ParseErrorReport.h"
#include "parser/ParseProtocol.h"
#include "parser/SQLError.h"

namespace {

// Runs the parse and checks the class of the tree's root; the caller owns it.
template <class T>
T* Parse(TastSyntaxProvider* Provider, const std::string& Text, TvnParseEntry Entry,
         const TvnParseOptions& Options = {}) {
    TastNode* tree =
            vnParseText(Provider, *Provider->GetScannerClass(), *Provider->GetParserClass(), Text, Entry, Options);
    T* typed = dynamic_cast<T*>(tree);
    if (!typed && tree) {
        FreeNode(tree);
        throw EInvalidCast();
    }
    return typed;
}

}  // namespace

TSQLSelectStatement* TastSyntaxProvider::ParseSelect(const std::string& Text) {
    return Parse<TSQLSelectStatement>(this, Text, TvnParseEntry::Select);
}

TSQLExpressionItem* TastSyntaxProvider::ParseExpression(const std::string& Text, TStringList* Errors) {
    try {
        return Parse<TSQLExpressionItem>(this, Text, TvnParseEntry::Expression);
    } catch (const EvnSQLError& error) {
        // The message becomes the only line of Errors, as the component's select item and
        // condition parses report theirs; the error still reaches the caller.
        ReportParseError(Errors, error.Message());
        throw;
    }
}

TSQLDatabaseObject* TastSyntaxProvider::ParseObjectName(const std::string& Text) {
    return Parse<TSQLDatabaseObject>(this, Text, TvnParseEntry::ObjectName);
}

TSQLExpressionItem* vnParseLogicalExpression(TastSyntaxProvider* Provider, const std::string& Text,
                                             bool RequireLeftOperand) {
    TvnParseOptions options;
    options.RequireLeftOperand = RequireLeftOperand;
    return Parse<TSQLExpressionItem>(Provider, Text, TvnParseEntry::LogicalExpression, options);
}

TSQLSelectItem* TastSyntaxProvider::ParseSelectItem(const std::string& Text) {
    return Parse<TSQLSelectItem>(this, Text, TvnParseEntry::SelectItem);
}
