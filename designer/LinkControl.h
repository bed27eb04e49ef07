#pragma once
// The line of a link on its union member's work area: a transparent
// windowless control whose box covers the route from one field row to the
// other. The work area asks it for its box whenever it aligns; it routes the
// line afresh at every paint and leaves the drawing to the control's link
// painter. Clicks count only near the line, so the work area under the rest
// of the box stays reachable.
#include "designer/LinkRoute.h"
#include "designer/WorkArea.h"
#include "model/Link.h"
#include "model/LinkPainter.h"
#include "platform/ui/Controls.h"

class TvnQueryBuilderLinkControl : public TGraphicControl, public TvnWorkAreaAlignedItem {
    VN_CLASS(TvnQueryBuilderLinkControl, TGraphicControl)

public:
    // AOwner is the link the line shows.
    explicit TvnQueryBuilderLinkControl(TComponent* AOwner);
    void Destroy() override;
    // The work area the line is put on becomes its work area.
    void SetParent(TWinControl* AParent) override;

    // The box from the two field rows, and the sides the ends leave on; the
    // box stays as it is while an end has no window to route from.
    void AlignInWorkArea(int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight) override;
    // The route from the two field rows, in this control's client coordinates.
    void CalcLinkPoints(const TRect& Rect1, const TRect& Rect2);
    // Shifts a screen rectangle into this control's client coordinates.
    void ScreenToClientR(const TRect& R, TRect& Result) const;

    // Only points within 6 pixels of the route hit the line.
    bool HitTest(int X, int Y) override;

    TvnQueryBuilderWorkArea* WorkArea = nullptr;  // the parent, not owned
    TvnLink* Link = nullptr;                      // the owner
    // The side of its window on which the first and the second end leave.
    TvnQueryBuilderLinkConnectToSide Side1 = csRight;
    TvnQueryBuilderLinkConnectToSide Side2 = csLeft;
    // The route of the last paint or hit test: four points.
    TvnQueryBuilderPointArray Points;

protected:
    void Paint() override;
    // Any button makes the line the work area's focused item.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    // Opens the link's properties dialog.
    void DblClick() override;
    // "Remove", "Edit..." and the control's own items.
    TPopupMenu* GetPopupMenu() override;

private:
    // The two field rows (frames included) in screen coordinates; false
    // while an end has no window to route from.
    bool CalcScreenFieldRows(TRect& Row1, TRect& Row2) const;
    // Points from the current field rows; false while an end cannot be routed.
    bool UpdateRoute();
};
