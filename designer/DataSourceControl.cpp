/*
 * Implements the datasource window: a resizable tool-window form whose client area is filled by a
 * check-list it creates and owns. The owner gives the datasource and the parent gives the work
 * area; either may be null, so every use checks it. Moves and resizes pass through
 * WindowPosChanging, which snaps to the grid and clamps to the scrolled origin, then
 * WindowPosChanged, which repaints the links. WndProc turns caption clicks into activation, the
 * properties dialog or the datasource's menu, and moves focus on to the list. The Delete key,
 * through DeleteByKey, and the close box, through caFree, both free the window.
 */
#include "designer/DataSourceControl.h"

#include "designer/DatasourceFieldsList.h"
#include "designer/WorkArea.h"
#include "model/Datasource.h"
#include "model/QueryBuilder.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SystemMetrics.h"

TvnQueryBuilderDataSourceControl::TvnQueryBuilderDataSourceControl(TComponent* AOwner)
    : TCustomForm(AOwner), Datasource(dynamic_cast<TvnDatasource*>(AOwner)) {
    // Width is kept between 50 and 400 pixels, and height at no more than 500.
    SetTabStop(false);
    Constraints().SetMinWidth(50);
    Constraints().SetMinHeight(0);
    Constraints().SetMaxWidth(400);
    Constraints().SetMaxHeight(500);
    SetBorderStyle(bsSizeToolWin);
    // The list is owned by this window, so its constructor can take this window as its Window.
    FieldsList = TvnQueryBuilderDatasourceFieldsList::Create(this);
    FieldsList->SetAlign(alClient);
    FieldsList->SetBevelKind(bkNone);
    FieldsList->SetBorderStyle(bsNone);
    FieldsList->SetParent(this);
}

void TvnQueryBuilderDataSourceControl::BeforeDestruction() {
    // The datasource is told after the inherited step, while the window is still whole.
    inherited::BeforeDestruction();
    if (Datasource) Datasource->SendDestroyNotification();
}

void TvnQueryBuilderDataSourceControl::SetParent(TWinControl* AParent) {
    inherited::SetParent(AParent);
    // A parent that is not a work area leaves WorkArea null.
    WorkArea = dynamic_cast<TvnQueryBuilderWorkArea*>(AParent);
}

TCheckListBox* TvnQueryBuilderDataSourceControl::GetFieldsList() { return FieldsList; }

void TvnQueryBuilderDataSourceControl::TuneSize() {
    // For example, 5 rows of 16 pixels give a client height of 84.
    SetClientHeight(FieldsList->Count() * FieldsList->ItemHeight() + 4);
    SetClientWidth(80);
}

TRect TvnQueryBuilderDataSourceControl::CalcFieldRect(const std::string& FieldName, bool WithFrame) {
    TRect result;
    const int index = FieldsList->Items()->IndexOf(FieldName);
    // A non-empty name that no row holds gives the empty rectangle; only an empty name with no
    // matching row means the caption.
    if (index == -1 && !FieldName.empty()) return TRect{};
    if (index == -1) {
        // The datasource as a whole: the caption bar above the client area.
        result = Rect(0, -GetSystemMetrics(SM_CYSMCAPTION), ClientWidth(), 0);
    } else {
        // The row across the whole list; a row scrolled out of view
        // collapses onto the list's top or bottom edge.
        const TRect row = FieldsList->ItemRect(index);
        // Example: with a list 100 pixels high, a row at -20..-4 clamps to 0..0, which is a
        // zero-height band at the list's top edge.
        const int bottom = FieldsList->Height();
        const auto clamp = [bottom](int y) { return y < 0 ? 0 : y > bottom ? bottom : y; };
        result = Rect(FieldsList->Left(), FieldsList->Top() + clamp(row.Top), FieldsList->Left() + FieldsList->Width(),
                      FieldsList->Top() + clamp(row.Bottom));
    }
    if (WithFrame) {
        // Out to the window's outer edges.
        result.Left -= GetSystemMetrics(SM_CXFRAME);
        // Only the sides are widened, by the frame width; top and bottom stay on the row.
        result.Right += GetSystemMetrics(SM_CXFRAME);
    }
    return result;
}

void TvnQueryBuilderDataSourceControl::ClientToScreenR(const TRect& R, TRect& Result) const {
    const TPoint origin = ClientOrigin();
    Result = {R.Left + origin.X, R.Top + origin.Y, R.Right + origin.X, R.Bottom + origin.Y};
}

void TvnQueryBuilderDataSourceControl::ScreenToClientR(const TRect& R, TRect& Result) const {
    const TPoint origin = ClientOrigin();
    Result = {R.Left - origin.X, R.Top - origin.Y, R.Right - origin.X, R.Bottom - origin.Y};
}

