/*
 * Shows a select list in a string grid: a header row, then one row per select item, with a row
 * indicator and columns for output, expression, alias, sort type and order, group by and criteria.
 * A cell edit goes to the item through SetEditText, and the list's Update then rewrites that row.
 * UpdateEditorState, run after construction, keys, clicks and refills, shows the editor only where
 * CanEditCell allows. Fields dragged from a datasource window's field list are inserted at the row
 * they are dropped on. The output cell's text, "1", "0" or "-1", picks the check box DrawCell
 * paints.
 */
#include "designer/SelectListControl.h"

#include <algorithm>

#include "ast/Expressions.h"
#include "designer/CheckBoxSize.h"
#include "model/Datasource.h"
#include "model/SelectList.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/FrameControl.h"

namespace {

// A column's header text and its width in pixels.
struct TColumnLayout {
    const char* Header;
    int Width;
};

// Columns 1 to 10; the criteria columns a long condition list adds after
// them keep the default width and no header.
constexpr TColumnLayout kColumns[] = {
        {"Output", 40},   {"Expression", 100}, {"Alias", 70}, {"Sort Type", 90}, {"Sort Order", 90},
        {"Group By", 90}, {"Criteria", 90},    {"Or...", 90}, {"Or...", 90},     {"Or...", 90},
};

// The datasource and field of a drag that started on the field list of a
// datasource window: the list's current row, its first row ("*") standing
// for all columns. False for any other source.
bool DraggedField(TObject* Source, TvnDatasource*& Datasource, std::string& FieldName) {
    auto* list = dynamic_cast<TCheckListBox*>(Source);
    if (!list) return false;
    // Only the nearest datasource window above the list counts; if the list is not that window's
    // field list, or no datasource owns the window, the drag is refused without looking further
    // up.
    for (TWinControl* parent = list->Parent(); parent; parent = parent->Parent()) {
        auto* window = dynamic_cast<TvnDatasourceWindowControl*>(parent);
        if (!window) continue;
        Datasource = dynamic_cast<TvnDatasource*>(parent->Owner());
        const int index = list->ItemIndex();
        if (window->GetFieldsList() != list || !Datasource || index < 0 || index >= list->Items()->Count())
            return false;
        // Row 0 yields an empty FieldName, which stands for all columns.
        FieldName = index == 0 ? std::string() : list->Items()->Strings(index);
        return true;
    }
    return false;
}

}  // namespace

TvnQueryBuilderSelectListControl::TvnQueryBuilderSelectListControl(TComponent* AOwner)
    : TStringGrid(AOwner), SelectList(dynamic_cast<TvnSelectList*>(AOwner)) {
    // The grid goes into the columns pane of its member's panel; if no such panel is found it
    // keeps no parent.
    TvnUnionSubQuery* member = SelectList ? SelectList->UnionSubQuery : nullptr;
    if (auto* panel = dynamic_cast<TvnUnionPageControl*>(member ? member->GetUnionPage() : nullptr))
        SetParent(panel->GetColumnsPane());
    SetAlign(alClient);
    SetDefaultRowHeight(16);
    SetFixedCols(1);
    SetBorderStyle(bsNone);
    SetRowHeights(0, 18);
    SetColWidths(0, 12);
    // Range selection is off; column sizing, row moving (see RowMoved) and an always shown editor
    // are on.
    SetOptions((Options() - TGridOptions{goRangeSelect}) + TGridOptions{goDrawFocusSelected, goColSizing, goRowMoving,
                                                                        goEditing, goAlwaysShowEditor,
                                                                        goThumbTracking});
    // A double click is two clicks: the second toggles the output box back.
    SetControlStyle(ControlStyle() - TControlStyle{csDoubleClicks});
    // The criteria column plus three further columns after it; together with the header-only row
    // this gives two rows to start with.
    SetColCount(ColCriteria + 4);
    SetRowCount(2);
    for (int c = 0; c < static_cast<int>(std::size(kColumns)); ++c) {
        SetCells(c + 1, 0, kColumns[c].Header);
        SetColWidths(c + 1, kColumns[c].Width);
    }
    UpdateEditorState();
}

void TvnQueryBuilderSelectListControl::SetFlatChecks(bool Value) {
    // Repaints so every output box is drawn in the new style.
    FFlatChecks = Value;
    Invalidate();
}

TInplaceEdit* TvnQueryBuilderSelectListControl::CreateEditor() {
    return TvnQueryBuilderSelectListInplaceEdit::Create(this);
}

