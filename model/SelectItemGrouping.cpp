// The grouping cell of a select row: what kind of row it is, and the
// aggregate function wrapped around its expression.
#include "ast/Statements.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/SelectItem.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"

namespace {

// The suffix that picks the DISTINCT form of a prefixed aggregate. It is nine characters long, a
// space and eight letters, and SetGroupByTypeName relies on that length both to test for it and to
// cut it off.
const char* const DistinctSuffix = " DISTINCT";

// Gives the cell text for the non-aggregate kinds. Both aggregate kinds give an empty text here,
// because their cell shows the function's name instead.
const char* PlainKindName(TvnQueryBuilderGroupByType Kind) {
    switch (Kind) {
        case gtExpression:
            return "Expression";
        case gtGroupBy:
            return "GroupBy";
        case gtHaving:
            return "Having";
        case gtWhere:
            return "Where";
        default:
            return "";
    }
}

// Name as the dialect's list spells it, or as written when the list lacks it.
std::string SpelledAsListed(TvnBaseSyntaxProvider* Component, void (TvnBaseSyntaxProvider::*Fill)(TStringList*),
                            const std::string& Name) {
    // Without a dialect there is no list to look in, so the name is returned as it was given.
    if (!Component) return Name;
    TStringList names;  // case-insensitive
    (Component->*Fill)(&names);
    // IndexOf ignores case, so an upper-cased name such as "COUNT" is returned in the list's own
    // spelling if the list holds it.
    const int index = names.IndexOf(Name);
    return index >= 0 ? names.Get(index) : Name;
}

}  // namespace

// Classifies the current expression node against the query builder's dialect, if there is one.
TvnQueryBuilderGroupByType TvnSelectItem::CalcGroupByType() {
    return GroupByTypeOf(ExpressionNode, QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr);
}

TvnQueryBuilderGroupByType TvnSelectItem::GroupByTypeOf(TastNode* Expression, TvnBaseSyntaxProvider* Component) {
    auto* aggregate = dynamic_cast<TSQLExpressionAggregate*>(Expression);
    // Without a dialect no name can be checked, so every row counts as a plain expression.
    if (!Component || !aggregate) return gtExpression;
    const std::string name = AnsiUpperCase(aggregate->Name);
    // The prefixed class is tested before the one-parameter class. ReshapeForGrouping stores a
    // prefixed node through a one-parameter pointer, so the second test would also accept prefixed
    // nodes and check them against the wrong name list.
    if (Is<TSQLExpressionAggregate1ParamWPrefix>(aggregate))
        return Component->IsNameOfPrefixedAggregate(name) ? gtAggregate : gtExpression;
    if (Is<TSQLExpressionAggregate1Param>(aggregate))
        return Component->IsNameOfAggregate(name) ? gtAggregate : gtExpression;
    // Only an aggregate without arguments is shown as "*"; one with several
    // arguments stays a plain expression, so that no argument is hidden.
    if (aggregate->ClassType() == TSQLExpressionAggregate::StaticClass())
        return Component->IsNameOfStarAggregate(name) ? gtAggregateStar : gtExpression;
    return gtExpression;
}

