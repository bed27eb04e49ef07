/*
 * Writes SQL text for SELECT statements and their parts through TSQLBuilder. It also keeps the
 * member lists of union chains and join chains, and refreshes the field lists of FROM sources
 * through a metadata provider. A statement is a union chain of SELECT blocks. Each block writes
 * its clauses in a fixed order, and each FROM chain writes its sources with join operators and ON
 * conditions. Most parts write their own leading blank or line break; a Space right after another
 * one is a no-op. The sub-query proxy builds a statement tree through GetASTTree whenever it must
 * render it, frees that tree afterwards, and refuses the list and assign operations.
 */
#include "ast/Statements.h"

#include <utility>

#include "ast/ExpressionSupport.h"
#include "ast/IdentifierQuoting.h"
#include "ast/MetadataProvider.h"
#include "ast/SQLBuilder.h"
#include "ast/SimpleText.h"

namespace {

// Writes two keywords separated by one blank. Any blank before them is left to the caller.
void WriteKeywords(TSQLBuilder* Builder, const char* First, const char* Second) {
    Builder->WriteKeyword(First);
    Builder->Space();
    Builder->WriteKeyword(Second);
}

// Throws an Exception naming the operation. Being noreturn lets the proxy's overrides with return
// values end without a return statement.
[[noreturn]] void RefuseOnProxy(const char* Operation) {
    throw Exception(std::string(Operation) + " can't be called with TSQLSubSelectStatementProxy");
}

// Every SELECT block of the union chain has at least one FROM source and
// at least one select item.
bool IsCompleteUnionChain(TSQLSubQueryExpressions* Chain) {
    // An empty chain counts as incomplete.
    if (Chain->GetCount() == 0) return false;
    for (int i = 0; i < Chain->GetCount(); ++i) {
        TSQLSubQueryExpression* member = Chain->GetItems(i);
        // A nested group is checked recursively, and one incomplete member makes the whole chain
        // incomplete.
        if (auto* group = dynamic_cast<TSQLSubQueryExpressions*>(member)) {
            if (!IsCompleteUnionChain(group)) return false;
        } else if (auto* block = dynamic_cast<TSQLSubQuerySelectExpression*>(member)) {
            std::vector<TSQLFromSource*> sources;
            // A block without a FROM clause has no sources and so fails the check.
            if (block->FromClause) block->FromClause->GetLeafSources(sources);
            if (sources.empty() || !block->SelectItems || block->SelectItems->GetCount() == 0) return false;
        } else {
            // Any member that is neither a group nor a SELECT block counts as incomplete.
            return false;
        }
    }
    return true;
}

}  // namespace

// ---- select list --------------------------------------------------------------------

TSQLSelectItem* TSQLSelectItems::GetItems(int Index) const {
    return As<TSQLSelectItem>(TastNodeWithList::GetItems(Index));
}

void TSQLSelectItemAllColumns::BuildSQLDirect(TSQLBuilder* Builder, bool) { Builder->WriteSymbol("*"); }

void TSQLSelectItemAllTableColumns::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // With no table, nothing is written, not even ".*".
    if (!Table) return;
    Table->BuildSQL(Builder, MultiLine);
    Builder->WriteSymbol(".*");
}

void TSQLSelectItemExpression::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // An alias of the alias-equals kind is written in front of the expression with no blanks. For
    // example, alias a and expression x give "a=x".
    if (Is<TSQLAliasAliasEqualsObject>(Alias)) {
        Alias->BuildSQL(Builder, MultiLine);
        Builder->WriteSymbol("=");
        Print(Expression, Builder, MultiLine);
        return;
    }
    Print(Expression, Builder, MultiLine);
    // An alias of the object-alias kind follows the expression after a blank, as in "x a". Other
    // aliases, or none, write only the expression.
    if (Is<TSQLAliasObjectAlias>(Alias)) {
        Builder->Space();
        Alias->BuildSQL(Builder, MultiLine);
    }
}

// ---- select modes, GROUP BY, ORDER BY -------------------------------------------------

void TSQLSubQuerySelectModeAll::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    // BuildSelectList has already written a blank, so this Space emits nothing and only one blank
    // separates the keywords.
    Builder->Space();
    Builder->WriteKeyword("ALL");
}

void TSQLSubQuerySelectModeDistinct::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    Builder->Space();
    Builder->WriteKeyword("DISTINCT");
}

