/*
 * Keeps the rows of one SELECT's grid and builds the select list, GROUP BY, WHERE, HAVING and
 * ORDER BY trees from them. Row edits go through Items, mostly inside WithUpdate, and end in
 * DoSQLUpdated, which keeps a single empty row at the end and refills the grid. WHERE and HAVING
 * are built per criteria column and then reordered by InLoadingOrder, which replays how loading
 * would hand each part to a row. GROUP BY entries and conditions are cloned, so the rows keep
 * their own nodes. SelectItemsNode and GroupByNode are templates that are cloned, never handed
 * out.
 */
#include "model/SelectList.h"

#include <algorithm>
#include <utility>

#include "ast/LogicalExpressionUtils.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"
#include "model/RowPlacement.h"
#include "model/UnionSubQuery.h"
#include "platform/core/Exceptions.h"
#include "platform/core/Strings.h"

TvnSelectList::TvnSelectList(TComponent* AOwner) : TvnQueryBuilderControlOwner(AOwner) { AddEmptyRow(); }

void TvnSelectList::Destroy() {
    // The rows see that the list is going away and leave its lists alone.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) (*it)->Free();
    Items.clear();
    SortList.clear();
    FreeNode(SelectItemsNode);
    SelectItemsNode = nullptr;
    FreeNode(GroupByNode);
    GroupByNode = nullptr;
    inherited::Destroy();
}

void TvnSelectList::Notification(TComponent* AComponent, TOperation Operation) {
    // A row owned by this list only drops its free notification on removal and is not passed to
    // inherited.
    if (AComponent && AComponent->Owner() == this && AComponent->InheritsFrom(TvnSelectItem::StaticClass())) {
        if (Operation == opRemove) RemoveFreeNotification(AComponent);
        return;
    }
    inherited::Notification(AComponent, Operation);
}

TastSyntaxProvider* TvnSelectList::TreeProvider() const {
    // The query builder's tree-level provider wins; the template node's provider is the fallback,
    // and null results when neither exists.
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (component && component->ASTSyntaxProvider) return component->ASTSyntaxProvider;
    return SelectItemsNode ? SelectItemsNode->SyntaxProvider : nullptr;
}