// Fills the grouping choices for this row. A star row gets "Expression" and the star names. A
// non-logical expression gets four plain kinds and the aggregates. An all-columns row gets
// "Expression" and the star names. A logical expression gets neither "Group By" nor aggregates. An
// empty row gets nothing.
void TvnSelectItem::GetGroupByNames(TStrings* Strings) {
    Strings->Clear();
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    TStringList stars;
    stars.SetSorted(true);
    if (component) component->GetStarAggregateNames(&stars);
    if (GroupByType == gtAggregateStar) {
        Strings->AddStrings(&stars);
        // The star names come back sorted, so "Expression" is inserted afterwards to make it the
        // first choice.
        Strings->Insert(0, "Expression");
        return;
    }
    TSQLExpressionItem* expression = GetExpressionItem();
    if (expression && !expression->IsLogical()) {
        for (const char* name : {"Expression", "Where", "Group By", "Having"}) Strings->Add(name);
        TStringList aggregates;
        aggregates.SetSorted(true);
        // A name that appears in both the one-parameter and the prefixed list is shown only once.
        aggregates.SetDuplicates(dupIgnore);
        if (component) {
            TStringList names;
            component->Get1ParamAggregateNames(&names);
            aggregates.AddStrings(&names);
            component->GetPrefixed1ParamAggregateNames(&names);
            for (int i = 0; i < names.Count(); ++i) {
                aggregates.Add(names.Get(i));
                // Each prefixed aggregate is also offered in a " Distinct" form, which
                // SetGroupByTypeName recognises by its suffix.
                aggregates.Add(names.Get(i) + " Distinct");
            }
        }
        Strings->AddStrings(&aggregates);
    } else if (IsAllColumns()) {
        Strings->Add("Expression");
        Strings->AddStrings(&stars);
    } else if (expression) {
        for (const char* name : {"Expression", "Where", "Having"}) Strings->Add(name);
    }
}

std::string TvnSelectItem::GetGroupByTypeName() {
    if (GroupByType != gtAggregate && GroupByType != gtAggregateStar) return PlainKindName(GroupByType);
    auto* aggregate = dynamic_cast<TSQLExpressionAggregate*>(ExpressionNode);
    // Returns an empty text when an aggregate kind does not sit on an aggregate node.
    if (!aggregate) return std::string();
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (GroupByType == gtAggregateStar)
        return SpelledAsListed(component, &TvnBaseSyntaxProvider::GetStarAggregateNames, aggregate->Name);
    if (auto* prefixed = dynamic_cast<TSQLExpressionAggregate1ParamWPrefix*>(aggregate)) {
        std::string name =
                SpelledAsListed(component, &TvnBaseSyntaxProvider::GetPrefixed1ParamAggregateNames, prefixed->Name);
        // The text matches the form GetGroupByNames offers, so the grid finds its own choice
        // again.
        return prefixed->Distinct == 1 ? name + " Distinct" : name;
    }
    return SpelledAsListed(component, &TvnBaseSyntaxProvider::Get1ParamAggregateNames, aggregate->Name);
}

void TvnSelectItem::SetGroupByTypeName(const std::string& Text) {
    if (IsFilling()) return;
    std::string name = AnsiUpperCase(Trim(Text));
    // The comparison is case-insensitive, so picking the choice already shown changes nothing.
    if (name == AnsiUpperCase(Trim(GetGroupByTypeName()))) return;
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    const TvnQueryBuilderGroupByType old = GroupByType;
    // The length must exceed nine, so the suffix alone, with no name before it, is not read as
    // DISTINCT.
    const bool distinct = name.size() > 9 && AnsiEndsText(DistinctSuffix, name);
    TvnQueryBuilderGroupByType kind;
    if (name == "EXPRESSION") {
        kind = gtExpression;
    } else if (name == "GROUP BY" || name == "GROUPBY") {
        kind = gtGroupBy;
    } else if (name == "HAVING") {
        kind = gtHaving;
    } else if (name == "WHERE") {
        kind = gtWhere;
    } else if (component && component->IsNameOfStarAggregate(name) && (IsAllColumns() || old == gtAggregateStar)) {
        kind = gtAggregateStar;
    } else if (component &&
               (distinct || component->IsNameOfAggregate(name) || component->IsNameOfPrefixedAggregate(name))) {
        kind = gtAggregate;
        // The example "Count Distinct" becomes "COUNT DISTINCT" and is cut down to "COUNT", with
        // distinct set to true.
        if (distinct) name.resize(name.size() - 9);
    } else {
        // Texts the cell does not know are ignored.
        return;
    }
    // All columns can only be counted, and an aggregate needs an expression
    // as its argument: other choices are ignored.
    if ((IsAllColumns() || old == gtAggregateStar) && kind != gtExpression && kind != gtAggregateStar) return;
    if (kind == gtAggregate && !GetExpressionItem()) return;
    // A repeated plain kind needs no work. An aggregate kind goes on even when it is unchanged,
    // because the function name may differ.
    if (kind == old && kind != gtAggregate && kind != gtAggregateStar) return;
    // The reshaping runs before GroupByType is assigned, because ReshapeForGrouping reads the old
    // kind from that field.
    ReshapeForGrouping(kind, name, distinct);
    GroupByType = kind;
    NotifySQLUpdated();
}

