// The select list's grid: made through the designer's registered class,
// framed as the main control's border style says, and written row by row
// from the items.
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"
#include "model/SelectList.h"
#include "platform/ui/Grids.h"

TControl* TvnSelectList::CreateControlInternal(int Index) {
    const TComponentClass* gridClass = DesignerControlClasses().SelectListControl;
    // The list has exactly one control. Any other index, or no registered grid class, yields null.
    if (Index != 0 || !gridClass) return nullptr;
    return static_cast<TControl*>(gridClass->Create(this));
}

void TvnSelectList::RestoreControlParams(int Index) {
    inherited::RestoreControlParams(Index);
    if (Index != 0) return;
    // After the base class restores its settings, the frame is reapplied and the cells are
    // rewritten for the current rows.
    UpdateContolParams(0);
    FillList();
}

void TvnSelectList::UpdateContolParams(int Index) {
    inherited::UpdateContolParams(Index);
    TStringGrid* grid = GetSelectListControl();
    // The grid is drawn flat only for the ultra-flat border style.
    if (Index == 0 && grid && QueryBuilder) grid->SetCtl3D(QueryBuilder->BorderStyle() != qbbsUltraFlat);
}

TStringGrid* TvnSelectList::GetSelectListControl() const { return dynamic_cast<TStringGrid*>(GetControls(0)); }

void TvnSelectList::FillList() {
    TStringGrid* grid = GetSelectListControl();
    if (!grid) return;
    // The items ignore the texts the grid hands back while it is written.
    Filling = true;
    try {
        if (auto* control = dynamic_cast<TvnSelectListGridControl*>(grid)) control->UpdateEditorState();
        // Grid row 0 is the header, so item i is written to row i + 1.
        grid->SetRowCount(GetCount() + 1);
        int criteria = 4;
        for (TvnSelectItem* item : Items)
            if (item->GetConditionsCount() >= criteria) criteria = item->GetConditionsCount() + 1;
        // Seven fixed columns come first: the row object, the output check, expression, alias,
        // sort type, sort order and grouping.
        grid->SetColCount(criteria + 7);
        for (int i = 0; i < GetCount(); ++i) FillRow(Items[static_cast<std::size_t>(i)], i + 1);
    } catch (...) {
        Filling = false;
        throw;
    }
    Filling = false;
}

void TvnSelectList::FillRow(TvnSelectItem* Item, int Row) {
    TStringGrid* grid = GetSelectListControl();
    if (!grid) return;
    grid->SetObjects(0, Row, Item);
    const bool filled = Item->ExpressionNode != nullptr;
    // The check cell is -2 for an empty row, -1 when the row cannot be output, and otherwise 1 or
    // 0 for its output flag.
    grid->SetCells(1, Row, !filled ? "-2" : !Item->IsCanSelect() ? "-1" : Item->Select ? "1" : "0");
    grid->SetCells(2, Row, Item->GetExpression());
    grid->SetCells(3, Row, Item->GetAlias());
    grid->SetCells(4, Row, filled ? Item->GetSortTypeName() : std::string());
    grid->SetCells(5, Row, filled ? Item->GetSortOrderName() : std::string());
    grid->SetCells(6, Row, filled ? Item->GetGroupByTypeName() : std::string());
    // Criteria cell c shows condition c - 7, so every criteria column is rewritten, including
    // empty ones.
    for (int c = 7; c < grid->ColCount(); ++c) grid->SetCells(c, Row, Item->GetCondition(c - 7));
}

int TvnSelectList::FindItemRow(TvnSelectItem* Item) const {
    TStringGrid* grid = GetSelectListControl();
    if (!grid) return -1;
    // The search covers the header row too, but that row holds no item.
    for (int r = 0; r < grid->RowCount(); ++r)
        if (grid->Objects(0, r) == Item) return r;
    return -1;
}

void TvnSelectList::Update(TvnSelectItem* Item) {
    TStringGrid* grid = GetSelectListControl();
    if (!grid) return;
    Filling = true;
    try {
        int row = FindItemRow(Item);
        if (row < 0)
            if (auto* control = dynamic_cast<TvnSelectListGridControl*>(grid)) row = control->AddRow();
        if (row >= 0) FillRow(Item, row);
    } catch (...) {
        Filling = false;
        throw;
    }
    Filling = false;
}
