#pragma once
// The grid of a union member's select list: one row per select item, one
// column per property of an item (output, expression, alias, sorting,
// grouping, criteria). Every committed edit goes to the item, which changes
// the query and has the select list refill the row; the grid keeps no state
// of its own beyond the cell texts the list writes.
#include <string>

#include "model/DesignerControls.h"
#include "platform/ui/Grids.h"

class TastNode;
class TvnSelectItem;
class TvnSelectList;
class TvnDatasource;
class TvnQueryBuilderSelectListControl;

// The in-place editor: pick lists for the expression, sorting, grouping and
// criteria cells, and an ellipsis button that opens the sub-queries of a cell.
class TvnQueryBuilderSelectListInplaceEdit : public TInplaceEditList {
    VN_CLASS(TvnQueryBuilderSelectListInplaceEdit, TInplaceEditList)

public:
    // AOwner is the grid.
    explicit TvnQueryBuilderSelectListInplaceEdit(TComponent* AOwner);
    TvnQueryBuilderSelectListControl* GetGrid() const;

    // A drag over the editor is the grid's, at the same place.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;

protected:
    void DoEditButtonClick() override;
    void DoGetPickListItems() override;
};

class TvnQueryBuilderSelectListControl : public TStringGrid, public TvnSelectListGridControl {
    VN_CLASS(TvnQueryBuilderSelectListControl, TStringGrid)

public:
    // Grid columns.
    static constexpr int ColOutput = 1;
    static constexpr int ColExpression = 2;
    static constexpr int ColAlias = 3;
    static constexpr int ColSortType = 4;
    static constexpr int ColSortOrder = 5;
    static constexpr int ColGroupBy = 6;
    static constexpr int ColCriteria = 7;  // criteria cell 0; cell k is column 7 + k

    // AOwner must be a select list whose union member's panel exists: the
    // grid fills that panel's columns pane.
    explicit TvnQueryBuilderSelectListControl(TComponent* AOwner);

    TvnSelectList* SelectList = nullptr;
    bool FlatChecks() const { return FFlatChecks; }
    void SetFlatChecks(bool Value);

    // The row for an item that has none yet: a new last row when the last
    // row holds an item, else the first of the trailing rows without one.
    int AddRow() override;
    // Every data row loses its item and text; one empty data row stays.
    void Clear();
    bool CanEditCell(int ACol, int ARow);
    // Shows the editor on a cell that can be edited, hides it elsewhere.
    void UpdateEditorState() override;
    // One check box, centred in Rect; State is cbUnchecked, cbChecked or cbGrayed.
    void DrawCheck(TRect Rect, TCheckBoxState State, bool Enabled);

    // The item shown in a data row, or null beyond the select list.
    TvnSelectItem* RowItem(int ARow) const;
    // A field dropped at a client point: a new row for it at the row under
    // the point, or before the trailing empty row, or at the end.
    void DropField(TvnDatasource* Datasource, const std::string& FieldName, int X, int Y);

    void WndProc(TMessage& Message) override;
    // Accepts a field of a datasource window of the same union member.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;
    TPopupMenu* GetPopupMenu() override;

protected:
    friend class TvnQueryBuilderSelectListInplaceEdit;
    TInplaceEdit* CreateEditor() override;
    void DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) override;
    TEditStyle GetEditStyle(int ACol, int ARow) override;
    // Hands a changed cell text to the row's item. A text the item refuses
    // leaves the item as it was: the row shows the item again and the
    // reason is reported.
    void SetEditText(int ACol, int ARow, const std::string& Value) override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void RowMoved(int FromIndex, int ToIndex) override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void Click() override;

private:
    // The check box's square in a cell.
    static TRect CheckRect(const TRect& Cell);
    // The grid row's cell Column as the tree node it shows (the expression
    // or a criterion), or null.
    TastNode* CellNode(int ACol, int ARow) const;
    void ToggleOutput(int ARow);
    bool FFlatChecks = false;
};
