// The string grid and its in-place editor: commit points, editor styles,
// row moving.
#include <QLineEdit>

#include "UiFixture.h"

#include "platform/ui/Grids.h"

namespace {

// One SetEditText call that changed a cell; the defaulted operator== lets EXPECT_EQ compare whole
// vectors of them.
struct Commit {
    int Col;
    int Row;
    std::string Text;
    friend bool operator==(const Commit&, const Commit&) = default;
};

// Grid that records every changed commit, every RowMoved call and every ellipsis click, so the
// tests can check when and with what text the editor wrote back.
class TProbeGrid : public TStringGrid {
    VN_CLASS(TProbeGrid, TStringGrid)

public:
    using TStringGrid::TStringGrid;
    std::vector<Commit> Commits;
    std::vector<std::pair<int, int>> Moves;
    int EllipsisClicks = 0;
    std::string TextAtEllipsis;

    // Column 2 gets an ellipsis button, column 3 a pick list and every other column a plain
    // editor; the row is ignored.
    TEditStyle GetEditStyle(int ACol, int) override {
        return ACol == 2 ? esEllipsis : ACol == 3 ? esPickList : esSimple;
    }
    void SetEditText(int ACol, int ARow, const std::string& Value) override {
        // Only a value that differs from the cell is recorded, so re-committing unchanged text
        // adds nothing. It is recorded before the inherited call, while Cells still holds the old
        // text.
        if (Value != Cells(ACol, ARow)) Commits.push_back({ACol, ARow, Value});
        inherited::SetEditText(ACol, ARow, Value);
    }
    // Overridden so the grid's in-place editor is a TProbeEditor, which supplies the pick list and
    // reports ellipsis clicks back to this grid.
    TInplaceEdit* CreateEditor() override;
    void RowMoved(int FromIndex, int ToIndex) override { Moves.emplace_back(FromIndex, ToIndex); }
};

class TProbeEditor : public TInplaceEditList {
    VN_CLASS(TProbeEditor, TInplaceEditList)

public:
    using TInplaceEditList::TInplaceEditList;

protected:
    // The list is rebuilt with three fixed entries, the first empty;
    // PickingFromTheListCommitsTheEntry expects Count 3 and index 2 to be "Descending".
    void DoGetPickListItems() override {
        PickList()->Clear();
        PickList()->Add("");
        PickList()->Add("Ascending");
        PickList()->Add("Descending");
    }
    // The cell text is copied at click time, so the test can prove the typed text was already
    // committed when the button handler ran.
    void DoEditButtonClick() override {
        auto* grid = static_cast<TProbeGrid*>(Grid());
        ++grid->EllipsisClicks;
        grid->TextAtEllipsis = grid->Cells(grid->Col(), grid->Row());
    }
};

TInplaceEdit* TProbeGrid::CreateEditor() { return TProbeEditor::Create(this); }

class Grid : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        G = TProbeGrid::Create(Form);
        G->SetBounds(0, 0, 380, 200);
        G->SetColCount(5);
        G->SetRowCount(4);
        G->SetParent(Form);
        // goAlwaysShowEditor keeps the editor up after focus and after Return; goRowMoving enables
        // the indicator drag in CellGeometryAndRowMoving.
        G->SetOptions(G->Options() + TGridOptions{goEditing, goAlwaysShowEditor, goRowMoving});
        G->SetFocus();
    }
    TInplaceEditList* Editor() const { return static_cast<TInplaceEditList*>(G->InplaceEditor()); }
    void Type(const std::string& text) {
        // Typing is simulated by setting the text of the editor's QLineEdit directly; no key
        // events reach the grid.
        static_cast<QLineEdit*>(Editor()->Handle())->setText(QString::fromStdString(text));
    }
    TProbeGrid* G = nullptr;
};

TEST_F(Grid, TypingCommitsNothingUntilTheEditorLeavesTheCell) {
    ASSERT_NE(Editor(), nullptr);
    EXPECT_TRUE(Editor()->Visible());
    // With nothing focused explicitly, the editor sits over cell (1,1), the first cell past column
    // 0 and row 0.
    EXPECT_EQ(Editor()->BoundsRect(), G->CellRect(1, 1));
    Type("a");
    Type("ab");
    EXPECT_TRUE(G->Commits.empty());
    // Leaving the cell is what commits: both typed texts produce one commit with the last one,
    // "ab".
    G->SetCol(4);
    EXPECT_EQ(G->Commits, (std::vector<Commit>{{1, 1, "ab"}}));
    EXPECT_EQ(G->Cells(1, 1), "ab");
    // The editor now shows cell (4,1), which was never filled.
    EXPECT_EQ(Editor()->Text(), "");
}