TvnSelectItem* TvnQueryBuilderSelectListControl::RowItem(int ARow) const {
    // Grid row n shows item n - 1; the header row and any row past the last item give null.
    if (!SelectList || ARow < 1 || ARow > SelectList->GetCount()) return nullptr;
    return SelectList->Items[static_cast<std::size_t>(ARow - 1)];
}

// The expression column gives the item's expression node; criteria column ColCriteria + k gives
// condition k when the item has that many; any other cell gives null.
TastNode* TvnQueryBuilderSelectListControl::CellNode(int ACol, int ARow) const {
    TvnSelectItem* item = RowItem(ARow);
    if (!item) return nullptr;
    if (ACol == ColExpression) return item->ExpressionNode;
    const int index = ACol - ColCriteria;
    if (index < 0 || index >= item->GetConditionsCount()) return nullptr;
    return item->Conditions[static_cast<std::size_t>(index)];
}

// ---- rows ----------------------------------------------------------------------------

int TvnQueryBuilderSelectListControl::AddRow() {
    // Grows the grid only when the last row is bound; otherwise returns the first of the trailing
    // unbound rows, but never row 0. Example: rows 1 and 2 bound, 3 and 4 not, RowCount 5: row
    // goes from 4 to 3 and 3 is returned.
    const int last = RowCount() - 1;
    if (Objects(0, last)) {
        SetRowCount(RowCount() + 1);
        return RowCount() - 1;
    }
    int row = last;
    while (row > 1 && !Objects(0, row - 1)) --row;
    return row;
}

void TvnQueryBuilderSelectListControl::Clear() {
    // Drops each row's object and clears every cell's text, then goes back to the header row plus
    // one empty row.
    for (int r = FixedRows(); r < RowCount(); ++r) {
        SetObjects(0, r, nullptr);
        for (int c = 0; c < ColCount(); ++c) SetCells(c, r, "");
    }
    SetRowCount(2);
    SetFixedRows(1);
}

// ---- editing -----------------------------------------------------------------------------

bool TvnQueryBuilderSelectListControl::CanEditCell(int ACol, int ARow) {
    TvnSelectItem* item = RowItem(ARow);
    if (!item) return false;
    // Any column without a case, the output column included, falls to the default and is editable
    // only at or past ColCriteria, when the item has an expression item.
    switch (ACol) {
        case ColExpression:
            return true;
        case ColAlias:
            return item->IsSupportsAlias();
        case ColSortType:
        case ColSortOrder:
            return item->IsCanSort();
        case ColGroupBy:
            return item->ExpressionNode != nullptr;
        default:
            return ACol >= ColCriteria && item->GetExpressionItem() != nullptr;
    }
}

void TvnQueryBuilderSelectListControl::UpdateEditorState() {
    if (!CanEditCell(Col(), Row())) {
        HideEditor();
        return;
    }
    // The editor takes the focus only from the grid itself, never from a
    // control elsewhere whose change had the list refill the grid.
    const bool active = Focused() || (InplaceEditor() && InplaceEditor()->Focused());
    if (active)
        ShowEditor();
    else if (EditorMode())
        UpdateEdit();
}

TEditStyle TvnQueryBuilderSelectListControl::GetEditStyle(int ACol, int ARow) {
    TvnSelectItem* item = RowItem(ARow);
    if (!item) return esSimple;
    const auto hasSubQueries = [&] {
        TastNode* node = CellNode(ACol, ARow);
        return node && item->GetSubqueriesByRootNodeCount(node) > 0;
    };
    // Cells whose node roots sub-queries get an ellipsis button, other expression cells a pick
    // list; criteria cells get a pick list only for a logical expression.
    if (ACol == ColExpression) return hasSubQueries() ? esEllipsis : esPickList;
    if (ACol == ColSortType || ACol == ColSortOrder || ACol == ColGroupBy) return esPickList;
    if (ACol >= ColCriteria) {
        if (hasSubQueries()) return esEllipsis;
        TSQLExpressionItem* expression = item->GetExpressionItem();
        return expression && expression->IsLogical() ? esPickList : esSimple;
    }
    return esSimple;
}

