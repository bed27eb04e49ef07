/*
 * Implements the three link painters and registers them. The VN_PUBLISHED blocks declare each
 * painter's colour properties with their defaults. Each PaintLink needs at least four route
 * points: Points[0] and Points[3] lie at the first and second field's window edge, and Points[1]
 * and Points[2] end the stubs leaving them. The simple painter draws the line and an end mark at
 * each edge, a circle for an inner end and a triangle otherwise. The MS SQL painter draws a banded
 * line with a diamond at the middle and a box on each outer side. The Access painter draws thick
 * stubs, cardinality symbols above them and smaller end marks. RegisterLinkPainters registers all
 * three once and makes an Access painter the default.
 */
#include "designer/LinkPainters.h"

#include <algorithm>

#include "designer/CardinalityBitmaps.h"
#include "platform/core/TypInfo.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"

VN_PUBLISHED(TvnQueryBuilderLinkPainterSimple) {
    using T = TvnQueryBuilderLinkPainterSimple;
    props.Color("LinkColor", &T::LinkColor, &T::SetLinkLinesColor, clBlack);
    props.Color("LinkShapesColor", &T::LinkShapesColor, &T::SetLinkShapesColor, clWhite);
}

VN_PUBLISHED(TvnQueryBuilderLinkPainterMSSQL) {
    using T = TvnQueryBuilderLinkPainterMSSQL;
    props.Color("LinkColor", &T::LinkColor, &T::SetLinkColor, clBtnFace);
    props.Color("LinkColorFocused", &T::LinkColorFocused, &T::SetLinkColorFocused, clBtnShadow);
    props.Color("LinkLinesColor", &T::LinkLinesColor, &T::SetLinkLinesColor, clBlack);
}

VN_PUBLISHED(TvnQueryBuilderLinkPainterAccess) {
    using T = TvnQueryBuilderLinkPainterAccess;
    props.Color("LinkColor", &T::LinkColor, &T::SetLinkLinesColor, clBlack);
}

namespace {

// -1 towards the left, +1 towards the right: the direction in which an end
// leaves its window.
int Outwards(TvnQueryBuilderLinkConnectToSide Side) { return Side == csLeft ? -1 : 1; }

// An ellipse in the box between two corners given in any order, as the
// class library draws one whose corners are swapped.
void EllipseBetween(TCanvas& Canvas, TPoint A, TPoint B) {
    // The smaller and larger coordinates are passed in order, so the ellipse comes out the same
    // whichever corner is given first.
    Canvas.Ellipse(std::min(A.X, B.X), std::min(A.Y, B.Y), std::max(A.X, B.X), std::max(A.Y, B.Y));
}

// With no link, both ends count as inner.
TvnQueryBuilderLinkConnectType LeftTypeOf(const TvnLink* Link) { return Link ? Link->GetLeftType() : ctInner; }
TvnQueryBuilderLinkConnectType RightTypeOf(const TvnLink* Link) { return Link ? Link->GetRightType() : ctInner; }

}  // namespace

// ---- simple ---------------------------------------------------------------------------

void TvnQueryBuilderLinkPainterSimple::PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                                                 TvnQueryBuilderLinkConnectToSide Side1,
                                                 TvnQueryBuilderLinkConnectToSide Side2, TvnLink* Link) {
    if (Points.size() < 4) return;
    // Offset 0; a focused line is two pixels wide.
    DrawLine(Canvas, Points, FLinkColor, 0, Focused ? 2 : 1);
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(FLinkShapesColor);
    Canvas.Pen().SetColor(FLinkColor);
    Canvas.Pen().SetWidth(1);
    // The first end gets the link's left type and the second end its right type.
    PaintEndMark(Canvas, Points[0], Side1, LeftTypeOf(Link));
    PaintEndMark(Canvas, Points[3], Side2, RightTypeOf(Link));
}

void TvnQueryBuilderLinkPainterSimple::PaintEndMark(TCanvas& Canvas, TPoint Edge, TvnQueryBuilderLinkConnectToSide Side,
                                                    TvnQueryBuilderLinkConnectType ConnectType) {
    const int d = Outwards(Side);
    // Example: an end leaving on the left at (100, 50) gives d = -1 and an ellipse in the box from
    // (92, 46) to (100, 54), outside the window.
    if (ConnectType == ctInner)
        EllipseBetween(Canvas, {Edge.X, Edge.Y - 4}, {Edge.X + 8 * d, Edge.Y + 4});
    else
        Canvas.Polygon({Edge, {Edge.X + 8 * d, Edge.Y - 4}, {Edge.X + 8 * d, Edge.Y + 4}});
}

// ---- MS SQL style ---------------------------------------------------------------------