void TSQLGroupByList::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // GROUP BY begins its own line or blank, so the block can Print it without adding white space.
    Builder->NewLineOrSpace(MultiLine);
    WriteKeywords(Builder, "GROUP", "BY");
    Builder->Space();
    BuildSQLList(Builder, MultiLine);
}

void TSQLGroupByList::BuildSQLList(TSQLBuilder* Builder, bool MultiLine) {
    // Writes only the list items, without the GROUP BY keywords.
    TastNodeWithList::BuildSQLDirect(Builder, MultiLine);
}

void TSQLOrderByItem::Assign(const TPersistent* Source) {
    TastNode::Assign(Source);
    // Order is copied only when the source is also an order item.
    if (const auto* source = dynamic_cast<const TSQLOrderByItem*>(Source)) Order = source->Order;
}

void TSQLOrderByItem::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    Print(Expression, Builder, MultiLine);
    // Only descending order is written. Ascending, the default, adds nothing.
    if (Order == obDesc) {
        Builder->Space();
        Builder->WriteKeyword("DESC");
    }
}

TSQLOrderByItem* TSQLOrderByClause::GetItems(int Index) const {
    return As<TSQLOrderByItem>(TastNodeWithList::GetItems(Index));
}

// ---- union members --------------------------------------------------------------------

void TSQLSubQueryExpression::Assign(const TPersistent* Source) {
    TastNode::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLSubQueryExpression*>(Source)) {
        UnionOperator = source->UnionOperator;
        UnionAll = source->UnionAll;
    }
}

void TSQLSubQueryExpression::BuildUnionOperator(TSQLBuilder* Builder) {
    // The parser leaves the operator of a chain's first item empty; moved to
    // a later place, such an item joins by the default operator.
    Builder->WriteKeyword(UnionOperator.empty() ? "union" : UnionOperator);
    // Example: UnionOperator "" and UnionAll true give "union ALL".
    if (UnionAll) {
        Builder->Space();
        Builder->WriteKeyword("ALL");
    }
}

std::string TSQLSubQueryExpression::GetSimpleUnionOperator() {
    // Renders the operator alone as single-line plain text through SimpleText.
    return SimpleText([this](TSQLBuilder* Builder) { BuildUnionOperator(Builder); });
}

// ---- SELECT block ---------------------------------------------------------------------

void TSQLSubQuerySelectExpression::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // The clause order is fixed, and each clause writer returns at once when its clause is absent.
    BuildSelectList(Builder, MultiLine);
    BuildFromClause(Builder, MultiLine);
    BuildWhereClause(Builder, MultiLine);
    BuildGroupByClause(Builder, MultiLine);
    BuildHavingClause(Builder, MultiLine);
    BuildOrderByClause(Builder, MultiLine);
}

void TSQLSubQuerySelectExpression::BuildSelectList(TSQLBuilder* Builder, bool MultiLine) {
    Builder->WriteKeyword("SELECT");
    if (SelectMode) {
        Builder->Space();
        SelectMode->BuildSQL(Builder, MultiLine);
    }
    // An empty or absent select list leaves "SELECT", plus any mode, with nothing after it.
    if (SelectItems && SelectItems->GetCount() > 0) {
        Builder->Space();
        SelectItems->BuildSQL(Builder, MultiLine);
    }
}

void TSQLSubQuerySelectExpression::BuildFromClause(TSQLBuilder* Builder, bool MultiLine) {
    if (!FromClause) return;
    Builder->NewLineOrSpace(MultiLine);
    Builder->WriteKeyword("FROM");
    Builder->Space();
    FromClause->BuildSQL(Builder, MultiLine);
}

void TSQLSubQuerySelectExpression::BuildWhereClause(TSQLBuilder* Builder, bool MultiLine) {
    if (!WhereExpression) return;
    Builder->NewLineOrSpace(MultiLine);
    Builder->WriteKeyword("WHERE");
    Builder->Space();
    // WHERE and HAVING are written with BuildSQLCosmetic rather than BuildSQL.
    WhereExpression->BuildSQLCosmetic(Builder, MultiLine);
}

void TSQLSubQuerySelectExpression::BuildGroupByClause(TSQLBuilder* Builder, bool MultiLine) {
    Print(GroupBy, Builder, MultiLine);
}

void TSQLSubQuerySelectExpression::BuildHavingClause(TSQLBuilder* Builder, bool MultiLine) {
    if (!HavingExpression) return;
    Builder->NewLineOrSpace(MultiLine);
    Builder->WriteKeyword("HAVING");
    Builder->Space();
    HavingExpression->BuildSQLCosmetic(Builder, MultiLine);
}

