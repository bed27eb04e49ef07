#pragma once
// The three styles in which link lines are drawn. Each painter draws the
// route a link line computed (a row's edge point, the outer ends of the two
// stubs, the other row's edge point) and marks the ends by the join: the
// simple style with circles and arrow heads at the windows, the MS SQL style
// as a band with a diamond in the middle and a box on each outer side, the
// Access style as a thin line with small end marks and the cardinality
// symbols over the stubs. Their colours are published, so a form streams
// them under the control's LinkType.
#include <string>

#include "model/LinkPainter.h"

class TvnQueryBuilderLinkPainterSimple : public TvnQueryBuilderLinkPainter {
    VN_CLASS(TvnQueryBuilderLinkPainterSimple, TvnQueryBuilderLinkPainter)

public:
    using TvnQueryBuilderLinkPainter::TvnQueryBuilderLinkPainter;
    void PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                   TvnQueryBuilderLinkConnectToSide Side1, TvnQueryBuilderLinkConnectToSide Side2,
                   TvnLink* Link) override;
    std::string PainterStyle() const override { return "Simple"; }

    // The line and the outlines of the end marks.
    TColor LinkColor() const { return FLinkColor; }
    void SetLinkLinesColor(TColor Value) { SetColorProperty(FLinkColor, Value); }
    // The inside of the end marks.
    TColor LinkShapesColor() const { return FLinkShapesColor; }
    void SetLinkShapesColor(TColor Value) { SetColorProperty(FLinkShapesColor, Value); }

protected:
    // At Edge, outside the window on Side: a circle for an inner join, an
    // arrow head touching the window for an outer one.
    void PaintEndMark(TCanvas& Canvas, TPoint Edge, TvnQueryBuilderLinkConnectToSide Side,
                      TvnQueryBuilderLinkConnectType ConnectType);

private:
    TColor FLinkColor = clBlack;
    TColor FLinkShapesColor = clWhite;
};

class TvnQueryBuilderLinkPainterMSSQL : public TvnQueryBuilderLinkPainter {
    VN_CLASS(TvnQueryBuilderLinkPainterMSSQL, TvnQueryBuilderLinkPainter)

public:
    using TvnQueryBuilderLinkPainter::TvnQueryBuilderLinkPainter;
    void PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                   TvnQueryBuilderLinkConnectToSide Side1, TvnQueryBuilderLinkConnectToSide Side2,
                   TvnLink* Link) override;
    std::string PainterStyle() const override { return "MS SQL Style"; }

    // The band and the shapes of a line that is not focused.
    TColor LinkColor() const { return FLinkColor; }
    void SetLinkColor(TColor Value) { SetColorProperty(FLinkColor, Value); }
    // The shapes of the focused line.
    TColor LinkColorFocused() const { return FLinkColorFocused; }
    void SetLinkColorFocused(TColor Value) { SetColorProperty(FLinkColorFocused, Value); }
    // The band's edges and the shapes' outlines.
    TColor LinkLinesColor() const { return FLinkLinesColor; }
    void SetLinkLinesColor(TColor Value) { SetColorProperty(FLinkLinesColor, Value); }

private:
    TColor FLinkColor = clBtnFace;
    TColor FLinkColorFocused = clBtnShadow;
    TColor FLinkLinesColor = clBlack;
};

class TvnQueryBuilderLinkPainterAccess : public TvnQueryBuilderLinkPainter {
    VN_CLASS(TvnQueryBuilderLinkPainterAccess, TvnQueryBuilderLinkPainter)

public:
    using TvnQueryBuilderLinkPainter::TvnQueryBuilderLinkPainter;
    void PaintLink(TCanvas& Canvas, const TvnQueryBuilderPointArray& Points, bool Focused,
                   TvnQueryBuilderLinkConnectToSide Side1, TvnQueryBuilderLinkConnectToSide Side2,
                   TvnLink* Link) override;
    std::string PainterStyle() const override { return "Access Style"; }

    // The line, its end marks and nothing else (the symbols keep their own colours).
    TColor LinkColor() const { return FLinkColor; }
    void SetLinkLinesColor(TColor Value) { SetColorProperty(FLinkColor, Value); }

protected:
    // As the simple style's marks, smaller.
    void PaintEndMark(TCanvas& Canvas, TPoint Edge, TvnQueryBuilderLinkConnectToSide Side,
                      TvnQueryBuilderLinkConnectType ConnectType);
    // The symbol of Cardinality centred over Anchor, above the line; nothing
    // for an unknown cardinality.
    void PaintCardinalitySymbol(TCanvas& Canvas, TPoint Anchor, TvnQueryBuilderLinkCardinality Cardinality);

private:
    TColor FLinkColor = clBlack;
};

// Registers the three painter classes (simple, MS SQL, Access, in this order)
// and makes an Access painter the default painter; only the first call does.
void RegisterLinkPainters();