void TvnQueryBuilderSelectListControl::SetEditText(int ACol, int ARow, const std::string& Value) {
    // While the list is filling the grid itself, or when the text is unchanged, nothing goes back
    // to the item.
    if (!SelectList || SelectList->Filling || Value == Cells(ACol, ARow)) return;
    TvnSelectItem* item = RowItem(ARow);
    if (!item) return;
    try {
        switch (ACol) {
            case ColExpression:
                item->SetExpression(Value);
                break;
            case ColAlias:
                item->SetAlias(Value);
                break;
            case ColSortType:
                item->SetSortTypeName(Value);
                break;
            case ColSortOrder:
                item->SetSortOrderName(Value);
                break;
            case ColGroupBy:
                item->SetGroupByTypeName(Value);
                break;
            default:
                // Criteria column ColCriteria + k sets condition k.
                if (ACol >= ColCriteria) item->SetCondition(ACol - ColCriteria, Value);
                break;
        }
    } catch (const Exception&) {
        // The item is as it was; its row shows it so again.
        SelectList->Update(item);
        Application->HandleException(this);
        return;
    }
    // A text the item ignored, or took in its own spelling, is replaced by
    // what the item now holds.
    const auto& items = SelectList->Items;
    // The row is rewritten only while the item is still among the list's items.
    if (std::find(items.begin(), items.end(), item) != items.end()) SelectList->Update(item);
}

void TvnQueryBuilderSelectListControl::ToggleOutput(int ARow) {
    // Only items that can be selected flip their output flag.
    if (TvnSelectItem* item = RowItem(ARow); item && item->IsCanSelect()) item->SetSelect(!item->Select);
}

void TvnQueryBuilderSelectListControl::WndProc(TMessage& Message) {
    // A character reaches only a cell that can be edited.
    if (Message.Msg == WM_CHAR && !CanEditCell(Col(), Row())) {
        // The character is cleared and kept from the grid, so typing never opens an editor on a
        // locked cell.
        Message.WParam = 0;
        return;
    }
    inherited::WndProc(Message);
}

void TvnQueryBuilderSelectListControl::KeyDown(uint16_t& Key, TShiftState Shift) {
    // Key is saved first because the inherited handler may change it; Space in the output column
    // then toggles the box and is consumed.
    const uint16_t pressed = Key;
    inherited::KeyDown(Key, Shift);
    if (pressed == VK_SPACE && Col() == ColOutput) {
        ToggleOutput(Row());
        Key = 0;
    }
    UpdateEditorState();
}

// ---- mouse -------------------------------------------------------------------------------

void TvnQueryBuilderSelectListControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The exact shift state is compared, so a click held with Shift or Ctrl neither moves the
    // focus nor toggles the box.
    const bool leftOnly = Shift == TShiftState{ssLeft};
    const bool rightOnly = Shift == TShiftState{ssRight};
    int col = -1;
    int row = -1;
    MouseToCell(X, Y, col, row);
    if ((leftOnly || rightOnly) && row >= FixedRows()) {
        // The row indicator keeps the current column.
        if (col >= 0 && col < FixedCols())
            FocusCell(Col() >= FixedCols() ? Col() : ColOutput, row, true);
        else if (col >= 0)
            FocusCell(col, row, true);
    }
    inherited::MouseDown(Button, Shift, X, Y);
    if (leftOnly && Col() == ColOutput && Row() >= FixedRows()) {
        // Only a click inside the box itself toggles the output, and the box is placed as
        // DrawCheck places it.
        HideEditor();
        const TRect box = CheckRect(CellRect(ColOutput, Row()));
        if (X >= box.Left && X <= box.Right && Y >= box.Top && Y <= box.Bottom) ToggleOutput(Row());
    }
    UpdateEditorState();
    // A right click on the edited cell opens the editor's own menu; one on
    // the row indicator leaves the menu to the row.
    if (rightOnly && col >= FixedCols() && InplaceEditor() && InplaceEditor()->Visible())
        InplaceEditor()->Perform(WM_CONTEXTMENU, 0, PointToLParam(ClientToScreen({X, Y})));
}

void TvnQueryBuilderSelectListControl::Click() {
    inherited::Click();
    UpdateEditorState();
}

TPopupMenu* TvnQueryBuilderSelectListControl::GetPopupMenu() {
    // A menu is given only over the row indicator column, and only for a row that holds an item.
    const TPoint point = ScreenToClient(Mouse->CursorPos());
    int col = -1;
    int row = -1;
    MouseToCell(point.X, point.Y, col, row);
    if (col < 0 || col >= FixedCols()) return nullptr;
    TvnSelectItem* item = RowItem(row);
    return item ? item->GetPopupMenu() : nullptr;
}

void TvnQueryBuilderSelectListControl::RowMoved(int FromIndex, int ToIndex) {
    inherited::RowMoved(FromIndex, ToIndex);
    // Grid rows are one above item indexes, so moving row 3 to row 1 calls Move(2, 0); the header
    // row and any unbound row are never moved in the list.
    if (RowItem(FromIndex) && RowItem(ToIndex)) SelectList->Move(FromIndex - 1, ToIndex - 1);
}

