/*
 * A spreadsheet-style grid of fixed and scrolling cells with an in-place text editor. TCustomGrid
 * keeps one width per column and one height per row, the first scrolled column and row (FLeftCol,
 * FTopRow), and the current cell (FCol, FRow); geometry, painting, scroll bars and input handling
 * all derive from these. Most setters end with UpdateScrollBars, UpdateEdit and Invalidate, and
 * UpdateEdit creates the editor on demand and lays it over the current cell. Text enters the
 * editor through GetEditText and UpdateContents and returns only at commit points through
 * UpdateText and SetEditText. TInplaceEditList adds a button and a pop-up pick list; TStringGrid
 * stores text and an object per cell.
 */
#include "platform/ui/Grids.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollBar>
#include <QToolButton>
#include <algorithm>

#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/WidgetBridge.h"

namespace {

// Both scroll bars take their thickness from the system metrics once, at program start.
const int kScrollBarSize = GetSystemMetrics(SM_CXVSCROLL);
// The mouse must be within this many pixels of a column's right edge, inside the fixed header
// band, to start sizing.
constexpr int kSizingMargin = 2;

// The drop-down list of a pick-list editor.
class TPickListWidget : public QListWidget {
public:
    // OnHide runs after every hide, including a popup closed by a click elsewhere, so the owner
    // can clear its open flag. OnClose gets true for Return or Enter and false for Escape, and
    // those keys are then kept from the list.
    std::function<void()> OnHide;
    std::function<void(bool accept)> OnClose;

protected:
    void hideEvent(QHideEvent* e) override {
        QListWidget::hideEvent(e);
        if (OnHide) OnHide();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter || e->key() == Qt::Key_Escape) && OnClose) {
            OnClose(e->key() != Qt::Key_Escape);
            return;
        }
        QListWidget::keyPressEvent(e);
    }
};

}  // namespace

// ---- TInplaceEdit ---------------------------------------------------------------------

TInplaceEdit::TInplaceEdit(TComponent* AOwner) : TCustomEdit(AOwner), FGrid(dynamic_cast<TCustomGrid*>(AOwner)) {
    // Starts hidden, outside the tab order and without a border, so it fits the cell rectangle
    // exactly.
    FVisible = false;
    FTabStop = false;
    SetBorderStyle(bsNone);
}

bool TInplaceEdit::WantsKey(uint16_t key) const { return key == VK_RETURN || key == VK_ESCAPE; }

// Zeroing Key after forwarding stops the editor's own handling, because KeyDown passes only a
// nonzero key to the base edit.
void TInplaceEdit::SendToParent(uint16_t& Key, TShiftState Shift) {
    if (FGrid) FGrid->KeyDown(Key, Shift);
    Key = 0;
}

void TInplaceEdit::KeyDown(uint16_t& Key, TShiftState Shift) {
    // The length is taken from a QString rather than from the UTF-8 bytes of Text(), for
    // comparison with the selection start.
    const int length = static_cast<int>(QString::fromStdString(Text()).size());
    switch (Key) {
        case VK_UP:
        case VK_DOWN:
        case VK_PRIOR:
        case VK_NEXT:
        case VK_ESCAPE:
        case VK_RETURN:
            SendToParent(Key, Shift);
            break;
        case VK_TAB:
            // Alt+Tab stays with the edit; plain Tab and Shift+Tab go to the grid.
            if (!Shift.Contains(ssAlt)) SendToParent(Key, Shift);
            break;
        case VK_LEFT:
        case VK_HOME:
            // Left and Home leave the cell only with the caret at the start and nothing selected;
            // Right and End only at the end. With text "abc" and the caret at 3, Right moves to
            // the next cell.
            if (SelStart() == 0 && SelLength() == 0) SendToParent(Key, Shift);
            break;
        case VK_RIGHT:
        case VK_END:
            if (SelStart() >= length && SelLength() == 0) SendToParent(Key, Shift);
            break;
        default:
            break;
    }
    if (Key != 0) TCustomEdit::KeyDown(Key, Shift);
}

void TInplaceEdit::WndProc(TMessage& Message) {
    TCustomEdit::WndProc(Message);
    // The WParam of the focus-loss message holds the widget that gains focus. Moving into the grid
    // itself leaves the text with the editor, since the grid commits it on a cell change or on
    // Return.
    if (Message.Msg == WM_KILLFOCUS && FGrid && Visible()) {
        // Leaving for a control outside the grid takes the text over.
        TWinControl* next = FindControl(reinterpret_cast<QWidget*>(Message.WParam));
        if (next != FGrid && next != this) FGrid->UpdateText();
    }
}

void TInplaceEdit::Change() {
    TCustomEdit::Change();
    // The grid receives EN_CHANGE in the high word and the editor pointer as the last argument;
    // its WndProc drops the message.
    if (FGrid) FGrid->Perform(WM_COMMAND, static_cast<intptr_t>(EN_CHANGE) << 16, reinterpret_cast<intptr_t>(this));
}

void TInplaceEdit::UpdateContents() {
    if (!FGrid) return;
    // Contents come from the cell the grid has recorded for the editor (FInplaceCol, FInplaceRow),
    // and the text is read-only unless CanEditModify allows changes.
    SetText(FGrid->GetEditText(FGrid->FInplaceCol, FGrid->FInplaceRow));
    SetReadOnly(!FGrid->CanEditModify());
}

// ---- TInplaceEditList -------------------------------------------------------------------

TInplaceEditList::TInplaceEditList(TComponent* AOwner) : TInplaceEdit(AOwner) { FPickList = TStringList::Create(); }

TInplaceEditList::~TInplaceEditList() { FPickList->Free(); }

// The popup has no parent, so it is not removed along with the edit's widget. Its callbacks are
// cleared before hide() so the hide event cannot call back into this edit, and deleteLater leaves
// the deletion to the event loop.
void TInplaceEditList::Destroy() {
    if (FListWidget) {
        auto* list = static_cast<TPickListWidget*>(FListWidget);
        list->OnHide = nullptr;
        list->OnClose = nullptr;
        FListWidget = nullptr;
        list->hide();
        list->deleteLater();
    }
    inherited::Destroy();
}

QWidget* TInplaceEditList::CreateWidget() {
    QWidget* edit = TInplaceEdit::CreateWidget();
    // The button is a child of the edit widget and never takes focus, so clicking it keeps the
    // caret in the edit.
    FButton = new QToolButton(edit);
    FButton->setFocusPolicy(Qt::NoFocus);
    FButton->setCursor(Qt::ArrowCursor);
    QObject::connect(FButton, &QToolButton::clicked, [this] { CallGuarded(this, [&] { EditButtonClick(); }); });
    return edit;
}

