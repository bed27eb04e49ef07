/*
 * Implements the link line. EndWindow and ScreenFieldRow turn each end of the link into the screen
 * rectangle of its field row, framed, and CalcScreenFieldRows does this for both ends or reports
 * failure. AlignInWorkArea maps the rows into the work area's coordinates and takes the box and
 * the leaving sides from CalcLinkPlacement, keeping the sides in Side1 and Side2. UpdateRoute maps
 * the same rows into this control's own coordinates and lets CalcLinkRoute fill Points from those
 * stored sides. Paint and HitTest each reroute first, so Points always follows the current window
 * positions and scrolling.
 */
#include "designer/LinkControl.h"

#include "model/DatasourceBase.h"
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"

namespace {

// The window of the datasource that stands for Item at a link's end (a
// group's first datasource), or null while there is none or it is going.
TWinControl* EndWindow(TvnDatasourceBase* Item) {
    // Each step refuses an object that is being destroyed, so an end whose datasource or window is
    // going yields no window.
    if (!Item || Item->IsDestroying()) return nullptr;
    TvnDatasourceBase* datasource = TvnLink::CalcDatasource(Item);
    if (!datasource || datasource->IsDestroying()) return nullptr;
    auto* window = dynamic_cast<TWinControl*>(datasource->GetControls(0));
    // The window must also be a TvnDatasourceWindowControl, because ScreenFieldRow casts it to
    // that type without checking.
    if (!window || window->IsDestroying() || !dynamic_cast<TvnDatasourceWindowControl*>(window)) return nullptr;
    return window;
}

// The row of FieldName in Window (frame included), in screen coordinates.
TRect ScreenFieldRow(TWinControl* Window, const std::string& FieldName) {
    // WithFrame is true, so the row reaches the window's outer frame horizontally and the line
    // starts at the visible edge.
    const TRect row = dynamic_cast<TvnDatasourceWindowControl*>(Window)->CalcFieldRect(FieldName, true);
    const TPoint origin = Window->ClientOrigin();
    return {row.Left + origin.X, row.Top + origin.Y, row.Right + origin.X, row.Bottom + origin.Y};
}

}  // namespace

TvnQueryBuilderLinkControl::TvnQueryBuilderLinkControl(TComponent* AOwner)
    : TGraphicControl(AOwner), Link(dynamic_cast<TvnLink*>(AOwner)), Points(4) {
    TControlStyle style = ControlStyle();
    // Without csOpaque the work area shows through the box around the line.
    style.Exclude(csOpaque);
    SetControlStyle(style);
    // alCustom leaves positioning to the work area's custom alignment, which calls
    // AlignInWorkArea.
    SetAlign(alCustom);
}

void TvnQueryBuilderLinkControl::Destroy() {
    // The work area stops pointing at this line before it is destroyed.
    if (WorkArea && !WorkArea->IsDestroying() && WorkArea->FocusedControl() == this)
        WorkArea->SetFocusedControl(nullptr);
    inherited::Destroy();
}

void TvnQueryBuilderLinkControl::SetParent(TWinControl* AParent) {
    // WorkArea is set before the inherited call, so it is already in place for anything that call
    // sets off.
    WorkArea = dynamic_cast<TvnQueryBuilderWorkArea*>(AParent);
    inherited::SetParent(AParent);
}

bool TvnQueryBuilderLinkControl::CalcScreenFieldRows(TRect& Row1, TRect& Row2) const {
    if (!Link || Link->IsDestroying()) return false;
    TWinControl* window1 = EndWindow(Link->LeftDatasource);
    TWinControl* window2 = EndWindow(Link->RightDatasource);
    if (!window1 || !window2) return false;
    Row1 = ScreenFieldRow(window1, Link->LeftField);
    Row2 = ScreenFieldRow(window2, Link->RightField);
    return true;
}

void TvnQueryBuilderLinkControl::AlignInWorkArea(int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight) {
    TRect screen1;
    TRect screen2;
    // An early return leaves the New values untouched, so the box keeps its current bounds.
    if (!WorkArea || !CalcScreenFieldRows(screen1, screen2)) return;
    TRect row1;
    TRect row2;
    WorkArea->ScreenToClientR(screen1, row1);
    WorkArea->ScreenToClientR(screen2, row2);
    // The sides are kept for the route computed later in this control's own coordinates.
    const TvnLinkPlacement placement = CalcLinkPlacement(row1, row2);
    Side1 = placement.Side1;
    Side2 = placement.Side2;
    NewLeft = placement.Bounds.Left;
    NewTop = placement.Bounds.Top;
    NewWidth = placement.Bounds.Width();
    NewHeight = placement.Bounds.Height();
}

void TvnQueryBuilderLinkControl::CalcLinkPoints(const TRect& Rect1, const TRect& Rect2) {
    // Uses the sides from the most recent AlignInWorkArea, not sides worked out from these
    // rectangles.
    CalcLinkRoute(Rect1, Rect2, Side1, Side2, Points);
}

void TvnQueryBuilderLinkControl::ScreenToClientR(const TRect& R, TRect& Result) const {
    const TPoint origin = ClientOrigin();
    Result = {R.Left - origin.X, R.Top - origin.Y, R.Right - origin.X, R.Bottom - origin.Y};
}

bool TvnQueryBuilderLinkControl::UpdateRoute() {
    TRect screen1;
    TRect screen2;
    if (!CalcScreenFieldRows(screen1, screen2)) return false;
    TRect row1;
    TRect row2;
    // The rows go into this control's coordinates, not the work area's, because Points is drawn on
    // this control's canvas.
    ScreenToClientR(screen1, row1);
    ScreenToClientR(screen2, row2);
    CalcLinkPoints(row1, row2);
    return true;
}

// A line that cannot be routed takes no clicks, so they fall through to the work area.
bool TvnQueryBuilderLinkControl::HitTest(int X, int Y) { return UpdateRoute() && IsOnLinkRoute(Points, {X, Y}); }

void TvnQueryBuilderLinkControl::Paint() {
    if (!Canvas() || !UpdateRoute()) return;
    const bool focused = WorkArea && WorkArea->FocusedControl() == this;
    TvnQueryBuilder* builder = Link->QueryBuilder;
    // The builder's chosen painter, otherwise the process default; with neither, nothing is drawn.
    TvnQueryBuilderLinkPainter* painter = builder && builder->LinkType() ? builder->LinkType() : DefaultLinkPainter();
    if (painter) painter->PaintLink(*Canvas(), Points, focused, Side1, Side2, Link);
}

void TvnQueryBuilderLinkControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    // The line becomes the focused item before the inherited handling runs.
    if (WorkArea) WorkArea->SetFocusedControl(this);
    inherited::MouseDown(Button, Shift, X, Y);
}

void TvnQueryBuilderLinkControl::DblClick() {
    inherited::DblClick();
    if (Link) Link->EditProps(poMainFormCenter);
}

TPopupMenu* TvnQueryBuilderLinkControl::GetPopupMenu() {
    // The link's menu, or the control's own when the link has none.
    if (TPopupMenu* menu = Link ? Link->GetPopupMenu() : nullptr) return menu;
    return inherited::GetPopupMenu();
}
