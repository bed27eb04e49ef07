#pragma once
// The rows of one SELECT's grid and the five clauses they make: the select
// list proper, WHERE, GROUP BY, HAVING and ORDER BY. Loading a parsed SELECT
// distributes those clauses over rows; the list always ends with one empty
// row for new input.
#include <string>
#include <unordered_map>
#include <vector>

#include "model/QueryBuilderControlOwner.h"
#include "model/SelectItem.h"

class TastSyntaxProvider;
class TSQLExpressionItem;
class TSQLGroupByList;
class TSQLOrderByClause;
class TSQLSelectItems;
class TStringGrid;
class TvnDatasource;
class TvnRowsAsLoaded;

class TvnSelectList : public TvnQueryBuilderControlOwner {
    VN_CLASS(TvnSelectList, TvnQueryBuilderControlOwner)

public:
    // AOwner is the union member; the list starts with one empty row.
    explicit TvnSelectList(TComponent* AOwner);
    void Destroy() override;
    // A row coming or going is not passed on to the other rows: no row holds
    // a reference to another, and what a row refers to elsewhere tells it
    // directly. Passing it on made loading or clearing n rows cost n² calls.
    void Notification(TComponent* AComponent, TOperation Operation) override;

    std::vector<TvnSelectItem*> Items;           // the rows in grid order (owned components)
    std::vector<TvnSelectItem*> SortList;        // the sorted rows in ORDER BY order
    bool Filling = false;                        // the grid is being written
    TSQLSelectItems* SelectItemsNode = nullptr;  // owned template, emptied
    TSQLGroupByList* GroupByNode = nullptr;      // owned template, emptied

    int GetCount() const { return static_cast<int>(Items.size()); }
    TvnSelectItem* GetItems(int Index) const;

    // ---- rows ----------------------------------------------------------------------
    TvnSelectItem* AddEmptyRow();
    TvnSelectItem* InsertEmptyRow(int Index);
    void RemoveLastRow();
    void Move(int From, int To);
    void Clear();
    // AddField and AddExpression fill the trailing empty row, or append a row
    // when the last row is not empty.
    TvnSelectItem* AddField(TvnDatasource* Datasource, const std::string& FieldName);
    TvnSelectItem* InsertField(int Index, TvnDatasource* Datasource, const std::string& FieldName);
    TvnSelectItem* FindField(TvnDatasource* Datasource, const std::string& FieldName);
    // Clears the output flag of the rows showing that field; rows without an
    // alias are emptied and gathered after the last filled row.
    void RemoveFields(TvnDatasource* Datasource, const std::string& FieldName);
    TvnSelectItem* AddExpression(const std::string& Text);
    TvnSelectItem* InsertExpression(int Index, const std::string& Text);

    // ---- loading one SELECT ------------------------------------------------------------
    // Takes ownership of SelectItems (null means an empty list).
    void LoadSelectListFromAST(TSQLSelectItems* SelectItems);
    // Distributes a WHERE (Kind gtWhere) or HAVING (gtHaving) condition over
    // criteria cells, taking its parts over. True when Condition itself is
    // left over, emptied, for the caller to free; false when it now belongs
    // to a row or was already freed while it was reshaped.
    bool LoadConditionFromAST(TSQLExpressionItem* Condition, TvnQueryBuilderGroupByType Kind);
    // ANDs Condition (taken over) with the whole WHERE (Kind gtWhere) or
    // HAVING (gtHaving) the rows make: it joins every criteria column in use.
    void AddConditionToEveryColumn(TSQLExpressionItem* Condition, TvnQueryBuilderGroupByType Kind);
    // Takes ownership of GroupByList (null means an empty list).
    void LoadGroupByListFromAST(TSQLGroupByList* GroupByList);
    // Marks the rows of the ORDER BY entries as sorted; the caller keeps OrderByClause.
    void LoadOrderByListFromAST(TSQLOrderByClause* OrderByClause);
    // The first row of one of Kinds whose expression equals Expression, or a
    // new (or empty) row holding a copy of it.
    TvnSelectItem* FindOrAddSelectItem(TSQLExpressionItem* Expression, TvnQueryBuilderGroupByTypes Kinds,
                                       TvnQueryBuilderGroupByType NewKind);
    // A new (or empty) row, not output, holding a copy of Expression, for an
    // entry of a clause of NewKind.
    TvnSelectItem* AddLoadedRow(TSQLExpressionItem* Expression, TvnQueryBuilderGroupByType NewKind);

