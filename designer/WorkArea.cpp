#include "designer/WorkArea.h"

#include <climits>

#include "designer/BackgroundBitmaps.h"
#include "designer/QueryPages.h"
#include "model/QueryBuilder.h"
#include "model/QueryBuilderLookup.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Picture.h"

namespace {

// The field list of a datasource window: field drags only make sense over
// another field list, never over empty work-area space.
bool IsFieldList(TObject* Source) {
    auto* list = dynamic_cast<TCheckListBox*>(Source);
    return list && dynamic_cast<TvnDatasourceWindowControl*>(list->Owner());
}

}  // namespace

TvnQueryBuilderWorkArea::TvnQueryBuilderWorkArea(TComponent* AOwner)
    : TScrollBox(AOwner), UnionPage(dynamic_cast<TvnUnionSubQueryTabSheet*>(AOwner)) {
    QueryBuilder = FindQueryBuilder(this);
    SetColor(clAppWorkSpace);
    SetDoubleBuffered(true);
    SetBorderStyle(bsNone);
    SetAutoScroll(true);
    HorzScrollBar().SetTracking(true);
    VertScrollBar().SetTracking(true);
}

void TvnQueryBuilderWorkArea::Notification(TComponent* AComponent, TOperation Operation) {
    if (Operation == opRemove && AComponent == FFocusedControl && !IsDestroying()) FFocusedControl = nullptr;
    inherited::Notification(AComponent, Operation);
}

TPoint TvnQueryBuilderWorkArea::FindPos(TControl* Window) {
    TPoint best{INT_MAX, INT_MAX};
    int width = ClientWidth();
    if (width == 0 && QueryBuilder) width = QueryBuilder->ClientWidth();
    if (width == 0) width = 800;
    // Snapping rounds down; a grid of 0 or less snaps nothing, and the slot
    // always moves down, so the search ends.
    const int grid = QueryBuilder && QueryBuilder->SnapToGrid() ? QueryBuilder->GridSize() : 0;
    // The first column is taken even when the window is wider than the work
    // area (a small or not yet laid out control), so there is always a place.
    for (int x = 10; x == 10 || Window->Width() + x < width; x += 130) {
        int y = 10;
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* child = Controls(i);
            if (child == Window || !dynamic_cast<TvnDatasourceWindowControl*>(child)) continue;
            if (child->Left() != x || child->Top() != y) continue;
            int next = y + child->Height() + 20;
            if (grid > 0) next -= next % grid;
            y = next > y ? next : y + 1;
            i = -1;
        }
        if (y < best.Y) best = {x, y};
    }
    return best;
}

void TvnQueryBuilderWorkArea::SetFocusedControl(TControl* NewControl) {
    if (NewControl == FFocusedControl) return;
    TControl* old = FFocusedControl;
    if (old) {
        old->RemoveFreeNotification(this);
        if (!old->IsWindowed()) old->Invalidate();
    }
    FFocusedControl = NewControl;
    if (NewControl) {
        NewControl->FreeNotification(this);
        if (auto* window = dynamic_cast<TWinControl*>(NewControl)) {
            if (!window->Focused() && window->CanFocus()) window->SetFocus();
            window->Invalidate();
        } else {
            if (CanFocus()) SetFocus();
            NewControl->Invalidate();
        }
    }
    if (old && old->IsWindowed() && !old->IsDestroying()) old->Invalidate();
}

void TvnQueryBuilderWorkArea::ClientToScreenR(const TRect& R, TRect& Result) const {
    const TPoint origin = ClientOrigin();
    Result = {R.Left + origin.X, R.Top + origin.Y, R.Right + origin.X, R.Bottom + origin.Y};
}

void TvnQueryBuilderWorkArea::ScreenToClientR(const TRect& R, TRect& Result) const {
    const TPoint origin = ClientOrigin();
    Result = {R.Left - origin.X, R.Top - origin.Y, R.Right - origin.X, R.Bottom - origin.Y};
}

void TvnQueryBuilderWorkArea::CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth,
                                                  int& NewHeight, TRect&, const TAlignInfo&) {
    if (auto* item = dynamic_cast<TvnWorkAreaAlignedItem*>(Control))
        item->AlignInWorkArea(NewLeft, NewTop, NewWidth, NewHeight);
}

void TvnQueryBuilderWorkArea::PaintWindow(TCanvas& Canvas) {
    const TvnBkImageDarkness darkness = QueryBuilder ? QueryBuilder->BkImageDarkness() : bgidWhite;
    const int dx = -HorzScrollBar().Position();
    const int dy = -VertScrollBar().Position();
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(BackgroundGroundColor(darkness));
    Canvas.FillRect(ClientRect());
    Canvas.Draw(dx, dy, BackgroundBitmap(darkness));
    // The application's own picture goes over the background, moving with
    // the content like it: once at the top left, or tiled over the client area.
    TPicture* picture = QueryBuilder ? QueryBuilder->BkImage() : nullptr;
    if (!picture || picture->Empty()) return;
    const TGraphic& graphic = *picture->Graphic();
    if (QueryBuilder->BkImagePos() == bkipTopLeft || graphic.Width() <= 0 || graphic.Height() <= 0) {
        Canvas.Draw(dx, dy, graphic);
        return;
    }
    // The offsets are never positive, so the first tile starts at or left of (above) the edge.
    for (int y = dy % graphic.Height(); y < ClientHeight(); y += graphic.Height())
        for (int x = dx % graphic.Width(); x < ClientWidth(); x += graphic.Width()) Canvas.Draw(x, y, graphic);
}

void TvnQueryBuilderWorkArea::WndProc(TMessage& Message) {
    inherited::WndProc(Message);
    if (Message.Msg != WM_KILLFOCUS) return;
    // Focus going to one of the work area's own windows keeps the focused item.
    TWinControl* receiver = FindControl(reinterpret_cast<QWidget*>(Message.WParam));
    if (receiver && receiver->Parent() != this) SetFocusedControl(nullptr);
}

void TvnQueryBuilderWorkArea::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    if (CanFocus()) SetFocus();
    inherited::MouseDown(Button, Shift, X, Y);
}

void TvnQueryBuilderWorkArea::KeyDown(uint16_t& Key, TShiftState Shift) {
    const bool noShift = !Shift.Contains(ssShift) && !Shift.Contains(ssCtrl) && !Shift.Contains(ssAlt);
    if (Key == VK_DELETE && noShift && FFocusedControl && !FFocusedControl->IsWindowed()) {
        // Freeing the line removes its link from the model.
        TControl* line = FFocusedControl;
        SetFocusedControl(nullptr);
        line->Free();
        Key = 0;
        return;
    }
    inherited::KeyDown(Key, Shift);
}

void TvnQueryBuilderWorkArea::DblClick() {
    inherited::DblClick();
    if (UnionPage && UnionPage->UnionSubQuery) UnionPage->UnionSubQuery->EditPropsEvent(this);
}

TPopupMenu* TvnQueryBuilderWorkArea::GetPopupMenu() {
    if (UnionPage && UnionPage->UnionSubQuery) return UnionPage->UnionSubQuery->GetPopupMenuWA();
    return inherited::GetPopupMenu();
}

void TvnQueryBuilderWorkArea::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    Accept = false;
    if (IsFieldList(Source) || !QueryBuilder) return;
    QueryBuilder->DragOver2(Source, X, Y, State, Accept);
}

void TvnQueryBuilderWorkArea::DragDrop(TObject* Source, int X, int Y) {
    if (QueryBuilder) QueryBuilder->DragDrop2(Source, X, Y);
}