void TSQLSubQuerySelectExpression::BuildOrderByClause(TSQLBuilder* Builder, bool MultiLine) {
    if (!OrderBy) return;
    Builder->NewLineOrSpace(MultiLine);
    WriteKeywords(Builder, "ORDER", "BY");
    Builder->Space();
    OrderBy->BuildSQL(Builder, MultiLine);
}

void TSQLSubQuerySelectExpression::FixupObjects(TSQLFromSourceScope& Scope) {
    std::vector<TSQLFromSource*> sources;
    if (FromClause) FromClause->GetLeafSources(sources);
    // Opens a scope level holding this block's leaf FROM sources, so that names inside the block
    // resolve against them.
    Scope.OpenLevel(sources);
    try {
        TSQLSubQueryExpression::FixupObjects(Scope);
    } catch (...) {
        // CloseLevel runs on both paths, which keeps the scope levels balanced even when fixing up
        // throws.
        Scope.CloseLevel();
        throw;
    }
    Scope.CloseLevel();
}

// ---- union chains and statements ------------------------------------------------------

void TSQLSubQueryExpressions::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // Every member after the first is preceded by its own union operator, with a line break or
    // blank on each side. Single-line, members A and B with B's operator "UNION" and UnionAll set
    // give "A UNION ALL B".
    for (int i = 0; i < GetCount(); ++i) {
        TSQLSubQueryExpression* member = GetItems(i);
        if (i > 0) {
            Builder->NewLineOrSpace(MultiLine);
            member->BuildUnionOperator(Builder);
            Builder->NewLineOrSpace(MultiLine);
        }
        // Nested chains are parenthesised so that their grouping survives in the text.
        if (Is<TSQLSubQueryExpressions>(member)) {
            Builder->WriteSymbol("(");
            member->BuildSQL(Builder, MultiLine);
            Builder->WriteSymbol(")");
        } else {
            member->BuildSQL(Builder, MultiLine);
        }
    }
}

TSQLSubQueryExpression* TSQLSubQueryExpressions::GetItems(int Index) {
    // Out-of-range indexes throw EListError carrying the index.
    if (Index < 0 || Index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Items[Index];
}

int TSQLSubQueryExpressions::GetCount() { return static_cast<int>(Items.size()); }

void TSQLSubQueryExpressions::Add(TSQLSubQueryExpression* Member) { Items.push_back(Member); }

// Frees the first matching member and returns its former index. It returns -1, and frees nothing,
// when the node is absent.
int TSQLSubQueryExpressions::Remove(TSQLSubQueryExpression* Node) {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == Node) {
            Delete(static_cast<int>(i));
            return static_cast<int>(i);
        }
    return -1;
}

// Index-based and bounds-checked through GetItems; the extracted member is then freed.
void TSQLSubQueryExpressions::Delete(int Index) { FreeNode(Extract(Index)); }

// Removes the first occurrence without freeing it, so the caller then owns it. It returns nullptr
// when the member is absent.
TSQLSubQueryExpression* TSQLSubQueryExpressions::Extract(TSQLSubQueryExpression* Member) {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == Member) {
            Items.erase(Items.begin() + static_cast<std::ptrdiff_t>(i));
            return Member;
        }
    return nullptr;
}

TSQLSubQueryExpression* TSQLSubQueryExpressions::Extract(int Index) { return Extract(GetItems(Index)); }

void TSQLSubQueryExpressions::Clear() {
    std::vector<TSQLSubQueryExpression*> old;
    // Items is already empty before any member is freed, so the list never holds a pointer to a
    // freed member while FreeNode runs.
    old.swap(Items);
    for (TSQLSubQueryExpression* member : old) FreeNode(member);
}

void TSQLSubSelectStatement::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // The trailing ORDER BY comes after the whole union chain.
    TSQLSubQueryExpressions::BuildSQLDirect(Builder, MultiLine);
    if (!OrderBy) return;
    Builder->NewLineOrSpace(MultiLine);
    WriteKeywords(Builder, "ORDER", "BY");
    Builder->Space();
    OrderBy->BuildSQL(Builder, MultiLine);
}

// ---- the sub-query proxy -----------------------------------------------------------------

TSQLSubSelectStatementProxy::TSQLSubSelectStatementProxy(TastSyntaxProvider* ASyntaxProvider, TObject*,
                                                         TSQLSubSelectStatement*)
    : TSQLSubSelectStatement(ASyntaxProvider) {}