void TInplaceEditList::InitWidget() {
    TInplaceEdit::InitWidget();
    PlaceButton();
}

TRect TInplaceEditList::ButtonRect() const {
    if (FEditStyle == esSimple) return {};
    // The button is 16 pixels wide at the right edge, or the full width when narrower: a 64x18
    // editor gets (48, 0, 64, 18).
    const int width = std::min(16, FWidth);
    return Rect(FWidth - width, 0, FWidth, FHeight);
}

void TInplaceEditList::PlaceButton() {
    // Needs both widgets, so it does nothing before CreateWidget; InitWidget, resizes and style
    // changes call it again.
    if (!FButton || !FHandle) return;
    const TRect r = ButtonRect();
    FButton->setVisible(FEditStyle != esSimple);
    FButton->setGeometry(r.Left, r.Top, r.Width(), r.Height());
    FButton->setText(FEditStyle == esEllipsis ? QStringLiteral("...") : QString());
    FButton->setArrowType(FEditStyle == esPickList ? Qt::DownArrow : Qt::NoArrow);
    // The right text margin equals the button width so typed text never runs under the button; a
    // simple editor gets zero.
    static_cast<QLineEdit*>(FHandle)->setTextMargins(0, 0, r.Width(), 0);
}

void TInplaceEditList::BoundsChanged(bool sizeChanged) {
    TInplaceEdit::BoundsChanged(sizeChanged);
    PlaceButton();
}

void TInplaceEditList::SetEditStyle(TEditStyle value) {
    if (value == FEditStyle) return;
    // An open list is closed without taking its selection before the style changes.
    if (FListVisible) CloseUp(false);
    FEditStyle = value;
    PlaceButton();
}

void TInplaceEditList::UpdateContents() {
    TInplaceEdit::UpdateContents();
    // The style is asked from the grid for the editor's cell each time contents reload, so cells
    // can differ in their buttons.
    if (Grid()) SetEditStyle(Grid()->GetEditStyle(Grid()->FInplaceCol, Grid()->FInplaceRow));
}

// Hook for subclasses, run after the grid has taken over the current text.
void TInplaceEditList::DoEditButtonClick() {}

// Hook for subclasses, run on each drop-down before the list is filled from FPickList.
void TInplaceEditList::DoGetPickListItems() {}

void TInplaceEditList::EditButtonClick() {
    if (FEditStyle == esEllipsis) {
        if (Grid()) Grid()->UpdateText();
        DoEditButtonClick();
    } else if (FEditStyle == esPickList) {
        if (FListVisible)
            CloseUp(false);
        else
            DropDown();
    }
}

// Out-of-range values become -1, leaving no row highlighted; the list's signals are blocked while
// the highlight moves.
void TInplaceEditList::SetPickListIndex(int value) {
    FPickListIndex = value >= 0 && value < FPickList->Count() ? value : -1;
    if (FListWidget) {
        const QSignalBlocker block(FListWidget);
        FListWidget->setCurrentRow(FPickListIndex);
    }
}

void TInplaceEditList::DropDown() {
    if (FEditStyle != esPickList || FListVisible) return;
    DoGetPickListItems();
    if (!FListWidget) {
        // Built once and reused; Qt::Popup makes it a top-level window that closes on an outside
        // click.
        auto* list = new TPickListWidget();
        list->setWindowFlags(Qt::Popup);
        list->setFont(FFont->ToQFont());
        // An outside click hides the popup without accepting, so only the open flag is cleared.
        list->OnHide = [this] { FListVisible = false; };
        list->OnClose = [this](bool accept) { CallGuarded(this, [&] { CloseUp(accept); }); };
        QObject::connect(list, &QListWidget::itemClicked, [this, list](QListWidgetItem* item) {
            CallGuarded(this, [&] {
                FPickListIndex = list->row(item);
                CloseUp(true);
            });
        });
        FListWidget = list;
    }
    FListWidget->clear();
    for (int i = 0; i < FPickList->Count(); ++i) FListWidget->addItem(QString::fromStdString(FPickList->Strings(i)));
    // The entry equal to the current text is preselected, or none when IndexOf gives -1.
    FPickListIndex = FPickList->IndexOf(Text());
    FListWidget->setCurrentRow(FPickListIndex);
    // The visible rows are the item count clamped to 1..FDropDownRows: 20 items with 8 drop-down
    // rows show 8, and an empty list still gets 1.
    const int rows = std::clamp(FPickList->Count(), 1, std::max(1, FDropDownRows));
    const int rowHeight = FListWidget->fontMetrics().height() + 2;
    const TPoint below = ClientToScreen({0, FHeight});
    // Placed just below the edit in screen coordinates, at least 60 pixels wide, with 2 extra
    // pixels per row and 4 for padding.
    FListWidget->setGeometry(below.X, below.Y, std::max(FWidth, 60), rows * rowHeight + 4);
    FListVisible = true;
    FListWidget->show();
}

void TInplaceEditList::CloseUp(bool accept) {
    if (!FListVisible) return;
    // The flag is cleared before hide(), so the OnHide callback that follows has nothing left to
    // do. A declined choice leaves the text as typed.
    FListVisible = false;
    if (FListWidget) FListWidget->hide();
    if (accept && FPickListIndex >= 0 && FPickListIndex < FPickList->Count()) {
        // An accepted choice replaces the text, selects it and commits it to the grid at once.
        SetText(FPickList->Strings(FPickListIndex));
        SelectAll();
        if (Grid()) Grid()->UpdateText();
    }
}

void TInplaceEditList::KeyDown(uint16_t& Key, TShiftState Shift) {
    // Alt+Down and F4 open the list, and when it is already open they close it, taking the
    // highlighted row.
    if (FEditStyle == esPickList && ((Key == VK_DOWN && Shift.Contains(ssAlt)) || Key == VK_F4)) {
        if (FListVisible)
            CloseUp(true);
        else
            DropDown();
        Key = 0;
        return;
    }
    // While the list is open these keys act on it and are consumed, so they never reach
    // TInplaceEdit::KeyDown, which would send them on to the grid.
    if (FListVisible) {
        switch (Key) {
            case VK_RETURN:
                CloseUp(true);
                Key = 0;
                return;
            case VK_ESCAPE:
                CloseUp(false);
                Key = 0;
                return;
            case VK_UP:
                // Up from no selection (-1) goes to the first row. Down stops at the last row, and
                // on an empty list it gives -1.
                SetPickListIndex(std::max(0, FPickListIndex - 1));
                Key = 0;
                return;
            case VK_DOWN:
                SetPickListIndex(std::min(FPickList->Count() - 1, FPickListIndex + 1));
                Key = 0;
                return;
            default:
                break;
        }
    }
    TInplaceEdit::KeyDown(Key, Shift);
}

