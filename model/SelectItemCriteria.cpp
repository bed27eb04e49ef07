// The criteria cells of a select row. A cell holds a condition whose left
// operands equal to the row's expression are left out ("> 5", "IS NULL");
// the select list puts the expression back when it builds WHERE or HAVING.
#include "ast/LogicalExpressionUtils.h"
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SelectItem.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"

std::string TvnSelectItem::GetCondition(int Index) {
    if (Index < 0 || Index >= GetConditionsCount() || !Conditions[static_cast<std::size_t>(Index)])
        return std::string();
    return Conditions[static_cast<std::size_t>(Index)]->GetSimpleSQL();
}

TSQLExpressionItem* TvnSelectItem::ParseCriterion(const std::string& Text) {
    TSQLExpressionItem* expression = GetExpressionItem();
    int number = 0;
    if (TryStrToInt(Text, number)) {
        auto* condition = TSQLExpressionOperatorBinary::Create(expression->SyntaxProvider, nullptr, "=");
        condition->RightExpression = TSQLExpressionConstant::Create(expression->SyntaxProvider, Variant(number));
        return condition;
    }
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (!component) throw Exception("No syntax provider specified!");
    TStringList errors;
    TSQLExpressionItem* condition = SimplifyLogicalExpression(component->ParseLogicalExpression(Text, &errors, false));
    if (!condition) throw Exception(errors.Count() > 0 ? errors.Get(0) : std::string("Bad logical expression"));
    try {
        BindNames(condition);
        condition->RemoveLExpression(expression);
    } catch (...) {
        FreeNode(condition);
        throw;
    }
    return condition;
}

void TvnSelectItem::SetCondition(int Index, const std::string& Text) {
    if (IsFilling() || Index < 0) return;
    // Criteria belong to an expression; the grid re-fills the cell of any other row.
    if (!GetExpressionItem()) return;
    const std::string text = Trim(Text);
    if (text == GetCondition(Index)) return;
    // Read before anything changes, so a text that is no condition leaves the cell as it is.
    TSQLExpressionItem* condition = text.empty() ? nullptr : ParseCriterion(text);
    WithUpdate([&] {
        const auto index = static_cast<std::size_t>(Index);
        if (condition && index >= Conditions.size()) Conditions.resize(index + 1, nullptr);
        if (index < Conditions.size()) {
            FreeNode(Conditions[index]);
            Conditions[index] = condition;
        }
        if (condition) {
            RefreshFields(condition);
            LoadSubQueries(condition);
            if (GroupByType == gtExpression) GroupByType = gtWhere;
        }
        ShrinkConditionsList();
        NotifySQLUpdated();
    });
}

void TvnSelectItem::AddCondition(int Index, TSQLExpressionItem* Condition) {
    if (TSQLExpressionItem* expression = GetExpressionItem()) Condition->RemoveLExpression(expression);
    const auto index = static_cast<std::size_t>(Index);
    if (index >= Conditions.size()) Conditions.resize(index + 1, nullptr);
    TSQLExpressionItem*& cell = Conditions[index];
    if (!cell) {
        cell = Condition;
    } else if (auto* conjunction = dynamic_cast<TSQLExpressionAnd*>(cell)) {
        conjunction->Add(BracketForAnd(Condition));
    } else {
        // The cell's content and the new condition are joined by a new AND; an
        // OR among them is bracketed so that it stays one operand.
        auto* joined = TSQLExpressionAnd::Create(cell->SyntaxProvider);
        joined->Add(BracketForAnd(cell));
        joined->Add(BracketForAnd(Condition));
        cell = joined;
    }
    LoadSubQueries(Condition);
}

void TvnSelectItem::ShrinkConditionsList() {
    while (!Conditions.empty() && !Conditions.back()) Conditions.pop_back();
}
