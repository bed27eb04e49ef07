/*
 * Models one grid row of a select list: it owns the row's expression tree, its alias and its
 * criteria cells, and turns edits of the expression, alias, output, sort and order cells into
 * changes to those trees, mostly followed by NotifySQLUpdated. Typed text is parsed and its names
 * are bound to the union member's datasources before the row changes. Tests of the expression
 * decide whether the row may be output, sorted or aliased, and CheckItemProperties drops settings
 * the expression no longer allows. Sorting is recorded as the row's position in the select list's
 * shared SortList. When a datasource is removed, the parts of the row that refer to it are trimmed
 * or dropped.
 */
#include "model/SelectItem.h"

#include <algorithm>

#include "ast/ExpressionEquality.h"
#include "ast/IdentifierQuoting.h"
#include "ast/LogicalExpressionUtils.h"
#include "ast/MetadataProvider.h"
#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/Datasource.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "model/UnionSubQuery.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"
#include "platform/ui/Menus.h"

// Indexed by sort type, from stNone to stDesc. The empty first name is never matched by
// SetSortTypeName, because the text it compares is never empty.
const char* const SortTypeNames[3] = {"", "Ascending", "Descending"};

TvnSelectItem::TvnSelectItem(TComponent* AOwner)
    : TvnQueryBuilderControlOwner(AOwner), SelectList(dynamic_cast<TvnSelectList*>(AOwner)) {}

void TvnSelectItem::Destroy() {
    // While the list itself is being destroyed it is left alone. Otherwise the row leaves the
    // list's rows and its sort order within one update.
    if (SelectList && !SelectList->IsDestroying()) {
        SelectList->WithUpdate([&] {
            auto& items = SelectList->Items;
            items.erase(std::remove(items.begin(), items.end(), this), items.end());
            RemoveFromSortList();
            SelectList->NotifySQLUpdated();
        });
    }
    FreeNode(ExpressionNode);
    ExpressionNode = nullptr;
    FreeNode(AliasNode);
    AliasNode = nullptr;
    for (TSQLExpressionItem* condition : Conditions) FreeNode(condition);
    Conditions.clear();
    inherited::Destroy();
}

// ---- helpers ---------------------------------------------------------------------

TastSyntaxProvider* TvnSelectItem::TreeProvider() const {
    // The main control's dialect wins; without it, the row falls back to the provider its
    // expression was made with.
    TvnBaseSyntaxProvider* component = QueryBuilder ? QueryBuilder->SyntaxProvider() : nullptr;
    if (component && component->ASTSyntaxProvider) return component->ASTSyntaxProvider;
    return ExpressionNode ? ExpressionNode->SyntaxProvider : nullptr;
}

TSQLExpressionItem* TvnSelectItem::GetExpressionItem() const {
    return dynamic_cast<TSQLExpressionItem*>(ExpressionNode);
}

bool TvnSelectItem::IsFilling() const { return SelectList && SelectList->Filling; }

// An all-columns row holds the select item node itself instead of an expression.
bool TvnSelectItem::IsAllColumns() const { return Is<TSQLSelectItem>(ExpressionNode); }

// Names in Node are resolved against all of the union member's datasources, gathered bottom-up
// into a single scope level.
void TvnSelectItem::BindNames(TastNode* Node) {
    std::vector<TSQLFromSource*> sources;
    if (UnionSubQuery) UnionSubQuery->GetDatasourcesBottomUp(sources);
    TSQLFromSourceScope scope;
    scope.OpenLevel(sources);
    Node->FixupObjects(scope);
}

void TvnSelectItem::RefreshFields(TastNode* Node) {
    if (TvnBaseMetadataProvider* metadata = QueryBuilder ? QueryBuilder->MetadataProvider() : nullptr)
        Node->RefreshFieldsListRecursive(metadata);
}

void TvnSelectItem::RemoveFromSortList() {
    if (!SelectList) return;
    auto& sorted = SelectList->SortList;
    sorted.erase(std::remove(sorted.begin(), sorted.end(), this), sorted.end());
}

