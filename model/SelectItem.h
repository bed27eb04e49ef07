#pragma once
// One row of the select-list grid: an expression with its output flag, alias,
// sorting, grouping and criteria cells. The grid cells are texts; the item
// turns them into syntax tree pieces and back. A criteria cell holds a
// condition whose left operand is left out where it equals the row's
// expression ("> 5", "IS NULL", "IN (1, 2)").
#include <string>
#include <vector>

#include "model/QueryBuilderControlOwner.h"
#include "platform/core/Set.h"

class TastSyntaxProvider;
class TSQLAlias;
class TSQLExpressionItem;
class TSQLFromSource;
class TSQLOrderByItem;
class TSQLSelectItem;
class TStrings;
class TvnDatasource;
class TvnBaseSyntaxProvider;
class TvnSelectList;

enum TvnQueryBuilderItemSortType { stNone, stAsc, stDesc };
// What a row is: a plain column, a GROUP BY expression, a row that carries
// HAVING or WHERE criteria only, an aggregate over all rows (COUNT(*)), or an
// aggregate function around the expression.
enum TvnQueryBuilderGroupByType { gtExpression, gtGroupBy, gtHaving, gtWhere, gtAggregateStar, gtAggregate };
using TvnQueryBuilderGroupByTypes = TSet<TvnQueryBuilderGroupByType>;

// The sort-type cell's texts, indexed by sort type: "", "Ascending", "Descending".
extern const char* const SortTypeNames[3];

class TvnSelectItem : public TvnQueryBuilderControlOwner {
    VN_CLASS(TvnSelectItem, TvnQueryBuilderControlOwner)

public:
    // AOwner is the select list.
    explicit TvnSelectItem(TComponent* AOwner);
    void Destroy() override;

    TvnSelectList* SelectList = nullptr;  // the owner
    bool Select = false;                  // the row is output
    TvnQueryBuilderItemSortType SortType = stNone;
    TvnQueryBuilderGroupByType GroupByType = gtExpression;
    // Upper-cased column name, as the database names it (without the quotes SQL writes it
    // in), when the expression is one column; else empty.
    std::string FieldName;
    // The FROM source of that column, or of an all-columns item of one source; not owned.
    TSQLFromSource* FieldSource = nullptr;
    // A TSQLExpressionItem, a TSQLSelectItemAllColumns or a
    // TSQLSelectItemAllTableColumns; null for an empty row. Owned.
    TastNode* ExpressionNode = nullptr;
    TSQLAlias* AliasNode = nullptr;  // owned, may be null
    // Cell k holds the left-open condition of criteria column k, or null. Owned.
    std::vector<TSQLExpressionItem*> Conditions;

    // ---- grid cells ------------------------------------------------------------
    // The setters of the cell texts do nothing while the select list fills its grid.
    std::string GetExpression();
    // Raises "No syntax provider specified!" without a syntax provider. A
    // text that is neither a select item nor a condition leaves the row as it
    // is and raises with the parser's message. On a row that shows an
    // aggregate by its argument the text becomes the new argument.
    void SetExpression(const std::string& Text);
    std::string GetAlias();
    void SetAlias(const std::string& Text);
    std::string GetSortTypeName();
    void SetSortTypeName(const std::string& Text);
    std::string GetSortOrderName();
    void SetSortOrderName(const std::string& Text);
    std::string GetGroupByTypeName();
    void SetGroupByTypeName(const std::string& Text);
    std::string GetCondition(int Index);
    // "5" means "= 5"; any other text must be a condition, with or without
    // the row's expression as left operand, or the cell stays as it is and
    // the parser's message is raised. Rows without an expression, and
    // all-columns rows, take no criteria.
    void SetCondition(int Index, const std::string& Text);
    // Raises "Can't select this expression" for an expression that cannot be output.
    void SetSelect(bool Value);
    // The choices of the grouping cell for this row.
    void GetGroupByNames(TStrings* Strings);

    // ---- model operations --------------------------------------------------------
    void SetSortType(TvnQueryBuilderItemSortType Value);
    // The 0-based position in the select list's sort list, or -1.
    int GetSortOrder();
    void SetSortOrder(int Index);
    // Makes the row the column FieldName (as the database names it, so as the field
    // list shows it) of Datasource (all its columns for an empty FieldName), output.
    void SetFieldExpression(TvnDatasource* Datasource, const std::string& FieldName);
    // Takes a select item (its expression and alias), an all-columns item, or
    // an expression (of which a copy is kept). True when the caller may free Node.
    bool LoadFromAST(TastNode* Node);
    // Adds a loaded condition to criteria cell Index (takes ownership): the
    // cell's content and Condition are joined by AND, with brackets around
    // an OR, so the meaning of both stays.
    void AddCondition(int Index, TSQLExpressionItem* Condition);
    // A new select item node for the select list, or null for an empty row.
    TastNode* GetASTTree() override;
    // A new ORDER BY entry for the row.
    TSQLOrderByItem* GetOrderByItem();
    void Clear();
    void CheckItemProperties();
    void CalcColumnAndDatasource();
    TvnQueryBuilderGroupByType CalcGroupByType();
    // The kind a row with Expression is of by itself: an aggregate the
    // dialect (Component, may be null) knows, or a plain expression.
    static TvnQueryBuilderGroupByType GroupByTypeOf(TastNode* Expression, TvnBaseSyntaxProvider* Component);

    // The tree-level syntax provider new nodes of this row are made for.
    TastSyntaxProvider* TreeProvider() const;
    // The expression as an expression node; null for an empty or all-columns row.
    TSQLExpressionItem* GetExpressionItem() const;

    // ---- tests -------------------------------------------------------------------
    bool IsCanSelect();
    bool IsCanSort();
    bool IsSupportsAlias();
    bool IsEqualExpression(TSQLExpressionItem* Expression);
    bool IsExpressionOnly();
    bool ExpressionOnly();
    int GetConditionsCount() const { return static_cast<int>(Conditions.size()); }
    void ShrinkConditionsList();

    // Menu handler "Insert Empty Row": an empty row at this row's place.
    void InsertEmptyEvent(TObject* Sender);

    void RemoveEvent(TObject* Sender) override;
    void GetASTChildren(std::vector<TastNode*>& List) override;
    bool NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) override;
    TPopupMenu* GetPopupMenu() override;

private:
    bool IsFilling() const;
    bool IsAllColumns() const;
    // The expression cell's text as a new node: the expression of a select
    // item, an all-columns item or a condition; raises with the parser's
    // message when no reading accepts it.
    TastNode* ParseExpressionText(const std::string& Text);
    // A criteria cell's text as a new left-open condition; raises with the
    // parser's message when it is no condition.
    TSQLExpressionItem* ParseCriterion(const std::string& Text);
    // Raises when Condition (left-open) with the row's expression put back
    // does not read as a condition of the dialect.
    void CheckCriterionApplies(TSQLExpressionItem* Condition, TvnBaseSyntaxProvider* Component);
    // Binds the names of Node to the FROM sources visible in the union member.
    void BindNames(TastNode* Node);
    void RefreshFields(TastNode* Node);
    void RemoveFromSortList();
    // The aggregate reshaping of a new grouping kind (Name upper-cased, without " DISTINCT").
    void ReshapeForGrouping(TvnQueryBuilderGroupByType NewKind, const std::string& Name, bool Distinct);
};