// ---- TCustomGrid ------------------------------------------------------------------------

TCustomGrid::TCustomGrid(TComponent* AOwner) : TCustomControl(AOwner) {
    FWidth = 320;
    FHeight = 120;
    FColor = clWindow;
    FParentColor = false;
    FTabStop = true;
    FControlStyle = TControlStyle{csCaptureMouse, csOpaque, csDoubleClicks};
    FOptions = TGridOptions{goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect};
    // Both size arrays start with five entries at the default sizes.
    FColWidths.assign(5, FDefaultColWidth);
    FRowHeights.assign(5, FDefaultRowHeight);
}

void TCustomGrid::Destroy() {
    // The editor pointer is dropped before base destruction, and UpdateEdit refuses to run while
    // destroying.
    FInplaceEdit = nullptr;
    inherited::Destroy();
}

// Hook called after the size arrays change, with the old column and row counts; TStringGrid
// resizes its cell store here.
void TCustomGrid::SizeChanged(int, int) {}

void TCustomGrid::SetColCount(int value) {
    // At least one scrolling column stays: with one fixed column a count of 0 becomes 2. A current
    // cell past the new end moves to the last column, and FLeftCol is clamped back into range.
    value = std::max(value, FFixedCols + 1);
    if (value == ColCount()) return;
    const int oldCols = ColCount();
    FColWidths.resize(static_cast<size_t>(value), FDefaultColWidth);
    SizeChanged(oldCols, RowCount());
    if (FCol >= value) FocusCell(value - 1, FRow, true);
    FLeftCol = std::clamp(FLeftCol, FFixedCols, value - 1);
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::SetRowCount(int value) {
    value = std::max(value, FFixedRows + 1);
    if (value == RowCount()) return;
    const int oldRows = RowCount();
    FRowHeights.resize(static_cast<size_t>(value), FDefaultRowHeight);
    SizeChanged(ColCount(), oldRows);
    if (FRow >= value) FocusCell(FCol, value - 1, true);
    FTopRow = std::clamp(FTopRow, FFixedRows, value - 1);
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::SetFixedCols(int value) {
    // At least one scrolling column remains, and both the first shown column and the current
    // column are pushed out of the fixed area.
    FFixedCols = std::clamp(value, 0, ColCount() - 1);
    FLeftCol = std::max(FLeftCol, FFixedCols);
    FCol = std::max(FCol, FFixedCols);
    Invalidate();
}

void TCustomGrid::SetFixedRows(int value) {
    FFixedRows = std::clamp(value, 0, RowCount() - 1);
    FTopRow = std::max(FTopRow, FFixedRows);
    FRow = std::max(FRow, FFixedRows);
    Invalidate();
}

void TCustomGrid::SetDefaultColWidth(int value) {
    FDefaultColWidth = value;
    // Every existing column takes the new width, not only columns added later.
    std::fill(FColWidths.begin(), FColWidths.end(), value);
    ColWidthsChanged();
}

void TCustomGrid::SetDefaultRowHeight(int value) {
    FDefaultRowHeight = value;
    std::fill(FRowHeights.begin(), FRowHeights.end(), value);
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

int TCustomGrid::ColWidths(int index) const {
    // Out-of-range indexes throw EListError.
    if (index < 0 || index >= ColCount()) throw EListError("Grid index out of range");
    return FColWidths[static_cast<size_t>(index)];
}

void TCustomGrid::SetColWidths(int index, int value) {
    if (index < 0 || index >= ColCount()) throw EListError("Grid index out of range");
    if (FColWidths[static_cast<size_t>(index)] == value) return;
    FColWidths[static_cast<size_t>(index)] = value;
    ColWidthsChanged();
}

int TCustomGrid::RowHeights(int index) const {
    if (index < 0 || index >= RowCount()) throw EListError("Grid index out of range");
    return FRowHeights[static_cast<size_t>(index)];
}

void TCustomGrid::SetRowHeights(int index, int value) {
    if (index < 0 || index >= RowCount()) throw EListError("Grid index out of range");
    FRowHeights[static_cast<size_t>(index)] = value;
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::ColWidthsChanged() {
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::SetOptions(TGridOptions value) {
    if (value == FOptions) return;
    FOptions = value;
    // Turning on goAlwaysShowEditor sets editor mode; dropping goEditing hides the editor, which
    // commits its text first.
    if (value.Contains(goAlwaysShowEditor)) FEditorMode = true;
    if (!value.Contains(goEditing)) HideEditor();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::SetBorderStyle(TBorderStyle value) {
    if (value == FBorderStyle) return;
    FBorderStyle = value;
    // The border width changes the client area, so bar visibility is worked out again.
    NonClientChanged();
    UpdateScrollBars();
}

void TCustomGrid::SetFixedColor(TColor value) {
    FFixedColor = value;
    Invalidate();
}

int TCustomGrid::FixedWidth() const {
    int width = 0;
    // Each column counts its width plus one pixel for its grid line: one fixed column 64 wide
    // gives 65.
    for (int c = 0; c < FFixedCols; ++c) width += FColWidths[static_cast<size_t>(c)] + 1;
    return width;
}

int TCustomGrid::FixedHeight() const {
    int height = 0;
    for (int r = 0; r < FFixedRows; ++r) height += FRowHeights[static_cast<size_t>(r)] + 1;
    return height;
}

int TCustomGrid::ColLeft(int ACol) const {
    // Fixed columns are measured from the left edge; scrolling columns start after the fixed block
    // and count from FLeftCol. With one fixed 64-pixel column, FLeftCol 3 and 64-pixel columns,
    // column 4 starts at 65 + 65 = 130 and column 2 gives -1. Columns past the right edge still
    // get a position.
    if (ACol < 0 || ACol >= ColCount()) return -1;
    int x = 0;
    if (ACol < FFixedCols) {
        for (int c = 0; c < ACol; ++c) x += FColWidths[static_cast<size_t>(c)] + 1;
        return x;
    }
    if (ACol < FLeftCol) return -1;
    x = FixedWidth();
    for (int c = FLeftCol; c < ACol; ++c) x += FColWidths[static_cast<size_t>(c)] + 1;
    return x;
}

int TCustomGrid::RowTop(int ARow) const {
    if (ARow < 0 || ARow >= RowCount()) return -1;
    int y = 0;
    if (ARow < FFixedRows) {
        for (int r = 0; r < ARow; ++r) y += FRowHeights[static_cast<size_t>(r)] + 1;
        return y;
    }
    if (ARow < FTopRow) return -1;
    y = FixedHeight();
    for (int r = FTopRow; r < ARow; ++r) y += FRowHeights[static_cast<size_t>(r)] + 1;
    return y;
}

TRect TCustomGrid::CellRect(int ACol, int ARow) const {
    const int left = ColLeft(ACol);
    const int top = RowTop(ARow);
    // Columns or rows scrolled off, or starting outside the client area, give an empty rectangle;
    // a cell cut by the right or bottom edge keeps its full size. The grid lines are not part of
    // the rectangle.
    if (left < 0 || top < 0 || left >= ClientWidth() || top >= ClientHeight()) return {};
    return Rect(left, top, left + FColWidths[static_cast<size_t>(ACol)], top + FRowHeights[static_cast<size_t>(ARow)]);
}

void TCustomGrid::MouseToCell(int X, int Y, int& ACol, int& ARow) const {
    ACol = -1;
    ARow = -1;
    for (int c = 0; c < ColCount(); ++c) {
        const int left = ColLeft(c);
        // Each hit zone also takes the grid-line pixel: in the example above, column 3 covers X
        // 65..129 and X 130 falls in column 4. Points outside the client area, or hitting no row
        // or no column, give -1 for both.
        if (left >= 0 && X >= left && X < left + FColWidths[static_cast<size_t>(c)] + 1) {
            ACol = c;
            break;
        }
    }
    for (int r = 0; r < RowCount(); ++r) {
        const int top = RowTop(r);
        if (top >= 0 && Y >= top && Y < top + FRowHeights[static_cast<size_t>(r)] + 1) {
            ARow = r;
            break;
        }
    }
    if (ACol < 0 || ARow < 0 || X >= ClientWidth() || Y >= ClientHeight()) {
        ACol = -1;
        ARow = -1;
    }
}

int TCustomGrid::VisibleRowCount() const {
    int count = 0;
    int y = FixedHeight();
    for (int r = FTopRow; r < RowCount(); ++r) {
        y += FRowHeights[static_cast<size_t>(r)] + 1;
        // Only fully visible rows count, grid line included: with a 100-pixel client, a 25-pixel
        // fixed block and 24-pixel rows, the sums 50, 75 and 100 fit, so the count is 3.
        if (y > ClientHeight()) break;
        ++count;
    }
    return count;
}

int TCustomGrid::VisibleColCount() const {
    int count = 0;
    int x = FixedWidth();
    for (int c = FLeftCol; c < ColCount(); ++c) {
        x += FColWidths[static_cast<size_t>(c)] + 1;
        if (x > ClientWidth()) break;
        ++count;
    }
    return count;
}

void TCustomGrid::SetTopRow(int value) {
    // The upper bound is the last row, so the grid can scroll until that row sits first.
    value = std::clamp(value, FFixedRows, std::max(FFixedRows, RowCount() - 1));
    if (value == FTopRow) return;
    FTopRow = value;
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::SetLeftCol(int value) {
    value = std::clamp(value, FFixedCols, std::max(FFixedCols, ColCount() - 1));
    if (value == FLeftCol) return;
    FLeftCol = value;
    UpdateScrollBars();
    UpdateEdit();
    Invalidate();
}

void TCustomGrid::ScrollIntoView(int ACol, int ARow) {
    if (ARow >= FFixedRows) {
        // A target above the view scrolls there directly; one below scrolls a row at a time until
        // it fits among the fully visible rows. The max(1, ...) keeps the loop moving when no row
        // fits, and the FTopRow < ARow test stops it at the target. Columns follow the same rule.
        if (ARow < FTopRow)
            SetTopRow(ARow);
        else
            while (FTopRow < ARow && ARow >= FTopRow + std::max(1, VisibleRowCount())) SetTopRow(FTopRow + 1);
    }
    if (ACol >= FFixedCols) {
        if (ACol < FLeftCol)
            SetLeftCol(ACol);
        else
            while (FLeftCol < ACol && ACol >= FLeftCol + std::max(1, VisibleColCount())) SetLeftCol(FLeftCol + 1);
    }
}

bool TCustomGrid::SelectCell(int ACol, int ARow) {
    bool canSelect = true;
    // The handler can set canSelect to false to veto the move.
    if (OnSelectCell) OnSelectCell(this, ACol, ARow, canSelect);
    return canSelect;
}

void TCustomGrid::FocusCell(int ACol, int ARow, bool) {
    // Targets are clamped into the scrolling area, so Up on the first scrolling row stays put; the
    // third argument is unused.
    ACol = std::clamp(ACol, FFixedCols, ColCount() - 1);
    ARow = std::clamp(ARow, FFixedRows, RowCount() - 1);
    // Moving to the same cell only refreshes the editor.
    if (ACol == FCol && ARow == FRow) {
        UpdateEdit();
        return;
    }
    if (!SelectCell(ACol, ARow)) return;
    // Unless the editor is always shown, it is hidden and its text committed before the move. The
    // old row is invalidated before the indexes change and the new row after scrolling; UpdateEdit
    // comes last so the editor follows to the new cell.
    if (!FOptions.Contains(goAlwaysShowEditor)) HideEditor();
    InvalidateRow(FRow);
    FCol = ACol;
    FRow = ARow;
    ScrollIntoView(ACol, ARow);
    InvalidateRow(FRow);
    UpdateEdit();
}

void TCustomGrid::InvalidateCell(int ACol, int ARow) { InvalidateRect(CellRect(ACol, ARow)); }

void TCustomGrid::InvalidateRow(int ARow) {
    const int top = RowTop(ARow);
    // The whole client width is repainted, including the line below the row; rows scrolled off are
    // skipped.
    if (top >= 0 && ARow < RowCount())
        InvalidateRect(Rect(0, top, ClientWidth(), top + FRowHeights[static_cast<size_t>(ARow)] + 1));
}

TInplaceEdit* TCustomGrid::CreateEditor() { return TInplaceEdit::Create(this); }

bool TCustomGrid::CanEditModify() { return FOptions.Contains(goEditing); }

bool TCustomGrid::CanEditShow() {
    // The editor shows only with goEditing, without row select, in editor mode, once a window
    // exists, on a scrolling current cell that is at least partly visible.
    return FOptions.Contains(goEditing) && !FOptions.Contains(goRowSelect) && FEditorMode && HandleAllocated() &&
           FCol >= FFixedCols && FRow >= FFixedRows && !CellRect(FCol, FRow).IsEmpty();
}

std::string TCustomGrid::GetEditText(int ACol, int ARow) {
    // Without a handler the base grid hands the editor an empty text.
    std::string value;
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
    return value;
}

void TCustomGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    if (OnSetEditText) OnSetEditText(this, ACol, ARow, Value);
}

// Simple editing everywhere; subclasses can override per cell.
TEditStyle TCustomGrid::GetEditStyle(int, int) { return esSimple; }

void TCustomGrid::SetEditorMode(bool value) {
    if (value)
        ShowEditor();
    else
        HideEditor();
}

void TCustomGrid::UpdateText() {
    // The text goes to the cell the editor was opened on, which by then can differ from the
    // current cell, as in UpdateEdit after a move.
    if (FInplaceEdit && FInplaceCol >= 0 && FInplaceRow >= 0)
        SetEditText(FInplaceCol, FInplaceRow, FInplaceEdit->Text());
}

void TCustomGrid::InvalidateEditor() {
    if (FInplaceEdit && FInplaceCol >= 0) FInplaceEdit->UpdateContents();
}

void TCustomGrid::ShowEditor() {
    // UpdateEdit creates or places the editor; focus moves into it only when it is visible and can
    // take focus.
    FEditorMode = true;
    UpdateEdit();
    if (FInplaceEdit && FInplaceEdit->Visible() && FInplaceEdit->CanFocus()) FInplaceEdit->SetFocus();
}

void TCustomGrid::HideEditor() {
    FEditorMode = false;
    // Text is committed before the editor's cell is forgotten, and focus returns to the grid if
    // the editor held it.
    if (!FInplaceEdit || FInplaceCol < 0) return;
    const bool hadFocus = FInplaceEdit->Focused();
    UpdateText();
    FInplaceCol = -1;
    FInplaceRow = -1;
    if (FInplaceEdit) {
        FInplaceEdit->Hide();
        if (hadFocus && CanFocus()) SetFocus();
    }
}

void TCustomGrid::UpdateEdit() {
    if (IsDestroying()) return;
    // When the editor cannot show, it is hidden only if editor mode is off.
    if (!CanEditShow()) {
        if (FInplaceEdit && FInplaceCol >= 0 && !FEditorMode) HideEditor();
        return;
    }
    // Made on first need through the CreateEditor hook and parented to the grid.
    if (!FInplaceEdit) {
        FInplaceEdit = CreateEditor();
        FInplaceEdit->SetParent(this);
    }
    // Focus is read before the editor moves, so if the grid or the editor had it, the editor gets
    // it afterwards.
    const bool hadFocus = Focused() || FInplaceEdit->Focused();
    if (FInplaceCol != FCol || FInplaceRow != FRow) {
        // After a cell change, the editor's text is committed to its old cell before the new
        // cell's text is loaded.
        if (FInplaceCol >= 0) UpdateText();
        // UpdateText runs user handlers, so the editor is checked again.
        if (!FInplaceEdit) return;
        FInplaceCol = FCol;
        FInplaceRow = FRow;
        FInplaceEdit->UpdateContents();
    }
    // Bounds are set on every call so scrolling and resizing carry the editor with its cell.
    FInplaceEdit->SetBoundsRect(CellRect(FCol, FRow));
    FInplaceEdit->Show();
    if (hadFocus && FInplaceEdit->CanFocus() && !FInplaceEdit->Focused()) FInplaceEdit->SetFocus();
}

void TCustomGrid::MoveRowData(int FromIndex, int ToIndex) {
    const int height = FRowHeights[static_cast<size_t>(FromIndex)];
    FRowHeights.erase(FRowHeights.begin() + FromIndex);
    // Erase then insert leaves the row at ToIndex: heights [a, b, c, d] moved from 1 to 3 become
    // [a, c, d, b].
    FRowHeights.insert(FRowHeights.begin() + ToIndex, height);
}

void TCustomGrid::RowMoved(int FromIndex, int ToIndex) {
    if (OnRowMoved) OnRowMoved(this, FromIndex, ToIndex);
}

void TCustomGrid::MoveRow(int FromIndex, int ToIndex) {
    // Fixed rows, out-of-range indexes and moves onto the same row are ignored.
    if (FromIndex == ToIndex || FromIndex < FFixedRows || ToIndex < FFixedRows || FromIndex >= RowCount() ||
        ToIndex >= RowCount())
        return;
    // The editor's text is committed while its cell index still refers to the old layout.
    UpdateText();
    MoveRowData(FromIndex, ToIndex);
    // The current row follows its neighbours: with FRow 2, moving row 1 to 3 makes it 1, and
    // moving row 3 to 1 makes it 3.
    if (FRow == FromIndex)
        FRow = ToIndex;
    else if (FromIndex < FRow && ToIndex >= FRow)
        --FRow;
    else if (FromIndex > FRow && ToIndex <= FRow)
        ++FRow;
    // Forgetting the editor's cell makes UpdateEdit reload it without committing a second time.
    FInplaceCol = -1;
    FInplaceRow = -1;
    RowMoved(FromIndex, ToIndex);
    Invalidate();
    UpdateEdit();
}

// ---- scroll bars and frame --------------------------------------------------------------

TRect TCustomGrid::NonClientInsets() const {
    // Border width on every side, plus the bar thickness on the right and bottom for each bar that
    // is shown.
    const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
    TRect ins{edge, edge, edge, edge};
    if (FVertShown) ins.Right += kScrollBarSize;
    if (FHorzShown) ins.Bottom += kScrollBarSize;
    return ins;
}

void TCustomGrid::CreateWnd() {
    TCustomControl::CreateWnd();
    FHorzWidget = new QScrollBar(Qt::Horizontal, FHandle);
    FVertWidget = new QScrollBar(Qt::Vertical, FHandle);
    // The bars are hidden children of the grid's widget and never take focus.
    for (QScrollBar* bar : {FHorzWidget, FVertWidget}) {
        bar->setFocusPolicy(Qt::NoFocus);
        bar->hide();
    }
    // A bar's new value becomes a scroll message with SB_THUMBPOSITION in the low word and the
    // value in the high word, handled in WndProc.
    QObject::connect(FHorzWidget, &QScrollBar::valueChanged, [this](int value) {
        CallGuarded(this, [&] { Perform(WM_HSCROLL, SB_THUMBPOSITION | (static_cast<intptr_t>(value) << 16)); });
    });
    QObject::connect(FVertWidget, &QScrollBar::valueChanged, [this](int value) {
        CallGuarded(this, [&] { Perform(WM_VSCROLL, SB_THUMBPOSITION | (static_cast<intptr_t>(value) << 16)); });
    });
    UpdateScrollBars();
    // A grid built before its window shows its editor now.
    UpdateEdit();
}

void TCustomGrid::UpdateScrollBars() {
    const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
    int totalW = 0;
    // Totals include one grid-line pixel per column and per row.
    for (int w : FColWidths) totalW += w + 1;
    int totalH = 0;
    for (int h : FRowHeights) totalH += h + 1;
    const int w = FWidth - 2 * edge;
    const int h = FHeight - 2 * edge;
    bool hs = false;
    bool vs = false;
    // Two passes because each bar takes room from the other: with a 200x100 area, a 17-pixel bar,
    // 195 pixels of columns and 120 of rows, the first pass shows only the vertical bar and the
    // second adds the horizontal one, as 195 > 183.
    for (int i = 0; i < 2; ++i) {
        hs = totalW > w - (vs ? kScrollBarSize : 0);
        vs = totalH > h - (hs ? kScrollBarSize : 0);
    }
    // Geometry is updated only when a bar appears or disappears, since only then do the insets
    // change.
    if (hs != FHorzShown || vs != FVertShown) {
        FHorzShown = hs;
        FVertShown = vs;
        UpdateWidgetGeometry();
    }
    // Before the window exists, only the flags are set.
    if (!FHorzWidget) return;
    {
        // Signals are blocked so setting range and value does not come back as scroll messages.
        // The range ends where the last page is full, never below the fixed count.
        const QSignalBlocker block(FHorzWidget);
        FHorzWidget->setRange(FFixedCols, std::max(FFixedCols, ColCount() - std::max(1, VisibleColCount())));
        FHorzWidget->setValue(FLeftCol);
        FHorzWidget->setGeometry(edge, FHeight - edge - kScrollBarSize, ClientWidth(), kScrollBarSize);
        FHorzWidget->setVisible(FHorzShown);
    }
    {
        const QSignalBlocker block(FVertWidget);
        FVertWidget->setRange(FFixedRows, std::max(FFixedRows, RowCount() - std::max(1, VisibleRowCount())));
        FVertWidget->setValue(FTopRow);
        FVertWidget->setGeometry(FWidth - edge - kScrollBarSize, edge, kScrollBarSize, ClientHeight());
        FVertWidget->setVisible(FVertShown);
    }
}

void TCustomGrid::BoundsChanged(bool sizeChanged) {
    TCustomControl::BoundsChanged(sizeChanged);
    if (sizeChanged) {
        UpdateScrollBars();
        UpdateEdit();
    }
}

void TCustomGrid::PaintNonClient(TCanvas& Canvas) {
    DrawControlBorder(Canvas, Rect(0, 0, FWidth, FHeight), FBorderStyle, FCtl3D);
    // Where both bars meet, the corner square is filled in button face.
    if (FHorzShown && FVertShown) {
        const int edge = ControlBorderWidth(FBorderStyle, FCtl3D);
        Canvas.Brush().SetColor(clBtnFace);
        Canvas.FillRect(Bounds(FWidth - edge - kScrollBarSize, FHeight - edge - kScrollBarSize, kScrollBarSize,
                               kScrollBarSize));
    }
}

void TCustomGrid::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_HSCROLL:
        case WM_VSCROLL: {
            const bool vertical = Message.Msg == WM_VSCROLL;
            // The low word carries the scroll code, the high word the position, limited to 16
            // bits.
            const unsigned code = static_cast<unsigned>(Message.WParam & 0xFFFF);
            const int pos = static_cast<int>((Message.WParam >> 16) & 0xFFFF);
            const int current = vertical ? FTopRow : FLeftCol;
            int next = current;
            switch (code) {
                case SB_LINEUP:
                    next = current - 1;
                    break;
                case SB_LINEDOWN:
                    next = current + 1;
                    break;
                case SB_PAGEUP:
                    next = current - std::max(1, vertical ? VisibleRowCount() : VisibleColCount());
                    break;
                case SB_PAGEDOWN:
                    next = current + std::max(1, vertical ? VisibleRowCount() : VisibleColCount());
                    break;
                case SB_THUMBPOSITION:
                case SB_THUMBTRACK:
                    next = pos;
                    break;
                default:
                    break;
            }
            // SetTopRow and SetLeftCol clamp, so line and page steps past either end stop there.
            if (vertical)
                SetTopRow(next);
            else
                SetLeftCol(next);
            return;
        }
        case WM_MOUSEWHEEL: {
            // Wheel deltas come in steps of 120, each scrolling three rows, upward for positive
            // values; deltas under one step are dropped.
            const int steps = static_cast<int>(Message.WParam) / 120;
            SetTopRow(FTopRow - steps * 3);
            Message.Result = 1;
            return;
        }
        case WM_SETFOCUS:
            // With the editor always shown, the focus goes on to it.
            TCustomControl::WndProc(Message);
            UpdateEdit();
            Invalidate();
            return;
        case WM_COMMAND:
            // The editor reports every change of its text (EN_CHANGE); the grid
            // takes the text over only at the commit points, not here.
            return;
        default:
            TCustomControl::WndProc(Message);
    }
}

bool TCustomGrid::WantsKey(uint16_t key) const { return key == VK_RETURN || key == VK_ESCAPE; }

// ---- painting -----------------------------------------------------------------------------

void TCustomGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    // The base cell drawing is only the OnDrawCell handler.
    if (OnDrawCell) OnDrawCell(this, ACol, ARow, ARect, AState);
}

void TCustomGrid::Paint() {
    TCanvas& canvas = *Canvas();
    canvas.Brush().SetColor(FColor);
    canvas.FillRect(ClientRect());
    QPainter* p = canvas.Handle();
    const bool focused = Focused() || (FInplaceEdit && FInplaceEdit->Focused());
    // Fixed rows and columns come first, then scrolled ones from FTopRow or FLeftCol for as long
    // as they start inside the client area.
    auto visibleRows = [&](auto&& each) {
        for (int r = 0; r < FFixedRows; ++r) each(r);
        for (int r = FTopRow; r < RowCount() && RowTop(r) < ClientHeight(); ++r) each(r);
    };
    auto visibleCols = [&](auto&& each) {
        for (int c = 0; c < FFixedCols; ++c) each(c);
        for (int c = FLeftCol; c < ColCount() && ColLeft(c) < ClientWidth(); ++c) each(c);
    };
    visibleRows([&](int r) {
        visibleCols([&](int c) {
            const TRect rect = CellRect(c, r);
            if (rect.IsEmpty()) return;
            const bool fixed = c < FFixedCols || r < FFixedRows;
            TGridDrawState state;
            if (fixed) state.Include(gdFixed);
            const bool current = c == FCol && r == FRow;
            if (current) state.Include(gdFocused);
            // Scrolling cells count as selected when current with goDrawFocusSelected, or anywhere
            // in the current row with goRowSelect.
            const bool selected = !fixed && ((current && FOptions.Contains(goDrawFocusSelected)) ||
                                             (FOptions.Contains(goRowSelect) && r == FRow));
            if (selected) state.Include(gdSelected);
            // Drawing is clipped to the cell, and pen, brush and font are reset per cell so one
            // cell's drawing does not carry into the next.
            canvas.SaveClip();
            canvas.IntersectClipRect(rect);
            canvas.Pen().SetColor(clBlack);
            canvas.Pen().SetWidth(1);
            canvas.Brush().SetStyle(bsSolid);
            canvas.Brush().SetColor(fixed ? FFixedColor : selected ? clHighlight : FColor);
            canvas.Font().Assign(*FFont);
            if (selected) canvas.Font().SetColor(clHighlightText);
            canvas.FillRect(rect);
            if (fixed && FCtl3D) {
                TRect edge = rect;
                Frame3D(canvas, edge, clBtnHighlight, clBtnShadow, 1);
                canvas.Brush().SetColor(FFixedColor);
            }
            DrawCell(c, r, rect, state);
            canvas.RestoreClip();
            // The dotted focus box is drawn after the clip is lifted, and only while the grid or
            // its editor has focus and no visible editor covers the cell. It is one pixel smaller
            // because QPainter's outline also covers the right and bottom coordinates.
            if (current && focused && !selected && !fixed && !(FInplaceEdit && FInplaceEdit->Visible())) {
                QPen dots(ToQColor(clWindowText));
                dots.setStyle(Qt::DotLine);
                dots.setWidth(0);
                p->setPen(dots);
                p->setBrush(Qt::NoBrush);
                p->drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1));
            }
        });
    });
    // Grid lines, right of and below every cell.
    visibleCols([&](int c) {
        const int left = ColLeft(c);
        if (left < 0) return;
        const bool fixed = c < FFixedCols;
        if (!FOptions.Contains(fixed ? goFixedVertLine : goVertLine)) return;
        // Each line sits on the extra pixel right of its column: the header band in shadow, the
        // body in shadow for fixed columns and silver for scrolling ones.
        const int x = left + FColWidths[static_cast<size_t>(c)];
        p->fillRect(QRect(x, 0, 1, FixedHeight()), ToQColor(clBtnShadow));
        p->fillRect(QRect(x, FixedHeight(), 1, ClientHeight()), ToQColor(fixed ? clBtnShadow : clSilver));
    });
    visibleRows([&](int r) {
        const int top = RowTop(r);
        if (top < 0) return;
        const bool fixed = r < FFixedRows;
        if (!FOptions.Contains(fixed ? goFixedHorzLine : goHorzLine)) return;
        const int y = top + FRowHeights[static_cast<size_t>(r)];
        p->fillRect(QRect(0, y, FixedWidth(), 1), ToQColor(clBtnShadow));
        p->fillRect(QRect(FixedWidth(), y, ClientWidth(), 1), ToQColor(fixed ? clBtnShadow : clSilver));
    });
    // During a row drag a 2-pixel bar marks the drop place: under the target row when moving down,
    // over it when moving up.
    if (FGridState == gsRowMoving && FMoveTo >= FFixedRows) {
        const int top = RowTop(FMoveTo);
        if (top >= 0)
            p->fillRect(QRect(0, FMoveTo > FMoveFrom ? top + FRowHeights[static_cast<size_t>(FMoveTo)] - 1 : top,
                              ClientWidth(), 2),
                        ToQColor(clWindowText));
    }
}

// ---- mouse and keys -----------------------------------------------------------------------

void TCustomGrid::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // Double clicks skip the hit handling. The tests run in order: column sizing in the header
    // band, then dragging a row from a fixed column, then an ordinary cell click.
    if (Button == mbLeft && !Shift.Contains(ssDouble)) {
        const bool active = Focused() || (FInplaceEdit && FInplaceEdit->Focused());
        if (!active && CanFocus()) SetFocus();
        int col = -1;
        int row = -1;
        MouseToCell(X, Y, col, row);
        bool handled = false;
        if (FOptions.Contains(goColSizing) && Y < FixedHeight()) {
            for (int c = 0; c < ColCount() && !handled; ++c) {
                const int left = ColLeft(c);
                if (left >= 0 && std::abs(X - (left + FColWidths[static_cast<size_t>(c)])) <= kSizingMargin) {
                    FGridState = gsColSizing;
                    FSizingIndex = c;
                    // FSizingStart holds the column's left edge, so the new width is the mouse X
                    // minus it.
                    FSizingStart = left;
                    handled = true;
                }
            }
        }
        if (!handled && FOptions.Contains(goRowMoving) && col >= 0 && col < FFixedCols && row >= FFixedRows) {
            FGridState = gsRowMoving;
            FMoveFrom = row;
            FMoveTo = row;
            handled = true;
        }
        if (!handled && col >= FFixedCols && row >= FFixedRows) {
            // A click on the current cell with editing on opens the editor; any other scrolling
            // cell becomes current.
            if (FOptions.Contains(goEditing) && !FOptions.Contains(goAlwaysShowEditor) && col == FCol && row == FRow) {
                ShowEditor();
            } else {
                FocusCell(col, row, true);
            }
            Click();
        }
    }
    TCustomControl::MouseDown(Button, Shift, X, Y);
}