void TSQLSubSelectStatementProxy::BuildSQL(TSQLBuilder* Builder, bool MultiLine) {
    // A fresh tree is built for each call and freed on both paths, so the proxy keeps no built
    // tree.
    TSQLSubSelectStatement* tree = GetASTTree();
    try {
        tree->BuildSQL(Builder, MultiLine);
    } catch (...) {
        FreeNode(tree);
        throw;
    }
    FreeNode(tree);
}

void TSQLSubSelectStatementProxy::MoveIntoProxy(TSQLSubSelectStatement*& SubQuery, TastSyntaxProvider* ASyntaxProvider,
                                                TObject* Owner, const ClassRef* ProxyClass) {
    // A null slot is left as it is.
    if (!SubQuery) return;
    const auto* family = ClassOf<TSQLSubSelectStatementProxy::ClassFamily>(ProxyClass);
    // The class is checked before the slot is touched, so this error leaves SubQuery unchanged.
    if (!family) throw EInvalidCast();
    // The proxy takes the statement over even when its constructor raises,
    // so the slot must not keep it meanwhile.
    TSQLSubSelectStatement* statement = SubQuery;
    SubQuery = nullptr;
    SubQuery = family->Create(ASyntaxProvider, Owner, statement);
}

// Returns the tree GetASTTree builds, not a copy of the proxy itself.
TastNode* TSQLSubSelectStatementProxy::Clone() { return GetASTTree(); }
// Reports no children, so walks that use GetMyChildren, such as DescribeTree, do not descend into
// the statement.
void TSQLSubSelectStatementProxy::GetMyChildren(TastChildList&) {}
// Assigning to the proxy, and every list operation below, throws through RefuseOnProxy.
void TSQLSubSelectStatementProxy::Assign(const TPersistent*) { RefuseOnProxy("Assign"); }
TSQLSubQueryExpression* TSQLSubSelectStatementProxy::GetItems(int) { RefuseOnProxy("GetItems"); }
int TSQLSubSelectStatementProxy::GetCount() { RefuseOnProxy("GetCount"); }
void TSQLSubSelectStatementProxy::Add(TSQLSubQueryExpression*) { RefuseOnProxy("Add"); }
int TSQLSubSelectStatementProxy::Remove(TSQLSubQueryExpression*) { RefuseOnProxy("Remove"); }
void TSQLSubSelectStatementProxy::Delete(int) { RefuseOnProxy("Delete"); }
TSQLSubQueryExpression* TSQLSubSelectStatementProxy::Extract(TSQLSubQueryExpression*) { RefuseOnProxy("Extract"); }
TSQLSubQueryExpression* TSQLSubSelectStatementProxy::Extract(int) { RefuseOnProxy("Extract"); }
void TSQLSubSelectStatementProxy::Clear() { RefuseOnProxy("Clear"); }

// ---- join kinds ---------------------------------------------------------------------------

void TSQLJoinKindCross::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    // Join kinds write their own leading blank. BuildJoinOperator relies on this when it writes
    // them.
    Builder->Space();
    WriteKeywords(Builder, "CROSS", "JOIN");
}

void TSQLJoinKindInner::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    Builder->Space();
    WriteKeywords(Builder, "INNER", "JOIN");
}

void TSQLJoinKindOuter::Assign(const TPersistent* Source) {
    TSQLJoinKind::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLJoinKindOuter*>(Source)) Outer = source->Outer;
}

// Example: Side "LEFT" with Outer set writes " LEFT OUTER JOIN", and without Outer it writes "
// LEFT JOIN".
void TSQLJoinKindOuter::BuildOuterJoin(TSQLBuilder* Builder, const char* Side) {
    Builder->Space();
    Builder->WriteKeyword(Side);
    if (Outer) {
        Builder->Space();
        Builder->WriteKeyword("OUTER");
    }
    Builder->Space();
    Builder->WriteKeyword("JOIN");
}

void TSQLJoinKindLeft::BuildSQLDirect(TSQLBuilder* Builder, bool) { BuildOuterJoin(Builder, "LEFT"); }
void TSQLJoinKindRight::BuildSQLDirect(TSQLBuilder* Builder, bool) { BuildOuterJoin(Builder, "RIGHT"); }
void TSQLJoinKindFull::BuildSQLDirect(TSQLBuilder* Builder, bool) { BuildOuterJoin(Builder, "FULL"); }

// ---- FROM sources ---------------------------------------------------------------------------