// ---- tests -----------------------------------------------------------------------

namespace {

// A condition can be output (or sorted, or aliased) only where the dialect
// treats conditions as values.
bool IsValueForDialect(TSQLExpressionItem* Expression, TastSyntaxProvider* Provider) {
    return (Provider && Provider->IsUniversalExpressions()) || !Expression->IsLogical();
}

}  // namespace

bool TvnSelectItem::IsCanSelect() {
    if (!ExpressionNode) return false;
    // An all-columns row can always be output; an expression only when it is a value in the
    // dialect.
    if (IsAllColumns()) return true;
    TSQLExpressionItem* expression = GetExpressionItem();
    return expression && IsValueForDialect(expression, TreeProvider());
}

bool TvnSelectItem::IsCanSort() {
    TSQLExpressionItem* expression = GetExpressionItem();
    return expression && IsValueForDialect(expression, TreeProvider());
}

bool TvnSelectItem::IsSupportsAlias() { return IsCanSort(); }

bool TvnSelectItem::IsEqualExpression(TSQLExpressionItem* Expression) {
    TSQLExpressionItem* own = GetExpressionItem();
    return own && Expression && IsExpressionsEqual(own, Expression);
}

bool TvnSelectItem::IsExpressionOnly() {
    // Also true when there are no criteria cells at all; a null cell is an empty criteria column.
    return std::all_of(Conditions.begin(), Conditions.end(), [](TSQLExpressionItem* c) { return c == nullptr; });
}

bool TvnSelectItem::ExpressionOnly() { return AliasNode == nullptr; }

void TvnSelectItem::CalcColumnAndDatasource() {
    // Both results are reset first, so a row that is not a single column ends with neither.
    FieldName.clear();
    FieldSource = nullptr;
    if (auto* table = dynamic_cast<TSQLSelectItemAllTableColumns*>(ExpressionNode)) {
        if (table->Table) FieldSource = table->Table->ReferencedSource;
        return;
    }
    TSQLExpressionItem* core = GetExpressionItem();
    while (auto* brackets = dynamic_cast<TSQLExpressionBrackets*>(core)) core = brackets->Expression;
    auto* column = dynamic_cast<TSQLExpressionColumn*>(core);
    if (!column || !column->Column) return;
    FieldName = AnsiUpperCase(BareName(column->Column->GetObjName()));
    FieldSource = column->Column->ReferencedSource;
}

// ---- expression cell ---------------------------------------------------------------

std::string TvnSelectItem::GetExpression() {
    if (!ExpressionNode) return std::string();
    // When the grouping cell names the aggregate itself, that is when GroupByType equals the kind
    // the expression calls for, the expression cell shows only the aggregate's argument. An
    // aggregate without a single parameter shows "*".
    if (auto* aggregate = dynamic_cast<TSQLExpressionAggregate*>(ExpressionNode);
        aggregate && CalcGroupByType() == GroupByType) {
        auto* oneParam = dynamic_cast<TSQLExpressionAggregate1Param*>(aggregate);
        if (!oneParam) return "*";
        return oneParam->Param ? oneParam->Param->GetSimpleSQL() : std::string();
    }
    return ExpressionNode->GetSimpleSQL();
}

TastNode* TvnSelectItem::ParseExpressionText(const std::string& Text) {
    TvnBaseSyntaxProvider* component = QueryBuilder->SyntaxProvider();
    TStringList errors;
    if (TSQLSelectItem* item = component->ParseSelectItem(Text, &errors)) {
        auto* withExpression = dynamic_cast<TSQLSelectItemExpression*>(item);
        // A select item that is not an expression, such as an all-columns item, is kept as it is.
        if (!withExpression) return item;
        // "a = 1" reads as a select item "alias = expression" too; in this
        // cell the comparison is meant.
        if (Is<TSQLAliasAliasEqualsObject>(withExpression->Alias))
            if (TSQLExpressionItem* condition = component->ParseLogicalExpression(Text, nullptr, true)) {
                FreeNode(item);
                return condition;
            }
        // An alias typed into the expression cell is dropped.
        TSQLExpressionItem* expression = withExpression->Expression;
        withExpression->Expression = nullptr;
        FreeNode(item);
        return expression;
    }
    // If both parses fail, the first error of the select-item parse is reported, not that of the
    // condition parse.
    const std::string message = errors.Count() > 0 ? errors.Get(0) : std::string("Bad expression");
    TStringList conditionErrors;
    if (TSQLExpressionItem* condition = component->ParseLogicalExpression(Text, &conditionErrors, true))
        return condition;
    throw Exception(message);
}

