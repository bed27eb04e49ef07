/*
 * Font, pen and brush objects holding drawing settings, plus a mapping from font names to DejaVu
 * faces. TFont keeps its height in pixels: negative for character height, positive for cell
 * height. It converts point sizes through ScreenPixelsPerInch and calls OnChange once per actual
 * change. ToQFont turns its settings into a QFont, while pen and brush only copy their fields in
 * Assign.
 */
#include "platform/ui/GraphicsObjects.h"

#include <QFont>
#include <cstdlib>

namespace {

constexpr const char* kDefaultFontName = "Tahoma";
constexpr int kDefaultFontHeight = -11;

// Compares case-insensitively by setting bit 0x20 on both characters; a match also needs both
// strings to end at the same length.
bool SameFamily(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if ((a[i] | 0x20) != (b[i] | 0x20)) return false;
    return i == a.size() && !b[i];
}

}  // namespace

std::string MapFontFamily(const std::string& name) {
    static const char* const kMono[] = {"Courier New", "Courier", "Consolas", "Lucida Console", "Fixedsys"};
    static const char* const kSerif[] = {"Times New Roman", "Times", "Georgia", "MS Serif"};
    static const char* const kWide[] = {"Arial", "Helvetica", "Verdana", "Arial Black"};
    for (const char* f : kMono)
        if (SameFamily(name, f)) return "DejaVu Sans Mono";
    for (const char* f : kSerif)
        if (SameFamily(name, f)) return "DejaVu Serif";
    for (const char* f : kWide)
        if (SameFamily(name, f)) return "DejaVu Sans";
    // Names that already start with DejaVu pass through unchanged.
    if (name.rfind("DejaVu", 0) == 0) return name;
    // The dialog fonts ("MS Sans Serif", "Tahoma", "Segoe UI", ...) are narrow;
    // the condensed face keeps layouts designed for them from overflowing.
    return "DejaVu Sans Condensed";
}

TFont::TFont() : FName(kDefaultFontName), FHeight(kDefaultFontHeight) {}

void TFont::Changed() {
    if (OnChange) OnChange(this);
}

void TFont::SetName(const std::string& value) {
    // Empty names are ignored here, and a height of zero is ignored in SetHeight.
    if (value == FName || value.empty()) return;
    FName = value;
    Changed();
}

int TFont::Size() const {
    // Points from pixels, rounded as the class library's MulDiv rounds.
    const int pixels = std::abs(FHeight);
    // At 96 pixels per inch the default height of -11 gives (792 + 48) / 96 = 8 points; a positive
    // height yields a negative point size.
    const int points = (pixels * 72 + ScreenPixelsPerInch / 2) / ScreenPixelsPerInch;
    return FHeight < 0 ? points : -points;
}

void TFont::SetSize(int points) {
    // The reverse also rounds: 8 points at 96 pixels per inch gives (768 + 36) / 72 = 11 pixels,
    // stored as -11 so it names the character height.
    const int pixels = (std::abs(points) * ScreenPixelsPerInch + 36) / 72;
    SetHeight(points < 0 ? pixels : -pixels);
}

void TFont::SetHeight(int value) {
    if (value == FHeight || value == 0) return;
    FHeight = value;
    Changed();
}

void TFont::SetStyle(TFontStyles value) {
    if (value == FStyle) return;
    FStyle = value;
    Changed();
}

void TFont::SetColor(TColor value) {
    if (value == FColor) return;
    FColor = value;
    Changed();
}

void TFont::Assign(const TPersistent* source) {
    const auto* font = dynamic_cast<const TFont*>(source);
    if (!font) {
        inherited::Assign(source);
        return;
    }
    // Copying an identical font does nothing; otherwise all four fields are copied and OnChange
    // fires once.
    if (font == this || SameAs(*font)) return;
    FName = font->FName;
    FHeight = font->FHeight;
    FStyle = font->FStyle;
    FColor = font->FColor;
    Changed();
}

bool TFont::SameAs(const TFont& other) const {
    return FName == other.FName && FHeight == other.FHeight && FStyle == other.FStyle && FColor == other.FColor;
}

QFont TFont::ToQFont() const {
    QFont font(QString::fromStdString(MapFontFamily(FName)));
    // A negative height is the character height; a positive one includes the
    // internal leading, which is about a sixth of the cell for these faces.
    const int pixels = FHeight < 0 ? -FHeight : std::max(1, FHeight * 5 / 6);
    font.setPixelSize(pixels);
    font.setBold(FStyle.Contains(fsBold));
    font.setItalic(FStyle.Contains(fsItalic));
    font.setUnderline(FStyle.Contains(fsUnderline));
    font.setStrikeOut(FStyle.Contains(fsStrikeOut));
    font.setHintingPreference(QFont::PreferFullHinting);
    font.setKerning(false);
    return font;
}

// Pens and brushes copy their fields without any change notification; other sources go to the base
// class.
void TPen::Assign(const TPersistent* source) {
    const auto* pen = dynamic_cast<const TPen*>(source);
    if (!pen) {
        inherited::Assign(source);
        return;
    }
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
}

void TBrush::Assign(const TPersistent* source) {
    const auto* brush = dynamic_cast<const TBrush*>(source);
    if (!brush) {
        inherited::Assign(source);
        return;
    }
    FColor = brush->FColor;
    FStyle = brush->FStyle;
}
