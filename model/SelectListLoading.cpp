// Loading one parsed SELECT into the rows: the select list proper, then
// WHERE, GROUP BY and HAVING, and ORDER BY for the first member of a query.
#include <algorithm>

#include "ast/ExpressionEquality.h"
#include "ast/LogicalExpressionUtils.h"
#include "ast/Statements.h"
#include "model/RowPlacement.h"
#include "model/SelectList.h"

namespace {

const TvnQueryBuilderGroupByTypes EveryKind{gtExpression, gtGroupBy, gtHaving, gtWhere, gtAggregateStar, gtAggregate};

}  // namespace

void TvnSelectList::LoadSelectListFromAST(TSQLSelectItems* SelectItems) {
    WithUpdate([&] {
        if (!SelectItems) SelectItems = TSQLSelectItems::Create(TreeProvider());
        if (SelectItems != SelectItemsNode) FreeNode(SelectItemsNode);
        SelectItemsNode = SelectItems;
        // Node i goes to row i; each node leaves the template before its row takes it over.
        for (int i = 0; SelectItems->GetCount() > 0; ++i) {
            TastNode* node = SelectItems->Extract(0);
            while (GetCount() <= i) AddEmptyRow();
            if (Items[static_cast<std::size_t>(i)]->LoadFromAST(node)) FreeNode(node);
        }
        NotifySQLUpdated();
    });
}

class TvnSelectList::RowMatchingScope {
public:
    explicit RowMatchingScope(TvnSelectList* List) : List(List) { ++List->RowMatchingLoads; }
    ~RowMatchingScope() {
        if (--List->RowMatchingLoads > 0) return;
        List->RowsByText.clear();
        List->RowsByTextFilled = false;
    }
    RowMatchingScope(const RowMatchingScope&) = delete;
    RowMatchingScope& operator=(const RowMatchingScope&) = delete;

private:
    TvnSelectList* List;
};

void TvnSelectList::IndexRow(TvnSelectItem* Row) {
    TSQLExpressionItem* expression = Row->GetExpressionItem();
    if (!expression) return;
    std::vector<TvnSelectItem*>& rows = RowsByText[ExpressionMatchText(expression)];
    // Kept in grid order, so that the first row of a kind is found first; a
    // reused empty row may stand before rows indexed earlier.
    const auto position = std::find(Items.begin(), Items.end(), Row);
    auto at = rows.begin();
    while (at != rows.end() && std::find(Items.begin(), position, *at) != position) ++at;
    rows.insert(at, Row);
}

TvnSelectItem* TvnSelectList::FindIndexedRow(const std::string& Text, TvnQueryBuilderGroupByTypes Kinds) {
    if (!RowsByTextFilled) {
        // In grid order already: no row needs placing.
        for (TvnSelectItem* item : Items)
            if (TSQLExpressionItem* expression = item->GetExpressionItem())
                RowsByText[ExpressionMatchText(expression)].push_back(item);
        RowsByTextFilled = true;
    }
    const auto found = RowsByText.find(Text);
    if (found == RowsByText.end()) return nullptr;
    for (TvnSelectItem* item : found->second)
        if (Kinds.Contains(item->GroupByType)) return item;
    return nullptr;
}

TvnSelectItem* TvnSelectList::FindOrAddSelectItem(TSQLExpressionItem* Expression, TvnQueryBuilderGroupByTypes Kinds,
                                                  TvnQueryBuilderGroupByType NewKind) {
    TvnSelectItem* match = nullptr;
    if (RowMatchingLoads > 0) {
        match = FindIndexedRow(ExpressionMatchText(Expression), Kinds);
    } else {
        for (TvnSelectItem* item : Items)
            if (Kinds.Contains(item->GroupByType) && item->IsEqualExpression(Expression)) {
                match = item;
                break;
            }
    }
    if (match) {
        match->GroupByType = KindOfFoundRow(match->GroupByType, NewKind);
        return match;
    }
    return AddLoadedRow(Expression, NewKind);
}

TvnSelectItem* TvnSelectList::AddLoadedRow(TSQLExpressionItem* Expression, TvnQueryBuilderGroupByType NewKind) {
    TvnSelectItem* row = nullptr;
    for (TvnSelectItem* item : Items)
        if (!item->ExpressionNode) {
            row = item;
            break;
        }
    if (!row) row = AddEmptyRow();
    // A row made for a condition or a grouping is not part of the output
    // until the user says so, also when it reuses an emptied output row.
    row->Select = false;
    row->LoadFromAST(Expression);
    row->GroupByType = KindOfNewRow(row->GroupByType, NewKind);
    if (RowsByTextFilled) IndexRow(row);
    return row;
}

