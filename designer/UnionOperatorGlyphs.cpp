/*
 * Draws the Venn pictures for the union-operator icons. StyleOf reads the resource name into a
 * filled region and an ALL flag, and DrawGlyph rasterises two overlapping circles pixel by pixel
 * from that style. Each TUnionOperatorGlyph owns the one bitmap drawn for its name.
 * InstallUnionOperatorGlyphs makes MakeGlyph the icon factory, and FindUnionOperatorGlyph returns
 * a bitmap only for icons this factory made.
 */
#include "designer/UnionOperatorGlyphs.h"

#include <cmath>

#include "platform/ui/Bitmap.h"

namespace {

constexpr int GlyphSize = 16;
// The ground, shown transparent: the bottom-left pixel decides it.
const QRgb GlyphGroundColour = qRgb(255, 0, 255);
const QRgb OutlineColour = qRgb(40, 60, 110);
const QRgb EmptyColour = qRgb(255, 255, 255);
const QRgb DistinctFillColour = qRgb(90, 140, 220);
const QRgb AllFillColour = qRgb(230, 140, 40);

enum class TRegion { None, Both, LeftOnly, Overlap };

struct TGlyphStyle {
    TRegion Filled = TRegion::None;
    bool All = false;
};

// "VNQB_EXCEPTALL" leaves "EXCEPTALL"; the "ALL" suffix is stripped, giving ALL and LeftOnly.
// "VNQB_ALL" is too short to strip and gets the bare circles.
TGlyphStyle StyleOf(const std::string& name) {
    TGlyphStyle style;
    const std::string prefix = "VNQB_";
    // rfind from position 0 is a starts-with test.
    if (name.rfind(prefix, 0) != 0) return style;
    std::string op = name.substr(prefix.size());
    if (op.size() > 3 && op.compare(op.size() - 3, 3, "ALL") == 0) {
        style.All = true;
        op.resize(op.size() - 3);
    }
    if (op == "UNION")
        style.Filled = TRegion::Both;
    else if (op == "EXCEPT")
        style.Filled = TRegion::LeftOnly;
    else if (op == "INTERSECT")
        style.Filled = TRegion::Overlap;
    else
        style.All = false;
    return style;
}

bool IsFilled(TRegion filled, bool inLeft, bool inRight) {
    switch (filled) {
        case TRegion::Both:
            return inLeft || inRight;
        case TRegion::LeftOnly:
            return inLeft && !inRight;
        case TRegion::Overlap:
            return inLeft && inRight;
        case TRegion::None:
            break;
    }
    return false;
}

QImage DrawGlyph(const TGlyphStyle& style) {
    constexpr double Radius = 5.2;
    constexpr double CentreY = 6.5;
    constexpr double LeftCentreX = 5.5;
    constexpr double RightCentreX = 10.5;
    QImage image(GlyphSize, GlyphSize, QImage::Format_RGB32);
    image.fill(GlyphGroundColour);
    for (int y = 0; y < GlyphSize; ++y)
        for (int x = 0; x < GlyphSize; ++x) {
            // The centres are 5 apart and the radius is 5.2, so the circles overlap in a narrow
            // lens around x = 8.
            const double left = std::hypot(x - LeftCentreX, y - CentreY);
            const double right = std::hypot(x - RightCentreX, y - CentreY);
            const bool inLeft = left <= Radius, inRight = right <= Radius;
            if (!inLeft && !inRight) continue;
            // A pixel is outline when its distance from either centre lies in (4.2, 5.2].
            const bool onEdge = (inLeft && left > Radius - 1) || (inRight && right > Radius - 1);
            if (onEdge)
                image.setPixel(x, y, OutlineColour);
            else if (IsFilled(style.Filled, inLeft, inRight))
                image.setPixel(x, y, style.All ? AllFillColour : DistinctFillColour);
            else
                image.setPixel(x, y, EmptyColour);
        }
    // ALL keeps duplicate rows: a double underline under the circles.
    if (style.All)
        for (int x = 2; x < GlyphSize - 2; ++x) {
            // The circles reach no lower than row 11 (6.5 + 5.2), so rows 13 and 15 stay clear of
            // them.
            image.setPixel(x, 13, OutlineColour);
            image.setPixel(x, 15, OutlineColour);
        }
    return image;
}

TUnionOperatorBitmap* MakeGlyph(const std::string& ResourceName) { return new TUnionOperatorGlyph(ResourceName); }

}  // namespace

TUnionOperatorGlyph::TUnionOperatorGlyph(std::string ResourceName)
    : FResourceName(std::move(ResourceName)), FBitmap(TBitmap::Create()) {
    FBitmap->SetImage(DrawGlyph(StyleOf(FResourceName)));
    FBitmap->SetTransparent(true);
}

TUnionOperatorGlyph::~TUnionOperatorGlyph() { FBitmap->Free(); }

void InstallUnionOperatorGlyphs() { SetUnionOperatorBitmapFactory(MakeGlyph); }

const TBitmap* FindUnionOperatorGlyph(const std::string& ResourceName) {
    // Icons made by any other factory fail the cast and yield null.
    const auto* glyph = dynamic_cast<const TUnionOperatorGlyph*>(FindUnionOperatorBitmap(ResourceName));
    return glyph ? &glyph->Bitmap() : nullptr;
}
