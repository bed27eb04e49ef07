/*
 * Fills and drives the select-list grid's in-place editor. Each time a pick list is needed, it is
 * rebuilt for the current cell from that row's select item: field names of the member's
 * datasources for the expression, the sort type names, the sort positions, the item's group-by
 * names, or TRUE/FALSE tests for a criteria cell. The ellipsis button finds the sub-queries under
 * the cell's tree node and either opens the only one or offers all of them in a popup. Drags over
 * the editor are passed on to the grid at the same grid point.
 */
#include <string>
#include <vector>

#include "ast/Names.h"
#include "ast/Statements.h"
#include "designer/SelectListControl.h"
#include "model/Datasource.h"
#include "model/DatasourceGroup.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

TvnQueryBuilderSelectListInplaceEdit::TvnQueryBuilderSelectListInplaceEdit(TComponent* AOwner)
    : TInplaceEditList(AOwner) {
    SetDropDownRows(12);
    // Without csDoubleClicks, a quick second click reaches the editor as a plain click rather than
    // a double click.
    SetControlStyle(ControlStyle() - TControlStyle{csDoubleClicks});
}

TvnQueryBuilderSelectListControl* TvnQueryBuilderSelectListInplaceEdit::GetGrid() const {
    // This is null when the editor sits in a grid of another class, and every caller checks for
    // that.
    return dynamic_cast<TvnQueryBuilderSelectListControl*>(Grid());
}

namespace {

// "Name.*" and "Name.Field" for every datasource of the member's FROM clause,
// at every level; a datasource is named by its alias, else by its object's
// qualified name, and skipped when it has neither.
void AddFieldNames(TvnUnionSubQuery* Member, TStrings* List) {
    if (!Member || !Member->FromClause) return;
    std::vector<TvnDatasourceBase*> datasources;
    Member->FromClause->GetItemsByType(datasources, TvnDatasource::StaticClass(), true);
    for (TvnDatasourceBase* base : datasources) {
        auto* datasource = static_cast<TvnDatasource*>(base);
        std::string name = datasource->GetAlias();
        // The alias wins. Only an unaliased datasource that wraps a database object falls back to
        // that object's qualified name.
        if (auto* object = dynamic_cast<TvnDataSourceObject*>(datasource); name.empty() && object)
            if (TSQLDatabaseObject* databaseObject = object->GetObjectName()) name = databaseObject->GetQualifiedName();
        if (name.empty()) continue;
        List->Add(name + ".*");
        // A datasource without a FromSource still gets its "Name.*" entry, but no field names.
        if (!datasource->FromSource) continue;
        const TStringList& fields = datasource->FromSource->Fields;
        for (int i = 0; i < fields.Count(); ++i) List->Add(name + "." + fields.Get(i));
    }
}

}  // namespace

void TvnQueryBuilderSelectListInplaceEdit::DoGetPickListItems() {
    TvnQueryBuilderSelectListControl* grid = GetGrid();
    TvnSelectItem* item = grid ? grid->RowItem(grid->Row()) : nullptr;
    // A row beyond the select list leaves the pick list as it was.
    if (!item) return;
    TStrings* list = PickList();
    const int column = grid->Col();
    if (column == TvnQueryBuilderSelectListControl::ColExpression) {
        // The same list object serves every cell, so it is emptied before it is refilled.
        list->Clear();
        AddFieldNames(item->UnionSubQuery, list);
    } else if (column == TvnQueryBuilderSelectListControl::ColSortType) {
        list->Clear();
        for (const char* name : SortTypeNames) list->Add(name);
    } else if (column == TvnQueryBuilderSelectListControl::ColSortOrder) {
        list->Clear();
        const int sorted = static_cast<int>(grid->SelectList->SortList.size());
        // An item that is not yet sorted may also take the next free position. Example: with 3
        // items in SortList, an unsorted item is offered 1 to 4 and a sorted one 1 to 3.
        const int count = item->SortType == stNone ? sorted + 1 : sorted;
        for (int i = 1; i <= count; ++i) list->Add(std::to_string(i));
    } else if (column == TvnQueryBuilderSelectListControl::ColGroupBy) {
        // Unlike the other columns, the list is not cleared here; GetGroupByNames receives it as
        // it stands.
        item->GetGroupByNames(list);
    } else if (column >= TvnQueryBuilderSelectListControl::ColCriteria) {
        list->Clear();
        list->Add("=TRUE");
        list->Add("=FALSE");
    }
}

void TvnQueryBuilderSelectListInplaceEdit::DoEditButtonClick() {
    TvnQueryBuilderSelectListControl* grid = GetGrid();
    if (!grid) return;
    // The cell's text was committed before this runs (the ellipsis is a commit point).
    const int column = grid->Col();
    TvnSelectItem* item = grid->RowItem(grid->Row());
    // Only expression and criteria cells have a node. Any other column gives null, and the click
    // does nothing.
    TastNode* node = item ? grid->CellNode(column, grid->Row()) : nullptr;
    if (!node) return;
    std::vector<TvnSubSelectStatementProxy*> subQueries;
    item->GetSubqueriesByRootNode(node, subQueries);
    // A single sub-query is opened directly, several are offered in a popup below the button's
    // lower-left corner, and none does nothing.
    if (subQueries.size() == 1) {
        if (item->QueryBuilder && subQueries.front()->SubQuery)
            item->QueryBuilder->SetActiveSubquery(subQueries.front()->SubQuery);
    } else if (subQueries.size() > 1) {
        const TRect button = ButtonRect();
        item->ShowSubQueriesPopup(ClientToScreen({button.Left, button.Bottom}), subQueries);
    }
}

void TvnQueryBuilderSelectListInplaceEdit::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    // Editor coordinates are shifted by the editor's Left and Top within the grid. Example: X 5 in
    // an editor at Left 120 becomes grid X 125.
    if (TvnQueryBuilderSelectListControl* grid = GetGrid())
        grid->DragOver(Source, X + Left(), Y + Top(), State, Accept);
}

void TvnQueryBuilderSelectListInplaceEdit::DragDrop(TObject* Source, int X, int Y) {
    if (TvnQueryBuilderSelectListControl* grid = GetGrid()) grid->DragDrop(Source, X + Left(), Y + Top());
}
