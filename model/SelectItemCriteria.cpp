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
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (!component) throw Exception("No syntax provider specified!");
    TSQLExpressionItem* condition = nullptr;
    int number = 0;
    if (TryStrToInt(Text, number)) {
        auto* equals = TSQLExpressionOperatorBinary::Create(expression->SyntaxProvider, nullptr, "=");
        equals->RightExpression = TSQLExpressionConstant::Create(expression->SyntaxProvider, Variant(number));
        condition = equals;
    } else {
        TStringList errors;
        condition = SimplifyLogicalExpression(component->ParseLogicalExpression(Text, &errors, false));
        if (!condition) throw Exception(errors.Count() > 0 ? errors.Get(0) : std::string("Bad logical expression"));
    }
    try {
        BindNames(condition);
        condition->RemoveLExpression(expression);
        CheckCriterionApplies(condition, component);
    } catch (...) {
        FreeNode(condition);
        throw;
    }
    return condition;
}

// Not every condition can take every expression as its left operand: an
// EXISTS row is a condition itself ("EXISTS (...) = 1" is no SQL). The
// condition with the row's expression put back must read as a condition, or
// the written SQL would not load again.
void TvnSelectItem::CheckCriterionApplies(TSQLExpressionItem* Condition, TvnBaseSyntaxProvider* Component) {
    TSQLExpressionItem* whole = Condition->Clone();
    std::string text;
    try {
        whole->RestoreLExpression(GetExpressionItem());
        text = whole->GetSimpleSQL();
    } catch (...) {
        FreeNode(whole);
        throw;
    }
    FreeNode(whole);
    TStringList errors;
    TSQLExpressionItem* reread = Component->ParseLogicalExpression(text, &errors, true);
    if (reread) {
        FreeNode(reread);
        return;
    }
    throw Exception(
            Format("The criterion cannot be applied to %s: %s would not be a valid condition", GetExpression(), text));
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