TvnSelectItem* TvnSelectList::GetItems(int Index) const {
    if (Index < 0 || Index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Items[static_cast<std::size_t>(Index)];
}

// ---- rows ------------------------------------------------------------------------------

TvnSelectItem* TvnSelectList::AddEmptyRow() {
    auto* item = TvnSelectItem::Create(this);
    Items.push_back(item);
    // The row's control is made only when the row says it can make one.
    if (item->CanCreateControls()) item->CreateControl();
    return item;
}

TvnSelectItem* TvnSelectList::InsertEmptyRow(int Index) {
    // Index may equal GetCount to append. AddEmptyRow raises the count by one, so Move's bounds
    // check on To still passes; with 3 rows and Index 3, Move(3,3) changes nothing.
    if (Index < 0 || Index > GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    TvnSelectItem* item = nullptr;
    WithUpdate([&] {
        item = AddEmptyRow();
        Move(GetCount() - 1, Index);
    });
    return item;
}

void TvnSelectList::RemoveLastRow() {
    if (!Items.empty()) Items.back()->Free();
}

void TvnSelectList::Move(int From, int To) {
    // Both calls only check bounds and throw EListError. To must be an existing index, not one
    // past the end.
    GetItems(From);
    GetItems(To);
    TvnSelectItem* item = Items[static_cast<std::size_t>(From)];
    Items.erase(Items.begin() + From);
    Items.insert(Items.begin() + To, item);
    NotifySQLUpdated();
}

void TvnSelectList::Clear() {
    WithUpdate([&] {
        for (auto it = Items.rbegin(); it != Items.rend(); ++it) (*it)->Clear();
        NotifySQLUpdated();
    });
}

TvnSelectItem* TvnSelectList::TrailingOrNewRow() {
    // An existing empty last row is reused, so adding never leaves two empty rows at the end.
    if (!Items.empty() && !Items.back()->ExpressionNode) return Items.back();
    return AddEmptyRow();
}

TvnSelectItem* TvnSelectList::AddField(TvnDatasource* Datasource, const std::string& FieldName) {
    TvnSelectItem* item = nullptr;
    WithUpdate([&] {
        item = TrailingOrNewRow();
        item->SetFieldExpression(Datasource, FieldName);
    });
    return item;
}

TvnSelectItem* TvnSelectList::InsertField(int Index, TvnDatasource* Datasource, const std::string& FieldName) {
    TvnSelectItem* item = nullptr;
    WithUpdate([&] {
        item = InsertEmptyRow(Index);
        item->SetFieldExpression(Datasource, FieldName);
    });
    return item;
}

TvnSelectItem* TvnSelectList::AddExpression(const std::string& Text) {
    TvnSelectItem* item = nullptr;
    WithUpdate([&] {
        item = TrailingOrNewRow();
        item->SetExpression(Text);
    });
    return item;
}

TvnSelectItem* TvnSelectList::InsertExpression(int Index, const std::string& Text) {
    TvnSelectItem* item = nullptr;
    WithUpdate([&] {
        item = InsertEmptyRow(Index);
        item->SetExpression(Text);
    });
    return item;
}

TvnSelectItem* TvnSelectList::FindField(TvnDatasource* Datasource, const std::string& FieldName) {
    TSQLFromSource* source = Datasource ? Datasource->FromSource : nullptr;
    // Rows are compared with the upper-cased name. A null Datasource matches rows whose
    // FieldSource is null.
    const std::string name = AnsiUpperCase(FieldName);
    for (TvnSelectItem* item : Items)
        if (item->FieldSource == source && item->FieldName == name) return item;
    return nullptr;
}

void TvnSelectList::RemoveFields(TvnDatasource* Datasource, const std::string& FieldName) {
    TSQLFromSource* source = Datasource ? Datasource->FromSource : nullptr;
    const std::string name = AnsiUpperCase(FieldName);
    WithUpdate([&] {
        std::vector<TvnSelectItem*> emptied;
        // The rows of that field are collected first: emptying a row changes
        // what the loop would look at.
        std::vector<TvnSelectItem*> matching;
        for (TvnSelectItem* item : Items)
            if (item->FieldSource == source && item->FieldName == name) matching.push_back(item);
        for (TvnSelectItem* item : matching) {
            item->SetSelect(false);
            // A row for which ExpressionOnly() is false keeps its content and is only deselected.
            if (!item->ExpressionOnly()) continue;
            item->Clear();
            emptied.push_back(item);
        }
        if (!emptied.empty()) {
            // If no row is filled, last is the final index.
            int last = GetCount() - 1;
            for (int i = GetCount() - 1; i >= 0; --i)
                if (Items[static_cast<std::size_t>(i)]->ExpressionNode) {
                    last = i;
                    break;
                }
            for (TvnSelectItem* item : emptied) {
                const int index = static_cast<int>(std::find(Items.begin(), Items.end(), item) - Items.begin());
                // Each move puts the emptied row after the last filled row, which shifts one place
                // up. For example, with A (just emptied), B, C (filled) and the empty row E, last
                // is 2, and Move(0,2) gives B, C, A, E. A second emptied row lands after A in the
                // same way.
                if (index < last) Move(index, last);
            }
        }
    });
}

// ---- building the clauses -----------------------------------------------------------------

TastNode* TvnSelectList::GetASTTree() {
    // The template clone keeps the template's own settings; without a template a fresh list is
    // made. Only filled output rows add entries, and a row that yields no tree is skipped.
    auto* tree = SelectItemsNode ? static_cast<TSQLSelectItems*>(SelectItemsNode->Clone())
                                 : TSQLSelectItems::Create(TreeProvider());
    try {
        for (TvnSelectItem* item : Items)
            if (item->ExpressionNode && item->Select)
                if (auto* selectItem = static_cast<TSQLSelectItem*>(item->GetASTTree())) tree->Add(selectItem);
    } catch (...) {
        // The partly built tree is freed so a failing row leaks nothing.
        FreeNode(tree);
        throw;
    }
    return tree;
}

std::vector<TvnSelectItem*> TvnSelectList::RowsOutputFirst() const {
    std::vector<TvnSelectItem*> rows(Items);
    // A stable partition keeps grid order inside each group. For example, a(not output),
    // b(output), c(not output), d(output) gives b, d, a, c.
    std::stable_partition(rows.begin(), rows.end(), [](const TvnSelectItem* item) { return item->Select; });
    return rows;
}

TSQLGroupByList* TvnSelectList::GetGroupByTree() {
    auto* tree =
            GroupByNode ? static_cast<TSQLGroupByList*>(GroupByNode->Clone()) : TSQLGroupByList::Create(TreeProvider());
    for (TvnSelectItem* item : RowsOutputFirst())
        if (TSQLExpressionItem* expression = item->GetExpressionItem(); expression && item->GroupByType == gtGroupBy)
            tree->Add(expression->Clone());
    // An empty GROUP BY is reported as null, not as an empty list.
    if (tree->GetCount() > 0) return tree;
    FreeNode(tree);
    return nullptr;
}

TSQLOrderByClause* TvnSelectList::GetOrderByClause() {
    if (SortList.empty()) return nullptr;
    auto* clause = TSQLOrderByClause::Create(SelectItemsNode ? SelectItemsNode->SyntaxProvider : TreeProvider());
    for (TvnSelectItem* item : SortList)
        if (item->SortType != stNone && item->GetExpressionItem()) clause->Add(item->GetOrderByItem());
    if (clause->GetCount() > 0) return clause;
    FreeNode(clause);
    return nullptr;
}

namespace {

// The AND of Conditions, or the only one; an OR among them is bracketed.
// Null for none. Takes ownership of the conditions.
TSQLExpressionItem* Conjunction(std::vector<TSQLExpressionItem*>& Conditions, TastSyntaxProvider* Provider) {
    if (Conditions.empty()) return nullptr;
    // A single condition is returned as is, with no AND node around it.
    if (Conditions.size() == 1) return Conditions.front();
    auto* conjunction = TSQLExpressionAnd::Create(Provider);
    for (TSQLExpressionItem* condition : Conditions) conjunction->Add(BracketForAnd(condition));
    return conjunction;
}

// The OR of the criteria columns' conditions, or the only one; null for
// none. Written in the shape loading reads it back in: loading drops brackets
// around the whole condition and around an AND that is one alternative (they
// group nothing), so they are not written either. Takes ownership.
TSQLExpressionItem* Disjunction(std::vector<TSQLExpressionItem*>& Alternatives, TastSyntaxProvider* Provider) {
    if (Alternatives.empty()) return nullptr;
    // The true flag marks the single alternative as the whole condition.
    if (Alternatives.size() == 1) return PrepareUnbracketedForLoading(Alternatives.front(), true);
    auto* disjunction = TSQLExpressionOr::Create(Provider);
    for (TSQLExpressionItem* alternative : Alternatives)
        if (TSQLExpressionItem* prepared = PrepareUnbracketedForLoading(alternative, false)) disjunction->Add(prepared);
    return disjunction;
}

}  // namespace

TSQLExpressionItem* TvnSelectList::GetConditionTree(TvnQueryBuilderGroupByTypes Kinds) {
    std::vector<TvnSelectItem*> rows;
    int columns = 0;
    for (TvnSelectItem* item : RowsOutputFirst())
        if (Kinds.Contains(item->GroupByType)) {
            // The shrinking happens before the count is read, so columns is the longest shrunken
            // list among the chosen rows.
            item->ShrinkConditionsList();
            rows.push_back(item);
            columns = std::max(columns, item->GetConditionsCount());
        }
    TastSyntaxProvider* provider = TreeProvider();
    std::vector<TSQLExpressionItem*> alternatives;
    try {
        // Column c is the AND of every row's c-th condition, and the columns are ORed together.
        // For example, with row X holding [>1, <5] and row Y holding [=2], the result is (X>1 AND
        // Y=2) OR (X<5). A column with no conditions adds no alternative.
        for (int c = 0; c < columns; ++c) {
            std::vector<TSQLExpressionItem*> collected;
            for (TvnSelectItem* item : rows) {
                if (c >= item->GetConditionsCount() || !item->Conditions[static_cast<std::size_t>(c)]) continue;
                TSQLExpressionItem* condition = item->Conditions[static_cast<std::size_t>(c)]->Clone();
                // The stored condition is cloned and completed with the row's expression item, so
                // the row keeps its original.
                condition->RestoreLExpression(item->GetExpressionItem());
                collected.push_back(condition);
            }
            if (TSQLExpressionItem* column = Conjunction(collected, provider)) alternatives.push_back(column);
        }
    } catch (...) {
        for (TSQLExpressionItem* alternative : alternatives) FreeNode(alternative);
        throw;
    }
    return Disjunction(alternatives, provider);
}

TSQLExpressionItem* TvnSelectList::InLoadingOrder(TSQLExpressionItem* Condition, TvnQueryBuilderGroupByType Kind,
                                                  TvnRowsAsLoaded& Rows) {
    if (!Condition) return nullptr;
    // The kind picks which rows a part may be matched against, so WHERE and HAVING parts search
    // different row sets.
    const TvnQueryBuilderGroupByTypes kinds = Kind == gtHaving ? HavingRowKinds : WhereRowKinds;
    TastSyntaxProvider* provider = TreeProvider();
    // Each criteria column's parts with the row each goes to.
    std::vector<std::vector<std::pair<std::size_t, TSQLExpressionItem*>>> columns;
    std::vector<TSQLExpressionItem*> alternatives;
    try {
        const bool leftOver = SplitConditionForLoading(Condition, [&](TSQLExpressionItem* Part, int Column) {
            const auto column = static_cast<std::size_t>(Column);
            if (columns.size() <= column) columns.resize(column + 1);
            // Kept before it is placed, so that a failure to place it frees it.
            columns[column].emplace_back(0, Part);
            columns[column].back().first = Rows.PlaceCondition(Part, kinds, Kind);
        });
        // When the split leaves Condition over, emptied, it is freed here, because it now owns
        // nothing.
        if (leftOver) FreeNode(Condition);
        // Written again the way the rows will write them: a column's parts
        // row by row, in grid order, the parts of one row as they came.
        for (auto& column : columns) {
            // The parts are sorted by the index of their target row, and stable sorting keeps one
            // row's parts in arrival order. For example, parts placed to rows 2, 0, 2 come out as
            // 0, 2, 2.
            std::stable_sort(column.begin(), column.end(),
                             [](const auto& A, const auto& B) { return A.first < B.first; });
            std::vector<TSQLExpressionItem*> parts;
            for (const auto& part : column) parts.push_back(part.second);
            // The column is emptied once its parts go to Conjunction, so the catch below cannot
            // free them a second time.
            column.clear();
            if (TSQLExpressionItem* alternative = Conjunction(parts, provider)) alternatives.push_back(alternative);
        }
    } catch (...) {
        for (const auto& column : columns)
            for (const auto& part : column) FreeNode(part.second);
        for (TSQLExpressionItem* alternative : alternatives) FreeNode(alternative);
        throw;
    }
    return Disjunction(alternatives, provider);
}

void TvnSelectList::GetFilterTrees(TSQLExpressionItem*& Where, TSQLGroupByList*& GroupBy, TSQLExpressionItem*& Having) {
    Where = nullptr;
    Having = nullptr;
    // GROUP BY is built first so it can be freed on any later failure.
    GroupBy = GetGroupByTree();
    TSQLExpressionItem* where = nullptr;
    TSQLExpressionItem* having = nullptr;
    try {
        where = GetConditionTree({gtWhere});
        having = GetConditionTree(HavingKinds);
        if (where || having) {
            // The rows loading the written text makes, the select list first.
            TvnRowsAsLoaded rows(QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr);
            for (TvnSelectItem* item : Items)
                if (item->ExpressionNode && item->Select) rows.AddOutputRow(item->ExpressionNode);
            // std::exchange nulls the local as ownership passes, so the catch never frees a tree
            // that InLoadingOrder already owns.
            Where = InLoadingOrder(std::exchange(where, nullptr), gtWhere, rows);
            if (GroupBy)
                for (int i = 0; i < GroupBy->GetCount(); ++i)
                    if (TSQLExpressionItem* entry = GroupBy->GetItems(i))
                        rows.PlaceExpression(entry, GroupByRowKinds, gtGroupBy);
            Having = InLoadingOrder(std::exchange(having, nullptr), gtHaving, rows);
        }
    } catch (...) {
        FreeNode(where);
        FreeNode(having);
        // Having is assigned last, so it is still null whenever this catch runs.
        FreeNode(Where);
        FreeNode(GroupBy);
        Where = nullptr;
        GroupBy = nullptr;
        throw;
    }
}

// ---- the settled list ------------------------------------------------------------------------

void TvnSelectList::DoSQLUpdated() {
    // Freeing a surplus row notifies this list again; the notice being
    // delivered covers that change, so it is held back meanwhile.
    const bool pending = SQLUpdatePending;
    // Raising UpdateCount holds back the notices sent while rows are added or freed. The saved
    // pending flag is then restored on both paths.
    ++UpdateCount;
    try {
        // A filled last row gets a new empty row. Then surplus empty rows are dropped while the
        // row before the last is also empty, so [A, empty, empty] becomes [A, empty].
        if (Items.empty() || Items.back()->ExpressionNode) AddEmptyRow();
        while (Items.size() >= 2 && !Items[Items.size() - 2]->ExpressionNode) RemoveLastRow();
    } catch (...) {
        --UpdateCount;
        SQLUpdatePending = pending;
        throw;
    }
    --UpdateCount;
    SQLUpdatePending = pending;
    // The grid is filled only after the row set has settled, so it never shows a surplus row.
    FillList();
    if (UnionSubQuery && UnionSubQuery->FromClause) UnionSubQuery->FromClause->UpdateChecks();
    inherited::DoSQLUpdated();
}

void TvnSelectList::GetASTChildren(std::vector<TastNode*>& List) {
    // Only the template node is listed as a child, and the rows' nodes are not.
    if (SelectItemsNode) List.push_back(SelectItemsNode);
}