void TvnSelectItem::SetExpression(const std::string& Text) {
    if (IsFilling()) return;
    const std::string text = Trim(Text);
    // The text is compared with what the cell shows, so retyping the shown argument of an
    // aggregate changes nothing.
    if (text == GetExpression()) return;
    if (!QueryBuilder || !QueryBuilder->SyntaxProvider()) throw Exception("No syntax provider specified!");
    // Parsed before anything changes, so a text that does not parse leaves the row as it is.
    TastNode* parsed = text.empty() ? nullptr : ParseExpressionText(text);
    // The cell shows the argument of the aggregate the grouping cell names.
    auto* shownAggregate = dynamic_cast<TSQLExpressionAggregate1Param*>(ExpressionNode);
    // The aggregate is kept only while the row both names it in the grouping cell and still calls
    // for one.
    if (GroupByType != gtAggregate || CalcGroupByType() != gtAggregate) shownAggregate = nullptr;
    WithUpdate([&] {
        TastNode* old = ExpressionNode;
        // ExpressionNode is detached so that Clear, which frees it, leaves old alive. Old is freed
        // only at the end, after the steps that may still use its aggregate.
        ExpressionNode = nullptr;
        if (!parsed) {
            Clear();
        } else {
            parsed->SimplifyTree();
            BindNames(parsed);
            // For example, a row showing SUM over a into which b is typed ends up holding SUM(b).
            // The old tree is then the new one, so it must not be freed.
            if (shownAggregate && Is<TSQLExpressionItem>(parsed)) {
                // The text replaces the argument; the aggregate stays.
                FreeNode(shownAggregate->Param);
                shownAggregate->Param = static_cast<TSQLExpressionItem*>(parsed);
                parsed = shownAggregate;
                old = nullptr;
            } else if (Is<TSQLSelectItem>(old) != Is<TSQLSelectItem>(parsed)) {
                for (TSQLExpressionItem* condition : Conditions) FreeNode(condition);
                Conditions.clear();
            }
        }
        ExpressionNode = parsed;
        CalcColumnAndDatasource();
        // This drops an alias, output flag or sort that the new expression does not allow.
        CheckItemProperties();
        if (ExpressionNode) {
            RefreshFields(ExpressionNode);
            LoadSubQueries(ExpressionNode);
        }
        // A row of an aggregate kind whose expression no longer is that aggregate
        // takes the kind its expression calls for.
        if ((GroupByType == gtAggregate || GroupByType == gtAggregateStar) && CalcGroupByType() != GroupByType)
            GroupByType = CalcGroupByType();
        NotifySQLUpdated();
        FreeNode(old);
    });
}

void TvnSelectItem::SetFieldExpression(TvnDatasource* Datasource, const std::string& FieldName) {
    TastSyntaxProvider* provider = TreeProvider();
    TSQLFromSource* source = Datasource ? Datasource->FromSource : nullptr;
    WithUpdate([&] {
        if (!FieldName.empty()) {
            // Builds a column node for FieldName, quoted for the dialect and tied to the
            // datasource's source.
            auto* column = TSQLExpressionColumn::Create(provider);
            column->Column = TSQLObjectColumn::Create(provider);
            column->Column->AddName(QuoteBareName(FieldName, provider));
            column->Column->ReferencedSource = source;
            auto* wrapper = TSQLSelectItemExpression::Create(provider);
            wrapper->Expression = column;
            LoadFromAST(wrapper);
            // LoadFromAST takes the column out of the wrapper, so only the emptied wrapper is
            // freed here.
            FreeNode(wrapper);
        } else {
            auto* allColumns = TSQLSelectItemAllTableColumns::Create(provider);
            allColumns->Table = TSQLDatabaseObject::Create(provider);
            allColumns->Table->ReferencedSource = source;
            // The row keeps the all-columns node itself, so it is not freed.
            LoadFromAST(allColumns);
        }
        NotifySQLUpdated();
    });
}