void TvnSelectList::AddConditionToColumn(TSQLExpressionItem* X, int Column, TvnQueryBuilderGroupByType Kind) {
    TSQLExpressionItem* leftOperand = nullptr;
    TSQLExpressionItem* condition = X->FindExpressionItem(leftOperand);
    // A predicate without a left operand (EXISTS, a Boolean column) is kept
    // whole: it becomes the row's expression and, unchanged, its criterion.
    TSQLExpressionItem* rowExpression = leftOperand ? leftOperand : condition;
    TvnSelectItem* row = Kind == gtHaving ? FindOrAddSelectItem(rowExpression, HavingRowKinds, gtHaving)
                                          : FindOrAddSelectItem(rowExpression, WhereRowKinds, gtWhere);
    row->AddCondition(Column, condition);
}

bool TvnSelectList::LoadConditionFromAST(TSQLExpressionItem* Condition, TvnQueryBuilderGroupByType Kind) {
    if (!Condition) return false;
    bool leftOver = false;
    RowMatchingScope matching(this);
    WithUpdate([&] {
        leftOver = SplitConditionForLoading(
                Condition, [&](TSQLExpressionItem* Part, int Column) { AddConditionToColumn(Part, Column, Kind); });
        NotifySQLUpdated();
    });
    return leftOver;
}

void TvnSelectList::LoadGroupByListFromAST(TSQLGroupByList* GroupByList) {
    RowMatchingScope matching(this);
    WithUpdate([&] {
        if (!GroupByList) GroupByList = TSQLGroupByList::Create(TreeProvider());
        if (GroupByList != GroupByNode) FreeNode(GroupByNode);
        GroupByNode = GroupByList;
        for (int i = 0; i < GroupByList->GetCount(); ++i)
            if (TSQLExpressionItem* expression = GroupByList->GetItems(i))
                FindOrAddSelectItem(expression, GroupByRowKinds, gtGroupBy);
        // The rows hold their own copies.
        GroupByList->Clear();
        NotifySQLUpdated();
    });
}

void TvnSelectList::LoadOrderByListFromAST(TSQLOrderByClause* OrderByClause) {
    if (!OrderByClause) return;
    RowMatchingScope matching(this);
    WithUpdate([&] {
        for (int i = 0; i < OrderByClause->GetCount(); ++i) {
            TSQLOrderByItem* entry = OrderByClause->GetItems(i);
            if (!entry || !entry->Expression) continue;
            TvnSelectItem* row = FindOrAddSelectItem(entry->Expression, EveryKind, gtExpression);
            // An expression sorted on again goes to the next unsorted row of the
            // same expression, or to a row of its own, so that every entry
            // keeps its direction and the text reads back as it was written.
            if (row->SortType != stNone) {
                const auto unsorted = std::find_if(Items.begin(), Items.end(), [&](TvnSelectItem* Item) {
                    return Item->SortType == stNone && Item->ExpressionNode &&
                           Item->IsEqualExpression(entry->Expression);
                });
                row = unsorted != Items.end() ? *unsorted : AddLoadedRow(entry->Expression, gtExpression);
            }
            row->SortType = entry->Order == obDesc ? stDesc : stAsc;
            SortList.push_back(row);
        }
        // The rows hold their own copies.
        OrderByClause->Clear();
        NotifySQLUpdated();
    });
}

void TvnSelectList::AddConditionToEveryColumn(TSQLExpressionItem* Condition, TvnQueryBuilderGroupByType Kind) {
    // The clause is an OR over the criteria columns in use, so a condition
    // that must hold for all of it goes into each of them.
    const TvnQueryBuilderGroupByTypes kinds = Kind == gtHaving ? HavingKinds : TvnQueryBuilderGroupByTypes{gtWhere};
    std::vector<int> columns;
    for (int column = 0;; ++column) {
        bool exists = false, used = false;
        for (TvnSelectItem* item : Items) {
            if (!kinds.Contains(item->GroupByType) || column >= item->GetConditionsCount()) continue;
            exists = true;
            used = used || item->Conditions[static_cast<std::size_t>(column)];
        }
        if (!exists) break;
        if (used) columns.push_back(column);
    }
    if (columns.empty()) columns.push_back(0);
    RowMatchingScope matching(this);
    WithUpdate([&] {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            TSQLExpressionItem* part = i + 1 < columns.size() ? Condition->Clone() : Condition;
            TSQLExpressionItem* prepared = PrepareUnbracketedForLoading(part, false);
            if (auto* conjunction = dynamic_cast<TSQLExpressionAnd*>(CoreOfExpression(prepared))) {
                while (conjunction->GetCount() > 0) AddConditionToColumn(conjunction->Extract(0), columns[i], Kind);
                FreeNode(prepared);
            } else if (prepared) {
                AddConditionToColumn(prepared, columns[i], Kind);
            }
        }
        NotifySQLUpdated();
    });
}
