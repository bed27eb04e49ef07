// Loads a design package as the host does and draws its palette pages: the
// page name, the pictures at their own size on palette buttons, then each
// picture enlarged with its class name below. Written to a PNG for the docs.
// Usage: vnqb-palette-preview <package.so> <file.png>
#include <QtGlobal>
#include <cstdio>
#include <exception>

#include "platform/ide/ComponentPalette.h"
#include "platform/ide/DesignPackage.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"

namespace {

constexpr int kIcon = 24;
// A 24-pixel icon plus 2 pixels on each side; the icon is drawn 2 pixels in from the button's
// corner.
constexpr int kButton = 28;
constexpr int kScale = 4;
// Width of one class column on the sheet; the 96-pixel enlargement is centred in it.
constexpr int kCell = 168;
constexpr int kMargin = 12;

// Raised bevel: highlight on the left and top, shadow on the right and bottom.
void DrawButton(TCanvas& canvas, int x, int y) {
    canvas.Pen().SetColor(clBtnHighlight);
    canvas.Polyline({{x, y + kButton - 1}, {x, y}, {x + kButton - 1, y}});
    canvas.Pen().SetColor(clBtnShadow);
    canvas.Polyline({{x + kButton - 1, y}, {x + kButton - 1, y + kButton - 1}, {x, y + kButton - 1}});
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <package> <file.png>\n", argv[0]);
        return 2;
    }
    // If no platform is set, the offscreen one lets the tool run without a display; an existing
    // setting is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    TGuiApplication app(argc, argv);
    try {
        TDesignPackage package(argv[1]);
        const std::vector<std::string> pages = ComponentPalette().Pages();
        // Starts at 1 so the sheet keeps a width even when no page has classes.
        std::size_t widest = 1;
        for (const std::string& page : pages) widest = std::max(widest, ComponentPalette().Classes(page).size());
        // Page name 24, button row 28, margin 12, enlarged icon 96 and class name 28: 188 pixels
        // per page.
        const int pageHeight = 24 + kButton + kMargin + kIcon * kScale + 28;
        TBitmap sheet;
        sheet.SetSize(2 * kMargin + static_cast<int>(widest) * kCell,
                      kMargin + static_cast<int>(pages.size()) * (pageHeight + kMargin));
        TCanvas& canvas = sheet.Canvas();
        canvas.Brush().SetColor(clBtnFace);
        canvas.FillRect(TRect{0, 0, sheet.Width(), sheet.Height()});
        canvas.Font().SetName("DejaVu Sans");
        canvas.Font().SetHeight(-12);
        int top = kMargin;
        for (const std::string& page : pages) {
            canvas.Font().SetStyle({fsBold});
            canvas.TextOut(kMargin, top, page);
            canvas.Font().SetStyle({});
            const std::vector<const TComponentClass*> classes = ComponentPalette().Classes(page);
            for (std::size_t i = 0; i < classes.size(); ++i) {
                TBitmap icon;
                // A class without a palette bitmap is skipped but keeps its slot, leaving a gap.
                if (!LoadPaletteBitmap(classes[i], icon)) continue;
                icon.SetTransparent(true);
                const int buttonLeft = kMargin + static_cast<int>(i) * (kButton + 2);
                DrawButton(canvas, buttonLeft, top + 24);
                canvas.Draw(buttonLeft + 2, top + 26, icon);
                // Centred in the column: (168 - 96) / 2 = 36 pixels in.
                const int bigLeft = kMargin + static_cast<int>(i) * kCell + (kCell - kIcon * kScale) / 2;
                const int bigTop = top + 24 + kButton + kMargin;
                canvas.StretchDraw(TRect{bigLeft, bigTop, bigLeft + kIcon * kScale, bigTop + kIcon * kScale}, icon);
                const std::string name = classes[i]->ClassName();
                // The class name is centred under the enlargement, 6 pixels below it.
                canvas.TextOut(bigLeft + (kIcon * kScale - canvas.TextWidth(name)) / 2, bigTop + kIcon * kScale + 6,
                               name);
            }
            top += pageHeight + kMargin;
        }
        sheet.SaveToFile(argv[2]);
        std::printf("%s\n", argv[2]);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vnqb-palette-preview: %s\n", e.what());
        return 1;
    }
    return 0;
}
