// What each painter draws along a route between a row on the left and a
// lower row further right, for links loaded from statements: the line, the
// end marks by join kind, the MS SQL diamond and outer-join boxes, the Access
// cardinality symbols at the far ends, and the focused look. Pixels are
// probed, not whole pictures compared. With VNQB_PICTURE_DIR set, the three
// styles are also written side by side to link-painters.png there.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QtGlobal>
#include <memory>
#include <string>

#include "LinkFixture.h"
#include "designer/LinkPainters.h"
#include "designer/LinkRoute.h"
#include "model/Link.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Colors.h"

namespace {

constexpr int PanelWidth = 200;
constexpr int PanelHeight = 110;
// The ground of the work area; the symbols' own ground must not show on it.
const TColor Ground = RGB(236, 236, 236);
// The first field's row on the left, the second's lower and to the right:
// the route runs (40, 40), (56, 40), (144, 80), (160, 80).
const TRect Row1{0, 32, 40, 48};
const TRect Row2{160, 72, 200, 88};

struct PainterRelease {
    void operator()(TvnQueryBuilderLinkPainter* painter) const { painter->Free(); }
};
using PainterPtr = std::unique_ptr<TvnQueryBuilderLinkPainter, PainterRelease>;

PainterPtr MakePainter(const TvnQueryBuilderLinkPainterClass* PainterClass) {
    return PainterPtr(PainterClass->Create(nullptr));
}

TRect Shifted(const TRect& R, int Dx) { return {R.Left + Dx, R.Top, R.Right + Dx, R.Bottom}; }

// Paints Painter's picture of Link into the panel that starts at Dx.
void PaintPanel(TCanvas& Canvas, int Dx, TvnQueryBuilderLinkPainter& Painter, TvnLink* Link, bool Focused) {
    Canvas.Brush().SetStyle(bsSolid);
    Canvas.Brush().SetColor(Ground);
    Canvas.FillRect(Bounds(Dx, 0, PanelWidth, PanelHeight));
    Canvas.Brush().SetColor(clWhite);
    Canvas.Pen().SetColor(clGray);
    Canvas.Pen().SetWidth(1);
    Canvas.Rectangle(Shifted(Row1, Dx));
    Canvas.Rectangle(Shifted(Row2, Dx));
    Canvas.Brush().SetColor(Ground);
    Canvas.TextOut(Dx + 60, PanelHeight - 18, Painter.PainterStyle());
    TvnQueryBuilderPointArray points;
    CalcLinkRoute(Shifted(Row1, Dx), Shifted(Row2, Dx), csRight, csLeft, points);
    Painter.PaintLink(Canvas, points, Focused, csRight, csLeft, Link);
}

QImage PaintOne(TvnQueryBuilderLinkPainter& Painter, TvnLink* Link, bool Focused = false) {
    TBitmap* bitmap = TBitmap::Create();
    bitmap->SetSize(PanelWidth, PanelHeight);
    PaintPanel(bitmap->Canvas(), 0, Painter, Link, Focused);
    const QImage image = bitmap->Image();
    bitmap->Free();
    return image;
}

TColor At(const QImage& Image, int X, int Y) { return FromQColor(Image.pixelColor(X, Y)); }

// Whether any pixel of the box (left, top, right, bottom; right and bottom
// included) has Colour.
bool AnyIn(const QImage& Image, TRect Box, TColor Colour) {
    for (int y = Box.Top; y <= Box.Bottom; ++y)
        for (int x = Box.Left; x <= Box.Right; ++x)
            if (At(Image, x, y) == Colour) return true;
    return false;
}

class LinkPainterPixelsTest : public LinkTest {
protected:
    // orders -> customers: many at the left end, one at the right end.
    TvnLink* Join(const char* Kind) {
        TvnLink* link =
                LoadLink(std::string("SELECT * FROM orders o ") + Kind + " JOIN customers c ON o.customer_id = c.id");
        EXPECT_NE(link, nullptr) << Kind;
        return link;
    }
};

TEST_F(LinkPainterPixelsTest, TheLinkSuppliesJoinSidesAndCardinalities) {
    TvnLink* link = Join("LEFT OUTER");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLeftType(), ctOuter);
    EXPECT_EQ(link->GetRightType(), ctInner);
    EXPECT_EQ(link->LeftCardinality, qblcMany);
    EXPECT_EQ(link->RightCardinality, qblcOne);
    link = Join("RIGHT OUTER");
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetLeftType(), ctInner);
    EXPECT_EQ(link->GetRightType(), ctOuter);
}