void TvnQueryBuilderLinkPainterMSSQL::PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                                                TvnQueryBuilderLinkConnectToSide, TvnQueryBuilderLinkConnectToSide,
                                                TvnLink* Link) {
    if (Points.size() < 4) return;
    // Three passes at offsets -1, 0 and 1 make a band three pixels wide in the fill colour.
    for (int deltaY = -1; deltaY <= 1; ++deltaY) DrawLine(Canvas, Points, FLinkColor, deltaY, 1);
    // Border lines at offsets -2 and 2; only the second one thickens when the link is focused.
    DrawLine(Canvas, Points, FLinkLinesColor, -2, 1);
    DrawLine(Canvas, Points, FLinkLinesColor, 2, Focused ? 2 : 1);
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(Focused ? FLinkColorFocused : FLinkColor);
    Canvas.Pen().SetColor(FLinkLinesColor);
    Canvas.Pen().SetWidth(1);
    // The midpoint of the two ends. Example: (10, 20) and (110, 60) give (60, 40).
    const TPoint m{(Points[0].X + Points[3].X) / 2, (Points[0].Y + Points[3].Y) / 2};
    // Towards the second field's window.
    const int d = Points[3].X < Points[0].X ? -1 : 1;
    // A box on the side whose rows an outer join keeps: the first field's
    // side for the left type, the second field's for the right type.
    if (LeftTypeOf(Link) == ctOuter)
        Canvas.Polygon({{m.X, m.Y - 7}, {m.X - 7 * d, m.Y - 7}, {m.X - 7 * d, m.Y + 7}, {m.X, m.Y + 7}});
    // When both types are outer, both boxes are drawn, one on each side of the midpoint.
    if (RightTypeOf(Link) == ctOuter)
        Canvas.Polygon({{m.X, m.Y - 7}, {m.X + 7 * d, m.Y - 7}, {m.X + 7 * d, m.Y + 7}, {m.X, m.Y + 7}});
    // The 14-pixel diamond comes last, so it covers the inner edges of the boxes.
    Canvas.Polygon({{m.X, m.Y - 7}, {m.X + 7, m.Y}, {m.X, m.Y + 7}, {m.X - 7, m.Y}});
}

// ---- Access style ---------------------------------------------------------------------

void TvnQueryBuilderLinkPainterAccess::PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                                                 TvnQueryBuilderLinkConnectToSide Side1,
                                                 TvnQueryBuilderLinkConnectToSide Side2, TvnLink* Link) {
    if (Points.size() < 4) return;
    DrawLine(Canvas, Points, FLinkColor, 0, Focused ? 2 : 1);
    // The stubs are always drawn thick.
    DrawLine(Canvas, {Points[0], Points[1]}, FLinkColor, 0, 2);
    DrawLine(Canvas, {Points[3], Points[2]}, FLinkColor, 0, 2);
    // Each symbol stands at the end opposite the side whose cardinality it
    // shows, so it reads from one table towards the other.
    if (Link) {
        // Each symbol is centred horizontally over the middle of its stub, at the height of the
        // edge point.
        PaintCardinalitySymbol(Canvas, {(Points[0].X + Points[1].X) / 2, Points[0].Y}, Link->RightCardinality);
        PaintCardinalitySymbol(Canvas, {(Points[3].X + Points[2].X) / 2, Points[3].Y}, Link->LeftCardinality);
    }
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(FLinkColor);
    Canvas.Pen().SetColor(FLinkColor);
    Canvas.Pen().SetWidth(1);
    PaintEndMark(Canvas, Points[0], Side1, LeftTypeOf(Link));
    PaintEndMark(Canvas, Points[3], Side2, RightTypeOf(Link));
}

void TvnQueryBuilderLinkPainterAccess::PaintEndMark(TCanvas& Canvas, TPoint Edge, TvnQueryBuilderLinkConnectToSide Side,
                                                    TvnQueryBuilderLinkConnectType ConnectType) {
    // The same scheme as the simple painter at a smaller size: a 6 by 6 circle, or a triangle 4
    // pixels deep.
    const int d = Outwards(Side);
    if (ConnectType == ctInner)
        EllipseBetween(Canvas, {Edge.X, Edge.Y - 3}, {Edge.X + 6 * d, Edge.Y + 3});
    else
        Canvas.Polygon({Edge, {Edge.X + 4 * d, Edge.Y - 4}, {Edge.X + 4 * d, Edge.Y + 4}});
}

void TvnQueryBuilderLinkPainterAccess::PaintCardinalitySymbol(TCanvas& Canvas, TPoint Anchor,
                                                              TvnQueryBuilderLinkCardinality Cardinality) {
    // Unknown draws nothing; any value other than one gets the many symbol.
    if (Cardinality == qblcUnknown) return;
    const TBitmap& symbol = Cardinality == qblcOne ? CardinalityOneBitmap() : CardinalityManyBitmap();
    // Example: a 16 by 16 symbol anchored at (50, 100) is drawn from (42, 80), with its bottom 4
    // pixels above the line.
    Canvas.Draw(Anchor.X - symbol.Width() / 2, Anchor.Y - symbol.Height() - 4, symbol);
}

// ---- registration ---------------------------------------------------------------------

void RegisterLinkPainters() {
    // The static initialiser runs once, so later calls register nothing twice and create no second
    // default painter.
    static const bool registered = [] {
        TvnQueryBuilderLinkPainters& painters = GetPaintersList();
        painters.RegisterPainter(TvnQueryBuilderLinkPainterSimple::StaticClass());
        painters.RegisterPainter(TvnQueryBuilderLinkPainterMSSQL::StaticClass());
        painters.RegisterPainter(TvnQueryBuilderLinkPainterAccess::StaticClass());
        // The default painter is created with no owner.
        SetDefaultLinkPainter(TvnQueryBuilderLinkPainterAccess::Create(nullptr));
        return true;
    }();
    (void)registered;
}