// ---- dropping fields ----------------------------------------------------------------------

void TvnQueryBuilderSelectListControl::DragOver(TObject* Source, int, int, TDragState, bool& Accept) {
    TvnDatasource* datasource = nullptr;
    std::string field;
    // Only a field whose datasource belongs to the same union member as this list is accepted.
    Accept = SelectList && DraggedField(Source, datasource, field) &&
             datasource->UnionSubQuery == SelectList->UnionSubQuery;
}

void TvnQueryBuilderSelectListControl::DragDrop(TObject* Source, int X, int Y) {
    TvnDatasource* datasource = nullptr;
    std::string field;
    if (SelectList && DraggedField(Source, datasource, field)) DropField(datasource, field, X, Y);
}

void TvnQueryBuilderSelectListControl::DropField(TvnDatasource* Datasource, const std::string& FieldName, int X,
                                                 int Y) {
    int col = -1;
    int row = -1;
    MouseToCell(X, Y, col, row);
    // Dropped on an item, the field is inserted before it. Dropped elsewhere, it goes before a
    // last item that has no expression, so that blank row stays last; otherwise it is appended.
    if (RowItem(row))
        SelectList->InsertField(row - 1, Datasource, FieldName);
    else if (!SelectList->Items.back()->ExpressionNode)
        SelectList->InsertField(SelectList->GetCount() - 1, Datasource, FieldName);
    else
        SelectList->AddField(Datasource, FieldName);
}

// ---- drawing -------------------------------------------------------------------------------

TRect TvnQueryBuilderSelectListControl::CheckRect(const TRect& Cell) {
    const int width = CheckBoxWidth();
    const int height = CheckBoxHeight();
    // Centres the box in the cell; a 40 by 16 cell with a 13 by 13 box puts it 13 pixels in from
    // the left and 1 down from the top.
    return Bounds(Cell.Left + (Cell.Width() - width) / 2, Cell.Top + (Cell.Height() - height) / 2, width, height);
}

void TvnQueryBuilderSelectListControl::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    if (ACol != ColOutput || ARow < FixedRows()) {
        inherited::DrawCell(ACol, ARow, ARect, AState);
        return;
    }
    const std::string state = Cells(ACol, ARow);
    // Any other text, such as an empty one, draws no box at all.
    if (state == "1")
        DrawCheck(ARect, cbChecked, true);
    else if (state == "0")
        DrawCheck(ARect, cbUnchecked, true);
    else if (state == "-1")
        DrawCheck(ARect, cbUnchecked, false);
    // The cell's text only chooses the box; the grid's own drawing event still runs.
    TCustomGrid::DrawCell(ACol, ARow, ARect, AState);
}

void TvnQueryBuilderSelectListControl::DrawCheck(TRect Rect, TCheckBoxState State, bool Enabled) {
    TCanvas& canvas = *Canvas();
    const TRect box = CheckRect(Rect);
    unsigned flags = DFCS_BUTTONCHECK;
    if (State == cbChecked) flags |= DFCS_CHECKED;
    // A grayed box is drawn as a checked three-state button.
    if (State == cbGrayed) flags |= DFCS_CHECKED | DFCS_BUTTON3STATE;
    if (!Enabled) flags |= DFCS_INACTIVE;
    if (!FFlatChecks) {
        DrawFrameControl(canvas, box, DFC_BUTTON, flags);
        return;
    }
    // The flat box: the glyph without its sunken edge, framed by one line.
    canvas.SaveClip();
    // Clipping 2 pixels inside the box keeps the frame control's sunken edge from being painted.
    canvas.IntersectClipRect(InflateRect(box, -2, -2));
    DrawFrameControl(canvas, box, DFC_BUTTON, flags);
    canvas.RestoreClip();
    // The brush and pen are restored afterwards, so the next cells draw with the grid's own
    // settings.
    const TBrushStyle brushStyle = canvas.Brush().Style();
    const TColor brushColor = canvas.Brush().Color();
    const TColor penColor = canvas.Pen().Color();
    canvas.Brush().SetStyle(bsClear);
    canvas.Pen().SetColor(clBtnShadow);
    // The single shadow-coloured line is drawn 1 pixel inside the box, around the clipped glyph.
    canvas.Rectangle(InflateRect(box, -1, -1));
    canvas.Brush().SetStyle(brushStyle);
    canvas.Brush().SetColor(brushColor);
    canvas.Pen().SetColor(penColor);
}