TEST_F(LinkPainterPixelsTest, SimpleStyleMarksInnerEndsWithCirclesAndOuterEndsWithArrows) {
    auto painter = MakePainter(TvnQueryBuilderLinkPainterSimple::StaticClass());
    struct Case {
        const char* Kind;
        bool FirstOuter, SecondOuter;
    };
    for (const Case& c : {Case{"LEFT OUTER", true, false}, Case{"RIGHT OUTER", false, true}}) {
        TvnLink* link = Join(c.Kind);
        ASSERT_NE(link, nullptr);
        const QImage image = PaintOne(*painter, link);
        EXPECT_EQ(At(image, 52, 40), clBlack) << c.Kind;   // the first stub
        EXPECT_EQ(At(image, 148, 80), clBlack) << c.Kind;  // the second stub
        EXPECT_EQ(At(image, 100, 40), Ground) << c.Kind;   // inside the box, off the line
        // An arrow head's back edge stands 8 pixels out, 4 above and below the
        // line; a circle is 8 pixels wide and leaves that corner free. Both
        // are filled white over the line.
        EXPECT_EQ(At(image, 48, 43) == clBlack, c.FirstOuter) << c.Kind;
        EXPECT_EQ(AnyIn(image, {42, 36, 45, 36}, clBlack), !c.FirstOuter) << c.Kind;
        EXPECT_EQ(At(image, 45, 40), clWhite) << c.Kind;
        EXPECT_EQ(At(image, 152, 83) == clBlack, c.SecondOuter) << c.Kind;
        EXPECT_EQ(AnyIn(image, {154, 76, 157, 76}, clBlack), !c.SecondOuter) << c.Kind;
        EXPECT_EQ(At(image, 155, 80), clWhite) << c.Kind;
    }
}

TEST_F(LinkPainterPixelsTest, MSSQLStyleDrawsABandWithADiamondAndABoxOnEachOuterSide) {
    auto painter = MakePainter(TvnQueryBuilderLinkPainterMSSQL::StaticClass());
    const TColor face = ColorToRGB(clBtnFace);
    struct Case {
        const char* Kind;
        bool FirstBox, SecondBox;
    };
    for (const Case& c : {Case{"INNER", false, false}, Case{"LEFT OUTER", true, false},
                          Case{"RIGHT OUTER", false, true}, Case{"FULL OUTER", true, true}}) {
        TvnLink* link = Join(c.Kind);
        ASSERT_NE(link, nullptr);
        const QImage image = PaintOne(*painter, link);
        // The band: three rows of face colour between two black edges.
        for (int y : {39, 40, 41}) EXPECT_EQ(At(image, 52, y), face) << c.Kind << " " << y;
        EXPECT_EQ(At(image, 52, 38), clBlack) << c.Kind;
        EXPECT_EQ(At(image, 52, 42), clBlack) << c.Kind;
        // The diamond in the middle of (40, 40) and (160, 80), filled, outlined.
        EXPECT_EQ(At(image, 100, 60), face) << c.Kind;
        EXPECT_TRUE(AnyIn(image, {99, 53, 101, 54}, clBlack)) << c.Kind;
        // The boxes: 7 pixels to the first field's side and to the second's.
        EXPECT_EQ(At(image, 94, 54), c.FirstBox ? face : Ground) << c.Kind;
        EXPECT_EQ(At(image, 106, 54), c.SecondBox ? face : Ground) << c.Kind;
    }
}