void TCustomGrid::MouseMove(TShiftState Shift, int X, int Y) {
    if (FGridState == gsColSizing) {
        // Widths never drop below one pixel.
        SetColWidths(FSizingIndex, std::max(1, X - FSizingStart));
    } else if (FGridState == gsRowMoving) {
        int col = -1;
        int row = -1;
        // With fixed columns the hit test uses X 0, so the row is found wherever the mouse is
        // horizontally.
        MouseToCell(FixedWidth() > 0 ? 0 : X, Y, col, row);
        if (row >= FFixedRows && row != FMoveTo) {
            FMoveTo = row;
            Invalidate();
        }
    }
    TCustomControl::MouseMove(Shift, X, Y);
}

void TCustomGrid::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    const TGridState state = FGridState;
    // The state is reset before the move so the repaint no longer shows the drop bar.
    FGridState = gsNormal;
    if (state == gsRowMoving) {
        Invalidate();
        if (FMoveTo != FMoveFrom) MoveRow(FMoveFrom, FMoveTo);
    }
    TCustomControl::MouseUp(Button, Shift, X, Y);
}

void TCustomGrid::KeyDown(uint16_t& Key, TShiftState Shift) {
    // The base handler runs first; editing is read before any navigation moves the editor.
    TCustomControl::KeyDown(Key, Shift);
    const bool editing = FInplaceEdit && FInplaceEdit->Visible() && FInplaceCol >= 0;
    switch (Key) {
        case VK_UP:
            FocusCell(FCol, FRow - 1, true);
            break;
        case VK_DOWN:
            FocusCell(FCol, FRow + 1, true);
            break;
        case VK_LEFT:
            FocusCell(FCol - 1, FRow, true);
            break;
        case VK_RIGHT:
            FocusCell(FCol + 1, FRow, true);
            break;
        case VK_PRIOR:
            // Page keys move by the number of fully visible rows, at least one; FocusCell clamps
            // at either end.
            FocusCell(FCol, FRow - std::max(1, VisibleRowCount()), true);
            break;
        case VK_NEXT:
            FocusCell(FCol, FRow + std::max(1, VisibleRowCount()), true);
            break;
        case VK_HOME:
            FocusCell(FFixedCols, FRow, true);
            break;
        case VK_END:
            FocusCell(ColCount() - 1, FRow, true);
            break;
        case VK_TAB:
            // Without goTabs, Tab is left unhandled; with it, the column steps without wrapping to
            // another row.
            if (!FOptions.Contains(goTabs)) return;
            FocusCell(Shift.Contains(ssShift) ? FCol - 1 : FCol + 1, FRow, true);
            break;
        case VK_F2:
            ShowEditor();
            break;
        case VK_RETURN:
            // Return in the editor commits the text and selects it, leaving the editor open;
            // otherwise it opens the editor.
            if (editing) {
                UpdateText();
                if (FInplaceEdit) FInplaceEdit->SelectAll();
            } else if (FOptions.Contains(goEditing)) {
                ShowEditor();
            }
            break;
        case VK_ESCAPE:
            if (editing) {
                // Escape reloads the cell's stored text, discarding the typing, then hides the
                // editor directly, without UpdateText, so nothing is committed. With
                // goAlwaysShowEditor the editor stays open showing the restored text.
                InvalidateEditor();
                if (!FOptions.Contains(goAlwaysShowEditor)) {
                    FInplaceCol = -1;
                    FInplaceRow = -1;
                    FEditorMode = false;
                    FInplaceEdit->Hide();
                    if (CanFocus()) SetFocus();
                }
            }
            break;
        default:
            // Keys not handled here keep their value.
            return;
    }
    Key = 0;
}

