#include "model/RowPlacement.h"

#include "ast/ExpressionEquality.h"
#include "ast/LogicalExpressionUtils.h"
#include "ast/Statements.h"

// An aggregate row cannot also be a GROUP BY entry: an aggregate grouped on
// (no database takes it, but the text says it) gets a row of its own.
const TvnQueryBuilderGroupByTypes WhereRowKinds{gtExpression, gtWhere};
const TvnQueryBuilderGroupByTypes GroupByRowKinds{gtExpression, gtGroupBy, gtHaving};
const TvnQueryBuilderGroupByTypes HavingRowKinds{gtExpression, gtGroupBy, gtHaving, gtAggregateStar, gtAggregate};
const TvnQueryBuilderGroupByTypes HavingKinds{gtGroupBy, gtHaving, gtAggregateStar, gtAggregate};

TvnQueryBuilderGroupByType KindOfFoundRow(TvnQueryBuilderGroupByType Kind, TvnQueryBuilderGroupByType NewKind) {
    return Kind == gtExpression ? NewKind : Kind;
}

TvnQueryBuilderGroupByType KindOfNewRow(TvnQueryBuilderGroupByType Kind, TvnQueryBuilderGroupByType NewKind) {
    const bool aggregate = Kind == gtAggregate || Kind == gtAggregateStar;
    if (Kind == gtExpression || ((NewKind == gtWhere || NewKind == gtGroupBy) && aggregate)) return NewKind;
    return Kind;
}

bool SplitConditionForLoading(TSQLExpressionItem* Condition,
                              const std::function<void(TSQLExpressionItem* Part, int Column)>& Part) {
    // Reshaping may free Condition and return other nodes.
    TSQLExpressionItem* prepared = PrepareUnbracketedForLoading(Condition, true);
    TSQLExpressionItem* core = CoreOfExpression(prepared);
    if (auto* alternatives = dynamic_cast<TSQLExpressionOr*>(core)) {
        for (int i = 0; i < alternatives->GetCount(); ++i) {
            TSQLExpressionItem* member = alternatives->GetItems(i);
            if (!member) continue;
            // Taken out, its place kept so that the columns keep their numbers.
            alternatives->Extract(i);
            alternatives->Insert(i, nullptr);
            member = PrepareUnbracketedForLoading(member, false);
            if (auto* conjunction = dynamic_cast<TSQLExpressionAnd*>(member)) {
                while (conjunction->GetCount() > 0) Part(conjunction->Extract(0), i);
                FreeNode(conjunction);
            } else if (member) {
                Part(member, i);
            }
        }
    } else if (auto* conjunction = dynamic_cast<TSQLExpressionAnd*>(core)) {
        while (conjunction->GetCount() > 0) Part(conjunction->Extract(0), 0);
    } else if (prepared) {
        Part(prepared, 0);
        prepared = nullptr;
    }
    // What is left is an emptied shell: Condition itself, which the caller
    // frees, or a node made while reshaping, freed here.
    if (prepared == Condition) return true;
    FreeNode(prepared);
    return false;
}

std::size_t TvnRowsAsLoaded::AddRow(const std::string& Text, TvnQueryBuilderGroupByType Kind) {
    RowKinds.push_back(Kind);
    RowsByText[Text].push_back(RowKinds.size() - 1);
    return RowKinds.size() - 1;
}

void TvnRowsAsLoaded::AddOutputRow(TastNode* Expression) {
    // An all-columns item has a row no part goes to.
    auto* expression = dynamic_cast<TSQLExpressionItem*>(Expression);
    if (!expression) {
        RowKinds.push_back(gtExpression);
        return;
    }
    AddRow(ExpressionMatchText(expression), TvnSelectItem::GroupByTypeOf(expression, Component));
}

std::size_t TvnRowsAsLoaded::PlaceExpression(TSQLExpressionItem* Expression, TvnQueryBuilderGroupByTypes Kinds,
                                             TvnQueryBuilderGroupByType NewKind) {
    const std::string text = ExpressionMatchText(Expression);
    if (const auto rows = RowsByText.find(text); rows != RowsByText.end())
        for (std::size_t row : rows->second)
            if (Kinds.Contains(RowKinds[row])) {
                RowKinds[row] = KindOfFoundRow(RowKinds[row], NewKind);
                return row;
            }
    return AddRow(text, KindOfNewRow(TvnSelectItem::GroupByTypeOf(Expression, Component), NewKind));
}

std::size_t TvnRowsAsLoaded::PlaceCondition(TSQLExpressionItem* Part, TvnQueryBuilderGroupByTypes Kinds,
                                            TvnQueryBuilderGroupByType NewKind) {
    // Finding the left operand reshapes the part, so a copy is asked.
    TSQLExpressionItem* copy = Part->Clone();
    TSQLExpressionItem* leftOperand = nullptr;
    TSQLExpressionItem* condition = copy->FindExpressionItem(leftOperand);
    try {
        const std::size_t row = PlaceExpression(leftOperand ? leftOperand : condition, Kinds, NewKind);
        FreeNode(condition);
        return row;
    } catch (...) {
        FreeNode(condition);
        throw;
    }
}