TEST_F(LinkPainterPixelsTest, AccessStyleShowsEachCardinalityAtTheFarEnd) {
    auto painter = MakePainter(TvnQueryBuilderLinkPainterAccess::StaticClass());
    TvnLink* link = Join("LEFT OUTER");
    ASSERT_NE(link, nullptr);
    const QImage image = PaintOne(*painter, link);
    // Thick stubs.
    EXPECT_EQ(At(image, 52, 40), clBlack);
    EXPECT_TRUE(At(image, 52, 39) == clBlack || At(image, 52, 41) == clBlack);
    // The right end's "one" over the first stub: its symbol spans (40, 20) to
    // (55, 35), the figure's stem in column 8 from row 8.
    EXPECT_EQ(At(image, 48, 28), clBlack);
    EXPECT_EQ(At(image, 43, 31), Ground);  // where an infinity sign would have ink
    EXPECT_EQ(At(image, 41, 21), Ground);  // the symbol's own ground is transparent
    // The left end's "many" over the second stub, from (144, 60).
    EXPECT_EQ(At(image, 147, 71), clBlack);
    EXPECT_EQ(At(image, 152, 71), clBlack);
    EXPECT_EQ(At(image, 152, 68), Ground);  // where the figure one would start
    // Small end marks: an arrow at the outer first end reaching 4 pixels out,
    // a filled circle 6 pixels wide at the inner second end.
    EXPECT_EQ(At(image, 44, 43), clBlack);
    EXPECT_EQ(At(image, 41, 38), Ground);
    EXPECT_EQ(At(image, 156, 83), Ground);
    EXPECT_EQ(At(image, 158, 78), clBlack);
}

TEST_F(LinkPainterPixelsTest, AFocusedLineIsDrawnHeavier) {
    TvnLink* link = Join("INNER");
    ASSERT_NE(link, nullptr);
    auto simple = MakePainter(TvnQueryBuilderLinkPainterSimple::StaticClass());
    auto thickAt = [](const QImage& Image, int X, int Y) {
        return At(Image, X, Y - 1) == clBlack || At(Image, X, Y + 1) == clBlack;
    };
    EXPECT_FALSE(thickAt(PaintOne(*simple, link, false), 52, 40));
    EXPECT_TRUE(thickAt(PaintOne(*simple, link, true), 52, 40));
    auto mssql = MakePainter(TvnQueryBuilderLinkPainterMSSQL::StaticClass());
    EXPECT_EQ(At(PaintOne(*mssql, link, false), 100, 60), ColorToRGB(clBtnFace));
    EXPECT_EQ(At(PaintOne(*mssql, link, true), 100, 60), ColorToRGB(clBtnShadow));
}

TEST_F(LinkPainterPixelsTest, TheThreeStylesSideBySide) {
    TvnLink* link = Join("LEFT OUTER");
    ASSERT_NE(link, nullptr);
    TBitmap* bitmap = TBitmap::Create();
    bitmap->SetSize(3 * PanelWidth, PanelHeight);
    int dx = 0;
    for (const auto* painterClass :
         {TvnQueryBuilderLinkPainterSimple::StaticClass(), TvnQueryBuilderLinkPainterMSSQL::StaticClass(),
          TvnQueryBuilderLinkPainterAccess::StaticClass()}) {
        auto painter = MakePainter(painterClass);
        PaintPanel(bitmap->Canvas(), dx, *painter, link, false);
        dx += PanelWidth;
    }
    const QImage image = bitmap->Image();
    // Each panel has its line; only the MS SQL one has the diamond.
    for (int panel = 0; panel < 3; ++panel) {
        EXPECT_NE(At(image, panel * PanelWidth + 52, 40), Ground) << panel;
        EXPECT_EQ(At(image, panel * PanelWidth + 100, 58) == ColorToRGB(clBtnFace), panel == 1) << panel;
    }
    const QByteArray directory = qgetenv("VNQB_PICTURE_DIR");
    if (!directory.isEmpty()) bitmap->SaveToFile(directory.toStdString() + "/link-painters.png");
    bitmap->Free();
}

}  // namespace