void TCustomGrid::KeyPress(char& Key) {
    TCustomControl::KeyPress(Key);
    // Control characters below 0x20 are left alone. A printable key opens the editor and replaces
    // its text with that character, with the caret after it; the key is consumed only if the
    // editor came up.
    if (!FOptions.Contains(goEditing) || static_cast<unsigned char>(Key) < 0x20) return;
    ShowEditor();
    if (FInplaceEdit && FInplaceEdit->Visible()) {
        FInplaceEdit->SetText(std::string(1, Key));
        FInplaceEdit->SetSelStart(1);
        Key = 0;
    }
}

// ---- TStringGrid --------------------------------------------------------------------------

TStringGrid::TStringGrid(TComponent* AOwner) : TCustomGrid(AOwner) { SizeChanged(0, 0); }

void TStringGrid::SizeChanged(int, int) {
    // The store is indexed [row][column] and resized to the current counts, keeping the text of
    // cells that remain; the constructor calls it so the store matches the counts from the start.
    FCells.resize(static_cast<size_t>(RowCount()));
    for (auto& row : FCells) row.resize(static_cast<size_t>(ColCount()));
}

TStringGrid::Cell* TStringGrid::At(int ACol, int ARow) {
    // Out-of-range cells throw EListError.
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) throw EListError("Grid index out of range");
    return &FCells[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)];
}