// Rebuilds ExpressionNode for the new kind. It dereferences the dialect on the aggregate paths,
// which SetGroupByTypeName reaches only when there is a dialect.
void TvnSelectItem::ReshapeForGrouping(TvnQueryBuilderGroupByType NewKind, const std::string& Name, bool Distinct) {
    const TvnQueryBuilderGroupByType old = GroupByType;
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    TastSyntaxProvider* provider = ExpressionNode ? ExpressionNode->SyntaxProvider : TreeProvider();
    const bool wasAggregate = old == gtAggregate || old == gtAggregateStar;
    // Leaving a star row drops COUNT(*) and puts back an all-columns item.
    if (old == gtAggregateStar && NewKind != gtAggregateStar) {
        FreeNode(ExpressionNode);
        ExpressionNode = TSQLSelectItemAllColumns::Create(provider);
    } else if (NewKind == gtAggregateStar) {
        auto* aggregate = dynamic_cast<TSQLExpressionAggregate*>(ExpressionNode);
        // An existing star aggregate is kept and only its name is changed.
        if (old != gtAggregateStar || !aggregate) {
            FreeNode(ExpressionNode);
            aggregate = TSQLExpressionAggregate::Create(provider);
            ExpressionNode = aggregate;
        }
        aggregate->Name = component->AggregateNormalize(Name);
    } else if (NewKind == gtAggregate && !wasAggregate) {
        TSQLExpressionAggregate1Param* aggregate = nullptr;
        if (!Distinct && component->IsNameOfAggregate(Name)) {
            aggregate = TSQLExpressionAggregate1Param::Create(provider);
        } else {
            auto* prefixed = TSQLExpressionAggregate1ParamWPrefix::Create(provider);
            prefixed->Distinct = Distinct ? 1 : 0;
            aggregate = prefixed;
        }
        aggregate->Name = component->AggregateNormalize(Name);
        aggregate->Param = static_cast<TSQLExpressionItem*>(ExpressionNode);
        ExpressionNode = aggregate;
    } else if (auto* aggregate = dynamic_cast<TSQLExpressionAggregate1Param*>(ExpressionNode);
               !aggregate || old != gtAggregate) {
        // Between the plain kinds only the kind changes.
    } else if (NewKind != gtAggregate) {
        // Going from an aggregate to a plain kind unwraps the argument. The argument is cleared
        // from the aggregate before it is freed, so that freeing the aggregate leaves the row's
        // new expression intact.
        ExpressionNode = aggregate->Param;
        aggregate->Param = nullptr;
        FreeNode(aggregate);
    } else {
        // Switching between aggregates builds a node of the fitting class, moves the argument
        // over, and frees the old node.
        const bool prefixed = Distinct || component->IsNameOfPrefixedAggregate(Name);
        TSQLExpressionAggregate1Param* replacement = nullptr;
        if (prefixed) {
            auto* withPrefix = TSQLExpressionAggregate1ParamWPrefix::Create(provider);
            withPrefix->Distinct = Distinct ? 1 : 0;
            replacement = withPrefix;
        } else {
            replacement = TSQLExpressionAggregate1Param::Create(provider);
        }
        replacement->Name = component->AggregateNormalize(Name);
        replacement->Param = aggregate->Param;
        aggregate->Param = nullptr;
        FreeNode(aggregate);
        ExpressionNode = replacement;
    }
}