TEST_F(Grid, EnterCommitsAndEscapeRestoresTheCellText) {
    G->SetCells(4, 2, "old");
    G->FocusCell(4, 2, true);
    EXPECT_EQ(Editor()->Text(), "old");
    Type("new");
    // Escape puts back the cell's text and commits nothing.
    Key(Editor(), Qt::Key_Escape);
    EXPECT_EQ(Editor()->Text(), "old");
    EXPECT_TRUE(G->Commits.empty());
    Type("newer");
    Key(Editor(), Qt::Key_Return);
    EXPECT_EQ(G->Commits, (std::vector<Commit>{{4, 2, "newer"}}));
    // Return commits without hiding the editor.
    EXPECT_TRUE(Editor()->Visible());
}

TEST_F(Grid, HidingTheEditorCommitsAndTheEllipsisCommitsFirst) {
    G->FocusCell(2, 1, true);
    EXPECT_EQ(Editor()->EditStyle(), esEllipsis);
    Type("SELECT 1");
    // The ellipsis handler sees "SELECT 1" in the cell, so the pending edit is committed before
    // DoEditButtonClick runs.
    Editor()->EditButtonClick();
    EXPECT_EQ(G->EllipsisClicks, 1);
    EXPECT_EQ(G->TextAtEllipsis, "SELECT 1");

    G->FocusCell(4, 1, true);
    Type("x");
    // Hiding the editor commits "x" to cell (4,1) as well.
    G->HideEditor();
    EXPECT_FALSE(Editor()->Visible());
    EXPECT_EQ(G->Commits.back(), (Commit{4, 1, "x"}));
}

TEST_F(Grid, PickingFromTheListCommitsTheEntry) {
    G->FocusCell(3, 2, true);
    EXPECT_EQ(Editor()->EditStyle(), esPickList);
    Editor()->DropDown();
    ASSERT_TRUE(Editor()->ListVisible());
    EXPECT_EQ(Editor()->PickList()->Count(), 3);
    Editor()->SetPickListIndex(2);
    // Closing with true accepts the selected entry, index 2, and commits it as one change.
    Editor()->CloseUp(true);
    EXPECT_FALSE(Editor()->ListVisible());
    EXPECT_EQ(G->Commits, (std::vector<Commit>{{3, 2, "Descending"}}));

    // Escape closes the list without taking an entry.
    Editor()->DropDown();
    Editor()->SetPickListIndex(1);
    Key(Editor(), Qt::Key_Escape);
    EXPECT_FALSE(Editor()->ListVisible());
    EXPECT_EQ(G->Commits.size(), 1u);
}

TEST_F(Grid, CellGeometryAndRowMoving) {
    G->SetColWidths(0, 12);
    G->SetRowHeights(0, 18);
    G->SetDefaultRowHeight(16);
    // Row 0's height is set again after the default changes, so the expected top of 19 does not
    // rest on what SetDefaultRowHeight does to existing rows.
    G->SetRowHeights(0, 18);
    // Left 13 is column 0's width 12 plus one; top 19 is row 0's height 18 plus one; the cell is
    // 64 wide and 16 high.
    EXPECT_EQ(G->CellRect(1, 1), Rect(13, 19, 13 + 64, 19 + 16));
    int col = -1;
    int row = -1;
    // (14,20) lies one pixel inside the rectangle (13,19)-(77,35), so it maps to column 1, row 1.
    G->MouseToCell(14, 20, col, row);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 1);

    for (int r = 1; r < 4; ++r) G->SetCells(1, r, "row" + std::to_string(r));
    // Drag row 1 by its indicator cell down to row 3.
    const TRect from = G->CellRect(0, 1);
    const TRect to = G->CellRect(0, 3);
    Press(G, {from.Left + 2, from.Top + 2});
    Move(G, {to.Left + 2, to.Top + 2});
    Release(G, {to.Left + 2, to.Top + 2});
    // Exactly one RowMoved(1,3) is reported; row 1's text lands in row 3 and row 2's text shifts
    // up to row 1.
    EXPECT_EQ(G->Moves, (std::vector<std::pair<int, int>>{{1, 3}}));
    EXPECT_EQ(G->Cells(1, 3), "row1");
    EXPECT_EQ(G->Cells(1, 1), "row2");
}

TEST_F(Grid, ColumnSizingByTheHeaderLine) {
    G->SetOptions(G->Options() + TGridOptions{goColSizing});
    const TRect header = G->CellRect(1, 0);
    // Pressing on column 1's right header edge and dragging 30 pixels right widens it from 64 to
    // 94.
    Press(G, {header.Right, header.Top + 3});
    Move(G, {header.Right + 30, header.Top + 3});
    Release(G, {header.Right + 30, header.Top + 3});
    EXPECT_EQ(G->ColWidths(1), 94);
}

}  // namespace