const TStringGrid::Cell* TStringGrid::At(int ACol, int ARow) const {
    if (ACol < 0 || ARow < 0 || ACol >= ColCount() || ARow >= RowCount()) throw EListError("Grid index out of range");
    return &FCells[static_cast<size_t>(ARow)][static_cast<size_t>(ACol)];
}

std::string TStringGrid::Cells(int ACol, int ARow) const { return At(ACol, ARow)->Text; }

void TStringGrid::SetCells(int ACol, int ARow, const std::string& value) {
    Cell* cell = At(ACol, ARow);
    // Writing the same text does nothing, not even a repaint.
    if (cell->Text == value) return;
    cell->Text = value;
    InvalidateCell(ACol, ARow);
    // The editor of this cell shows the new text (unless it is what the
    // editor just handed over).
    if (!FUpdatingEditor && FInplaceEdit && ACol == FCol && ARow == FRow && FInplaceEdit->Visible()) InvalidateEditor();
}

TObject* TStringGrid::Objects(int ACol, int ARow) const { return At(ACol, ARow)->Object; }

// Only the pointer is stored; nothing here frees it.
void TStringGrid::SetObjects(int ACol, int ARow, TObject* value) { At(ACol, ARow)->Object = value; }

std::string TStringGrid::GetEditText(int ACol, int ARow) {
    // The stored text is the starting value, and the handler can replace it.
    std::string value = Cells(ACol, ARow);
    if (OnGetEditText) OnGetEditText(this, ACol, ARow, value);
    return value;
}