bool TvnSelectItem::LoadFromAST(TastNode* Node) {
    // The result tells whether the caller still owns Node. It is false only for an all-columns
    // item, which the row keeps. A select-item expression gives up its expression and alias, and a
    // plain expression is cloned. Any other node leaves the row with no expression.
    bool callerMayFree = true;
    TastNode* expression = nullptr;
    TSQLAlias* alias = nullptr;
    if (auto* withExpression = dynamic_cast<TSQLSelectItemExpression*>(Node)) {
        expression = withExpression->Expression;
        alias = withExpression->Alias;
        withExpression->Expression = nullptr;
        withExpression->Alias = nullptr;
        Select = true;
    } else if (Is<TSQLSelectItem>(Node)) {
        expression = Node;
        Select = true;
        callerMayFree = false;
    } else if (auto* value = dynamic_cast<TSQLExpressionItem*>(Node)) {
        expression = value->Clone();
    }
    // A row is loaded only while empty; whatever it held is replaced.
    FreeNode(ExpressionNode);
    ExpressionNode = expression;
    FreeNode(AliasNode);
    AliasNode = alias;
    // The grouping kind is recomputed from the new expression; sort settings are left untouched.
    GroupByType = CalcGroupByType();
    CalcColumnAndDatasource();
    if (ExpressionNode) LoadSubQueries(ExpressionNode);
    NotifySQLUpdated();
    return callerMayFree;
}

// ---- output flag and alias -----------------------------------------------------------

void TvnSelectItem::SetSelect(bool Value) {
    if (Value == Select) return;
    // Deselecting is always allowed; selecting an expression that cannot be output throws.
    if (Value && !IsCanSelect()) throw Exception("Can't select this expression");
    Select = Value;
    NotifySQLUpdated();
}

std::string TvnSelectItem::GetAlias() { return AliasNode ? AliasNode->Name : std::string(); }

void TvnSelectItem::SetAlias(const std::string& Text) {
    if (IsFilling()) return;
    const std::string text = Trim(Text);
    if (text == GetAlias()) return;
    // Empty text, or a row that cannot carry an alias, clears the alias; if there is none, nothing
    // changes and nothing is notified.
    if (!IsSupportsAlias() || text.empty()) {
        if (!AliasNode) return;
        FreeNode(AliasNode);
        AliasNode = nullptr;
    } else {
        // ExpressionNode is not null here, because IsSupportsAlias holds only for a row with an
        // expression.
        if (!AliasNode) AliasNode = TSQLAliasObjectAsAlias::Create(ExpressionNode->SyntaxProvider);
        AliasNode->Name = text;
    }
    NotifySQLUpdated();
}

// ---- sorting ---------------------------------------------------------------------------

void TvnSelectItem::SetSortType(TvnQueryBuilderItemSortType Value) {
    if (Value == SortType) return;
    // Only a value can be sorted; the grid re-fills the cell with the real setting.
    if (Value != stNone && !IsCanSort()) return;
    SortType = Value;
    if (Value == stNone) {
        RemoveFromSortList();
    } else if (SelectList && GetSortOrder() < 0) {
        SelectList->SortList.push_back(this);
    }
    NotifySQLUpdated();
}

void TvnSelectItem::SetSortTypeName(const std::string& Text) {
    if (IsFilling()) return;
    const std::string text = Trim(Text);
    if (text.empty()) {
        SetSortType(stNone);
        return;
    }
    // The text is matched as a prefix, ignoring case: "d" or "desc" picks Descending. Text that
    // matches no name is ignored.
    for (int i = stNone; i <= stDesc; ++i) {
        const std::string name = SortTypeNames[i];
        if (name.size() >= text.size() && AnsiSameText(name.substr(0, text.size()), text)) {
            SetSortType(static_cast<TvnQueryBuilderItemSortType>(i));
            return;
        }
    }
}