void TSQLFromSource::Assign(const TPersistent* Source) {
    TastNode::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLFromSource*>(Source)) {
        // Copies the field list, its incomplete flag and the join kind together, so the copy
        // reports the same field state.
        Fields.Assign(&source->Fields);
        FieldsIncomplete = source->FieldsIncomplete;
        JoinKind = source->JoinKind;
    }
}

void TSQLFromSource::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // The source expression comes first and the alias after it.
    BuildExpression(Builder, MultiLine);
    BuildAlias(Builder, MultiLine);
}

void TSQLFromSource::BuildAlias(TSQLBuilder* Builder, bool MultiLine) {
    if (!Alias) return;
    Builder->Space();
    Alias->BuildSQL(Builder, MultiLine);
}

void TSQLFromSource::BuildJoinOperator(TSQLBuilder* Builder, bool MultiLine) {
    // A source without a join kind is joined by a comma and a blank.
    if (JoinKind) {
        JoinKind->BuildSQL(Builder, MultiLine);
    } else {
        Builder->WriteSymbol(",");
        Builder->Space();
    }
}

std::string TSQLFromSource::GetSimpleExpression() {
    // Single-line plain text of the expression only, without the alias.
    return SimpleText([this](TSQLBuilder* Builder) { BuildExpression(Builder, false); });
}

// An empty list counts as unknown even when it is not flagged incomplete.
bool TSQLFromSource::IsFieldListUnknown() const { return FieldsIncomplete || Fields.Count() == 0; }

void TSQLFromSource::RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider) {
    // Children are refreshed before this source's own list.
    TastNode::RefreshFieldsListRecursive(MetadataProvider);
    RefreshFieldsList(MetadataProvider);
}

void TSQLFromSource::RefreshFieldsList(TvnBaseMetadataProvider* MetadataProvider) {
    // Clearing first means a stale list never survives a refresh.
    Fields.Clear();
    // Stays set when the provider fails: the list is then not to be trusted.
    FieldsIncomplete = true;
    MetadataProvider->GetFields("select * from " + GetSimpleSQL(), &Fields);
    FieldsIncomplete = false;
}

void TSQLFromObject::BuildExpression(TSQLBuilder* Builder, bool) {
    // With no database object, nothing is written.
    if (DatabaseObject) DatabaseObject->BuildFullName(Builder);
}

void TSQLFromObject::FixupObjects(TSQLFromSourceScope& Scope) {
    TSQLFromSource::FixupObjects(Scope);
    // The source's own table name names a table of the database, not another
    // source of the same name (in "FROM a, a AS a1" the second a is no
    // reference to the first, and must not point at it once the first goes).
    if (DatabaseObject) DatabaseObject->ReferencedSource = nullptr;
}

void TSQLFromQuery::Assign(const TPersistent* Source) {
    TSQLFromSource::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLFromQuery*>(Source)) ColumnAliases = source->ColumnAliases;
}

// Column aliases follow the alias, as in "(…) d (x, y)".
void TSQLFromQuery::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    TSQLFromSource::BuildSQLDirect(Builder, MultiLine);
    if (ColumnAliases.empty()) return;
    Builder->Space();
    Builder->WriteSymbol("(");
    for (size_t i = 0; i < ColumnAliases.size(); ++i) {
        if (i > 0) {
            Builder->WriteSymbol(",");
            Builder->Space();
        }
        // Column aliases go through the alias quoting rules.
        Builder->WriteAlias(ColumnAliases[i], SyntaxProvider);
    }
    Builder->WriteSymbol(")");
}

void TSQLFromQuery::BuildExpression(TSQLBuilder* Builder, bool) {
    Builder->WriteSymbol("(");
    // The sub-query is always written on one line, whatever MultiLine says.
    Print(SubQuery, Builder, false);
    Builder->WriteSymbol(")");
}