void TStringGrid::SetEditText(int ACol, int ARow, const std::string& Value) {
    // The flag keeps SetCells from reloading the editor with the text it just handed over. It is
    // cleared on the error path too, and OnSetEditText runs last through the base.
    FUpdatingEditor = true;
    try {
        SetCells(ACol, ARow, Value);
    } catch (...) {
        FUpdatingEditor = false;
        throw;
    }
    FUpdatingEditor = false;
    TCustomGrid::SetEditText(ACol, ARow, Value);
}

void TStringGrid::DrawCell(int ACol, int ARow, TRect ARect, TGridDrawState AState) {
    TCanvas& canvas = *Canvas();
    // Text is drawn with a clear brush, 2 pixels in from the top-left corner and clipped by
    // TextRect, before the handler so the handler paints over it.
    canvas.Brush().SetStyle(bsClear);
    canvas.TextRect(ARect, ARect.Left + 2, ARect.Top + 2, Cells(ACol, ARow));
    TCustomGrid::DrawCell(ACol, ARow, ARect, AState);
}

void TStringGrid::MoveRowData(int FromIndex, int ToIndex) {
    // Heights and cell rows move together, so each row keeps both its text and its height.
    TCustomGrid::MoveRowData(FromIndex, ToIndex);
    auto row = std::move(FCells[static_cast<size_t>(FromIndex)]);
    FCells.erase(FCells.begin() + FromIndex);
    FCells.insert(FCells.begin() + ToIndex, std::move(row));
}