std::string TvnSelectItem::GetSortTypeName() { return SortTypeNames[SortType]; }

int TvnSelectItem::GetSortOrder() {
    if (!SelectList) return -1;
    const auto& sorted = SelectList->SortList;
    const auto found = std::find(sorted.begin(), sorted.end(), this);
    // The result is -1 when the row is not in the sort order or has no list.
    return found == sorted.end() ? -1 : static_cast<int>(found - sorted.begin());
}

void TvnSelectItem::SetSortOrder(int Index) {
    const int current = GetSortOrder();
    if (current < 0) return;
    auto& sorted = SelectList->SortList;
    // A non-negative current position means the list is not empty, so the clamp range is valid.
    // For example, in [A, B, C], moving B to 5 gives target 2 and the list [A, C, B].
    const int target = std::clamp(Index, 0, static_cast<int>(sorted.size()) - 1);
    sorted.erase(sorted.begin() + current);
    sorted.insert(sorted.begin() + target, this);
}

std::string TvnSelectItem::GetSortOrderName() {
    if (SortType == stNone) return std::string();
    // Shown 1-based: the first sorted row reads "1".
    return IntToStr(GetSortOrder() + 1);
}

void TvnSelectItem::SetSortOrderName(const std::string& Text) {
    if (IsFilling()) return;
    const std::string text = Trim(Text);
    WithUpdate([&] {
        if (text.empty()) {
            SetSortType(stNone);
        } else {
            // Typing a position into an unsorted row makes it ascending first.
            if (SortType == stNone) SetSortType(stAsc);
            int position = 0;
            if (SortType != stNone && text != GetSortOrderName() && TryStrToInt(text, position)) {
                const int count = static_cast<int>(SelectList->SortList.size());
                // The typed position is clamped to 1 through the count and then made 0-based: 5
                // typed with 3 sorted rows gives index 2, and 0 or a negative number gives 0.
                const int index = std::max(std::min(position, count) - 1, 0);
                if (index != GetSortOrder()) {
                    SetSortOrder(index);
                    NotifySQLUpdated();
                }
            }
        }
    });
}

TSQLOrderByItem* TvnSelectItem::GetOrderByItem() {
    TSQLExpressionItem* expression = GetExpressionItem();
    // The caller owns the new item. Its expression is a copy, an all-columns row gives an item
    // with no expression, and every sort type other than stDesc is written as ascending.
    auto* item = TSQLOrderByItem::Create(expression ? expression->SyntaxProvider : TreeProvider());
    if (expression) item->Expression = expression->Clone();
    item->Order = SortType == stDesc ? obDesc : obAsc;
    return item;
}

// ---- writing back, clearing, consistency ----------------------------------------------------

TastNode* TvnSelectItem::GetASTTree() {
    if (!ExpressionNode) return nullptr;
    TSQLExpressionItem* expression = GetExpressionItem();
    // An all-columns row is copied as it is; an expression is wrapped with a copy of the alias.
    // The caller owns the result.
    if (!expression) return ExpressionNode->Clone();
    auto* item = TSQLSelectItemExpression::Create(expression->SyntaxProvider);
    item->Expression = expression->Clone();
    if (AliasNode) item->Alias = static_cast<TSQLAlias*>(AliasNode->Clone());
    return item;
}

void TvnSelectItem::Clear() {
    FreeNode(ExpressionNode);
    ExpressionNode = nullptr;
    FreeNode(AliasNode);
    AliasNode = nullptr;
    for (TSQLExpressionItem* condition : Conditions) FreeNode(condition);
    Conditions.clear();
    FieldName.clear();
    FieldSource = nullptr;
    GroupByType = gtExpression;
    SortType = stNone;
    RemoveFromSortList();
    NotifySQLUpdated();
}