    // ---- the grid ------------------------------------------------------------------------
    // The grid is the list's one control, made through the designer's
    // registered class; it places itself in the union member's columns pane.
    TControl* CreateControlInternal(int Index) override;
    void RestoreControlParams(int Index) override;
    void UpdateContolParams(int Index) override;
    int GetControlsCount() override { return 1; }
    // The grid, or null while there is none.
    TStringGrid* GetSelectListControl() const;
    // Writes every row: one grid row per item after the header, and as many
    // criteria columns as the longest condition list needs, at least four.
    void FillList();
    // Writes Item's cells into Row and marks the row as Item's.
    void FillRow(TvnSelectItem* Item, int Row);
    // The grid row of Item, or -1.
    int FindItemRow(TvnSelectItem* Item) const;
    // Rewrites Item's row (a new row when it has none).
    void Update(TvnSelectItem* Item);

    // ---- building the clauses (new trees owned by the caller) ----------------------------
    TastNode* GetASTTree() override;  // a TSQLSelectItems
    // WHERE and HAVING, and GROUP BY, take the output rows first and then the
    // rest, each in grid order: that is the order loading the text makes rows
    // in (the select list first), so the text reads back the same whatever
    // order the user put the rows in.
    TSQLExpressionItem* GetConditionTree(TvnQueryBuilderGroupByTypes Kinds);
    TSQLGroupByList* GetGroupByTree();
    // WHERE, GROUP BY and HAVING as the statement writes them (each null when
    // empty). Loading the text gives each part of WHERE and HAVING to the
    // first row of its expression it finds, which is not always the row it
    // came from (a second row of an output column's expression, a criterion
    // whose left operand is another row's expression); so the parts are
    // written in the order of the rows they will be read into, and the text
    // reads back as written.
    void GetFilterTrees(TSQLExpressionItem*& Where, TSQLGroupByList*& GroupBy, TSQLExpressionItem*& Having);
    TSQLOrderByClause* GetOrderByClause();

    // Keeps exactly one empty row at the end, refills the grid, refreshes
    // the check marks of the datasource windows, then passes the change up.
    void DoSQLUpdated() override;
    void GetASTChildren(std::vector<TastNode*>& List) override;

    // The tree-level syntax provider new nodes of the list are made for.
    TastSyntaxProvider* TreeProvider() const;

private:
    // The rows, the output rows first, each part in grid order.
    std::vector<TvnSelectItem*> RowsOutputFirst() const;
    // Condition (taken over), a WHERE (Kind gtWhere) or HAVING (gtHaving),
    // with each criteria column's parts in the grid order of the rows that
    // loading makes them go to; Rows follows the load along.
    TSQLExpressionItem* InLoadingOrder(TSQLExpressionItem* Condition, TvnQueryBuilderGroupByType Kind,
                                       TvnRowsAsLoaded& Rows);

    // Matching rows by text while one clause loads. FindOrAddSelectItem
    // compares rows by their upper-cased printed expression; a clause with
    // many entries would print every row once per entry. Inside a load the
    // rows are printed once, kept by text in grid order, and rows made for
    // new entries are added as they come; the index goes when the load ends,
    // since later edits and bindings change the texts.
    class RowMatchingScope;
    int RowMatchingLoads = 0;
    bool RowsByTextFilled = false;
    std::unordered_map<std::string, std::vector<TvnSelectItem*>> RowsByText;
    // The rows of one of Kinds whose text is Text, through the index.
    TvnSelectItem* FindIndexedRow(const std::string& Text, TvnQueryBuilderGroupByTypes Kinds);
    void IndexRow(TvnSelectItem* Row);

    // Gives condition X to criteria column Column of the row for its left operand.
    void AddConditionToColumn(TSQLExpressionItem* X, int Column, TvnQueryBuilderGroupByType Kind);
    TvnSelectItem* TrailingOrNewRow();
};