void TvnQueryBuilderDataSourceControl::WindowPosChanging(int& ALeft, int& ATop, int& AWidth, int& AHeight) {
    TvnQueryBuilder* builder = WorkArea ? WorkArea->QueryBuilder : nullptr;
    // Without a query builder the grid is 5; a builder with snapping off gives 0, and the snap
    // step is skipped.
    const int grid = builder ? (builder->SnapToGrid() ? builder->GridSize() : 0) : 5;
    if (grid > 0) {
        // The remainder keeps the sign of the position, so the edge always
        // snaps towards the origin; sizing at the left or top edge moves the
        // size by as much, so the opposite edge stays.
        const int dx = ALeft % grid;
        const int dy = ATop % grid;
        ALeft -= dx;
        ATop -= dy;
        if (AWidth != Width()) AWidth += dx;
        if (AHeight != Height()) AHeight += dy;
    }
    if (WorkArea) {
        const int scrolledX = WorkArea->HorzScrollBar().Position();
        const int scrolledY = WorkArea->VertScrollBar().Position();
        // Positions are relative to the scrolled view. With the horizontal scroll at 30, left
        // cannot go below -30, which is content x 0.
        if (ALeft + scrolledX < 0) ALeft = -scrolledX;
        if (ATop + scrolledY < 0) ATop = -scrolledY;
    }
    // The inherited step receives the snapped and clamped values.
    inherited::WindowPosChanging(ALeft, ATop, AWidth, AHeight);
}

void TvnQueryBuilderDataSourceControl::WindowPosChanged() {
    inherited::WindowPosChanged();
    // Lines attached to this datasource follow the window to its new place.
    if (Datasource) Datasource->RepaintLinks();
}

void TvnQueryBuilderDataSourceControl::Activate() {
    BringToFront();
    // Focus is taken only when it is not already held; the WM_SETFOCUS handling then passes it on
    // to the list.
    if (!Focused() && CanFocus()) SetFocus();
}

void TvnQueryBuilderDataSourceControl::WndProc(TMessage& Message) {
    switch (Message.Msg) {
        case WM_NCLBUTTONDOWN:
        case WM_NCRBUTTONDOWN:
            // A caption or frame press first brings the window forward and focuses it; the default
            // handling then runs.
            Activate();
            inherited::WndProc(Message);
            return;
        case WM_NCLBUTTONDBLCLK:
            inherited::WndProc(Message);
            // Only a double click on the caption opens the properties; double clicks on the frame
            // or the close box do not.
            if (Message.WParam == HTCAPTION && Datasource) Datasource->EditProps(poMainFormCenter);
            return;
        case WM_NCRBUTTONUP: {
            inherited::WndProc(Message);
            // The datasource's menu opens only for a right-button release on the caption, at the
            // cursor's screen position.
            if (Message.WParam != HTCAPTION) return;
            if (TPopupMenu* menu = GetPopupMenu()) {
                const TPoint at = Mouse->CursorPos();
                menu->Popup(at.X, at.Y);
            }
            return;
        }
        case WM_SETFOCUS:
            inherited::WndProc(Message);
            // The window becomes the work area's focused item, and the keyboard then goes to the
            // list, whose KeyDown also calls DeleteByKey.
            if (WorkArea) WorkArea->SetFocusedControl(this);
            if (FieldsList->CanFocus()) FieldsList->SetFocus();
            return;
        default:
            inherited::WndProc(Message);
    }
}

void TvnQueryBuilderDataSourceControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    BringToFront();
    inherited::MouseDown(Button, Shift, X, Y);
}

bool TvnQueryBuilderDataSourceControl::DeleteByKey(uint16_t Key, TShiftState Shift) {
    // Holding any of Shift, Ctrl or Alt stops the deletion.
    const bool noShift = !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
    if (Key != VK_DELETE || !noShift || !WorkArea || WorkArea->FocusedControl() != this) return false;
    // Free destroys this window, and BeforeDestruction tells the datasource, so nothing of the
    // object is used after this call.
    Free();
    return true;
}

void TvnQueryBuilderDataSourceControl::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (DeleteByKey(Key, Shift)) {
        // Key is cleared so that the inherited handling does not see a key for a window that is
        // gone.
        Key = 0;
        return;
    }
    inherited::KeyDown(Key, Shift);
}

void TvnQueryBuilderDataSourceControl::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    // Accept starts false, so a window off any work area refuses every drag.
    Accept = false;
    if (!WorkArea) return;
    // The point goes through screen coordinates into the work area's client coordinates before the
    // work area decides.
    const TPoint at = WorkArea->ScreenToClient(ClientToScreen({X, Y}));
    WorkArea->DragOver(Source, at.X, at.Y, State, Accept);
}

void TvnQueryBuilderDataSourceControl::DragDrop(TObject* Source, int X, int Y) {
    if (!WorkArea) return;
    const TPoint at = WorkArea->ScreenToClient(ClientToScreen({X, Y}));
    WorkArea->DragDrop(Source, at.X, at.Y);
}

TPopupMenu* TvnQueryBuilderDataSourceControl::GetPopupMenu() {
    // The datasource's menu when there is one, otherwise the form's own.
    return Datasource ? Datasource->GetPopupMenu() : inherited::GetPopupMenu();
}

void TvnQueryBuilderDataSourceControl::DoClose(TCloseAction& Action) {
    // caFree frees the window on close instead of hiding it.
    Action = caFree;
    inherited::DoClose(Action);
}