void TvnSelectItem::CheckItemProperties() {
    // Each setting dropped here notifies on its own, all within one update.
    WithUpdate([&] {
        if (AliasNode && !IsSupportsAlias()) {
            FreeNode(AliasNode);
            AliasNode = nullptr;
            NotifySQLUpdated();
        }
        if (Select && !IsCanSelect()) {
            Select = false;
            NotifySQLUpdated();
        }
        if (SortType != stNone && !IsCanSort()) {
            RemoveFromSortList();
            SortType = stNone;
            NotifySQLUpdated();
        }
        // Criteria exist only for an expression row, so they go with it.
        if (!Conditions.empty() && !GetExpressionItem()) {
            for (TSQLExpressionItem* condition : Conditions) FreeNode(condition);
            Conditions.clear();
            NotifySQLUpdated();
        }
    });
}

// ---- datasource removal and menu ---------------------------------------------------------------

bool TvnSelectItem::NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) {
    auto* datasource = dynamic_cast<TvnDatasourceBase*>(Datasource);
    TSQLFromSource* source = datasource ? datasource->FromSource : nullptr;
    if (!source) return false;
    const bool hadExpression = ExpressionNode != nullptr;
    if (TSQLExpressionItem* expression = GetExpressionItem()) {
        if (expression->ContainsOnlyItemsWithFromSource(source)) {
            FreeNode(expression);
            ExpressionNode = nullptr;
        } else {
            expression->RemoveReferencesToFromSource(source);
        }
    } else if (auto* table = dynamic_cast<TSQLSelectItemAllTableColumns*>(ExpressionNode);
               table && table->Table && table->Table->ReferencedSource == source) {
        FreeNode(table);
        ExpressionNode = nullptr;
    }
    // True when this datasource took away the row's whole expression. The method then returns
    // before the criteria are touched.
    if (hadExpression && !ExpressionNode) return true;
    CalcColumnAndDatasource();
    if (!Conditions.empty()) {
        NotifySQLUpdated();
        // Walks the cells from the last one. A cell that refers only to this source is freed; any
        // other cell loses its references to it and is simplified.
        for (std::size_t k = Conditions.size(); k-- > 0;) {
            TSQLExpressionItem*& cell = Conditions[k];
            if (!cell) continue;
            if (cell->ContainsOnlyItemsWithFromSource(source)) {
                FreeNode(cell);
                cell = nullptr;
            } else {
                cell->RemoveReferencesToFromSource(source);
                cell = SimplifyLogicalExpression(cell);
            }
        }
        ShrinkConditionsList();
    }
    return false;
}

// Freeing the row runs Destroy, which takes the row out of the select list.
void TvnSelectItem::RemoveEvent(TObject*) { Free(); }

void TvnSelectItem::InsertEmptyEvent(TObject*) {
    if (!SelectList) return;
    const auto& items = SelectList->Items;
    const auto found = std::find(items.begin(), items.end(), this);
    if (found != items.end()) SelectList->InsertEmptyRow(static_cast<int>(found - items.begin()));
}

TPopupMenu* TvnSelectItem::GetPopupMenu() {
    // The last row of the list gets no menu, and neither does a row without a control or a list.
    if (!QueryBuilder || !SelectList || SelectList->Items.empty() || SelectList->Items.back() == this) return nullptr;
    QueryBuilder->PopupMenuClear();
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Remove Row", [this](TObject* Sender) { RemoveEvent(Sender); }, false, false, true, nullptr);
    QueryBuilder->PopupMenuAddItem(
            nullptr, "Insert Empty Row", [this](TObject* Sender) { InsertEmptyEvent(Sender); }, false, false, true,
            nullptr);
    QueryBuilder->PopupMenuCompleted();
    return QueryBuilder->ContextMenu;
}

void TvnSelectItem::GetASTChildren(std::vector<TastNode*>& List) {
    // Only non-null criteria cells are listed, after the expression and the alias.
    if (ExpressionNode) List.push_back(ExpressionNode);
    if (AliasNode) List.push_back(AliasNode);
    for (TSQLExpressionItem* condition : Conditions)
        if (condition) List.push_back(condition);
}
