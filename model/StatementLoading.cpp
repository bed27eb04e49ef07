/*
 * Turns SQL text into a statement tree ready for loading, then puts such a tree into the control's
 * main query. Each function owns the tree while it works on it and frees it before rethrowing any
 * failure, so a caller never gets back a tree it must clean up after an error.
 */
#include "model/StatementLoading.h"

#include "ast/FromSourceScope.h"
#include "ast/Node.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"

TSQLSelectStatement* ParseStatementForLoading(TvnQueryBuilder* Control, const std::string& Text) {
    TvnBaseSyntaxProvider* syntaxProvider = Control->SyntaxProvider();
    if (!syntaxProvider) throw Exception("No syntax provider!");
    TSQLSelectStatement* statement = syntaxProvider->ParseSelect(Text);
    try {
        statement->SimplifyTree();
        if (Control->MetadataProvider()) statement->RefreshFieldsListRecursive(Control->MetadataProvider());
        TSQLFromSourceScope scope;
        statement->FixupObjects(scope);
    } catch (...) {
        FreeNode(statement);
        throw;
    }
    return statement;
}

void LoadMainQuery(TvnQueryBuilder* Control, TSQLSelectStatement* Statement) {
    // A statement the model cannot hold is refused before the model changes.
    try {
        CheckStatementLoadable(Statement);
    } catch (...) {
        FreeNode(Statement);
        throw;
    }
    Control->BeginUpdate();
    try {
        Control->Query->Clear();
        Control->Query->LoadFromAST(Statement);
    } catch (...) {
        // EndUpdate runs on the failing path as well, which keeps it paired with BeginUpdate.
        Control->EndUpdate();
        throw;
    }
    Control->EndUpdate();
}
