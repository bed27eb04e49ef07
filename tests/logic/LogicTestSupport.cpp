/*
 * Shared helpers: one lazily made SQL-92 provider, condition parsing into owned trees, and
 * null-safe printing.
 */
#include "LogicTestSupport.h"

// Created on first call, freed at program exit.
TastSyntaxProvider* SQL92() {
    struct Holder {
        Holder() : Provider(TastSQL92SyntaxProvider::Create()) {}
        ~Holder() { Provider->Free(); }
        TastSyntaxProvider* Provider;
    };
    static Holder holder;
    return holder.Provider;
}

NodePtr<TSQLExpressionItem> ParseCondition(const std::string& Text, bool RequireLeftOperand) {
    return NodePtr<TSQLExpressionItem>(SQL92()->ParseLogicalExpression(Text, RequireLeftOperand));
}

std::string Text(TastNode* Node) { return Node ? Node->GetSimpleSQL() : "<null>"; }