void TSQLFromQuery::RefreshFieldsList(TvnBaseMetadataProvider* MetadataProvider) {
    // Returning early leaves an empty list that is not flagged. IsFieldListUnknown still reports
    // it as unknown because the list is empty.
    Fields.Clear();
    FieldsIncomplete = false;
    if (!SubQuery || !Alias) return;
    bool complete = false;
    if (auto* proxy = dynamic_cast<TSQLSubSelectStatementProxy*>(SubQuery)) {
        // A proxy's statement is built only for the check and is freed straight after.
        TSQLSubSelectStatement* tree = proxy->GetASTTree();
        complete = IsCompleteUnionChain(tree);
        FreeNode(tree);
    } else {
        complete = IsCompleteUnionChain(SubQuery);
    }
    // Chains with an empty block or no FROM source are not sent to the database.
    if (!complete) return;
    // The alias and the column aliases go through the identifier rules, so they
    // cannot break out of the text that reaches the database; with column
    // aliases the provider reports the names the enclosing query sees.
    std::string sql =
            "select * from (" + GetSimpleExpression() + ") " + QuoteIdentifier(Alias->Name, SyntaxProvider, true);
    // Example: alias d and column aliases x and y, all left bare by QuoteIdentifier, give "select
    // * from (…) d (x, y)".
    for (std::size_t i = 0; i < ColumnAliases.size(); ++i)
        sql += (i == 0 ? " (" : ", ") + QuoteIdentifier(ColumnAliases[i], SyntaxProvider, true);
    if (!ColumnAliases.empty()) sql += ")";
    // Only std::exception is caught here; any other exception propagates.
    try {
        MetadataProvider->GetFields(sql, &Fields);
    } catch (const std::exception&) {
        // A derived table that cannot be described keeps what the provider gave.
        FieldsIncomplete = true;
    }
}

void TSQLFromQuery::MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass) {
    // The slot is handed to MoveIntoProxy by reference, so SubQuery ends up null or holding the
    // proxy.
    TSQLSubSelectStatementProxy::MoveIntoProxy(SubQuery, SyntaxProvider, Owner, ProxyClass);
}

void TSQLFromFunction::BuildExpression(TSQLBuilder* Builder, bool MultiLine) { Print(Function, Builder, MultiLine); }

void TSQLFromVariable::Assign(const TPersistent* Source) {
    TSQLFromSource::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLFromVariable*>(Source)) Name = source->Name;
}

// The variable name goes through the identifier quoting rules.
void TSQLFromVariable::BuildExpression(TSQLBuilder* Builder, bool) { Builder->WriteIdentifier(Name, SyntaxProvider); }

// ---- join chains ------------------------------------------------------------------------------

void TSQLFromItem::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    for (std::size_t i = 0; i < Items.size(); ++i) {
        TSQLFromSource* item = Items[i];
        if (i > 0) {
            // Multi-line, a source after a comma writes "," and a line break, then one forced
            // blank, so the continued source is indented by one blank.
            item->BuildJoinOperator(Builder, MultiLine);
            Builder->NewLineOrSpace(MultiLine);
            Builder->SpaceForce();
        }
        // Nested join chains are parenthesised.
        if (Is<TSQLFromItem>(item)) {
            Builder->WriteSymbol("(");
            item->BuildSQL(Builder, MultiLine);
            Builder->WriteSymbol(")");
        } else {
            item->BuildSQL(Builder, MultiLine);
        }
        // The ON condition follows the source, after its alias.
        if (item->JoinCondition) {
            Builder->Space();
            Builder->WriteKeyword("ON");
            Builder->Space();
            item->JoinCondition->BuildSQL(Builder, MultiLine);
        }
    }
}

// A chain's expression is its whole text, so its simple expression covers every source in it.
void TSQLFromItem::BuildExpression(TSQLBuilder* Builder, bool MultiLine) { BuildSQL(Builder, MultiLine); }

void TSQLFromItem::RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider) {
    // Only the children are refreshed. The chain itself never calls RefreshFieldsList, so it sends
    // no metadata query of its own.
    TastNode::RefreshFieldsListRecursive(MetadataProvider);
}

void TSQLFromItem::Delete(int Index) { FreeNode(Extract(Index)); }

// Removes without freeing and returns nullptr when the source is absent.
TSQLFromSource* TSQLFromItem::Extract(TSQLFromSource* Source) {
    const int index = IndexOf(Source);
    if (index < 0) return nullptr;
    Items.erase(Items.begin() + index);
    return Source;
}

TSQLFromSource* TSQLFromItem::Extract(int Index) { return Extract(GetItems(Index)); }

TSQLFromSource* TSQLFromItem::GetItems(int Index) const {
    if (Index < 0 || Index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Items[Index];
}

int TSQLFromItem::IndexOf(const TSQLFromSource* Source) const {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == Source) return static_cast<int>(i);
    return -1;
}

void TSQLFromItem::GetLeafSources(std::vector<TSQLFromSource*>& List) const {
    // Flattens nested chains depth first, in their order, and skips null items. Results are
    // appended to List, which is not cleared first.
    for (TSQLFromSource* item : Items) {
        if (auto* chain = dynamic_cast<TSQLFromItem*>(item))
            chain->GetLeafSources(List);
        else if (item)
            List.push_back(item);
    }
}
