/*
 * Builds the about dialog in code. AfterConstruction sizes the form and creates the logo, the
 * labels, the three link labels and the Close button. DoShow fills in the version and edition and
 * reveals the edition link just before the form appears. ShowAboutForm creates the form, shows it
 * modally and frees it. Clicking the logo or a link hands an address to Application->ShellOpen.
 */
#include "designer/AboutForm.h"

#include "platform/core/Version.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Picture.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Left edge of every label, to the right of the logo, which ends at x 64.
constexpr int TextLeft = 80;
const char* const HomePageAddress = "https://example.org/vnquerybuilder";
const char* const DocumentationAddress = "https://example.org/vnquerybuilder/docs";
const char* const EditionPageAddress = "https://example.org/vnquerybuilder/editions/community";
const char* const EditionName = "Community edition";

}  // namespace

TfVnQBAboutForm::TfVnQBAboutForm(TComponent* AOwner) : TForm(AOwner) {}

void TfVnQBAboutForm::AfterConstruction() {
    inherited::AfterConstruction();
    SetCaption("About vnQueryBuilder");
    SetBorderStyle(bsDialog);
    SetBorderIcons({biSystemMenu});
    SetPosition(poMainFormCenter);
    SetColor(clWhite);
    SetClientWidth(380);
    SetClientHeight(196);

    imgLogo = TImage::Create(this);
    imgLogo->SetBounds(16, 16, 48, 48);
    imgLogo->SetParent(this);
    DrawLogo();
    // The picture stands for the home page.
    imgLogo->OnClick = [](TObject*) { Application->ShellOpen(HomePageAddress); };

    lbTitle = MakeLabel(14, "vnQueryBuilder");
    lbTitle->Font().SetSize(12);
    lbTitle->Font().SetStyle({fsBold});
    lbNotice = MakeLabel(40, "Visual SQL query building for your applications.");
    // Empty until DoShow fills them.
    lbVersion = MakeLabel(64, "");
    lbEdition = MakeLabel(82, "");
    lbHomePage = MakeLink(110, HomePageAddress);
    lbDocumentation = MakeLink(128, DocumentationAddress);
    lbEditionPage = MakeLink(146, EditionPageAddress);
    lbEditionPage->SetVisible(false);

    btClose = TButton::Create(this);
    btClose->SetCaption("Close");
    // Sits 16 pixels from the right and 12 from the bottom of the 380 x 196 client area.
    btClose->SetBounds(ClientWidth() - 91, ClientHeight() - 37, 75, 25);
    btClose->SetModalResult(mrOk);
    btClose->SetDefault(true);
    btClose->SetCancel(true);
    btClose->SetParent(this);
}

TLabel* TfVnQBAboutForm::MakeLabel(int Top, const std::string& Text) {
    TLabel* label = TLabel::Create(this);
    label->SetLeft(TextLeft);
    label->SetTop(Top);
    label->SetCaption(Text);
    label->SetTransparent(true);
    label->SetParent(this);
    return label;
}

TLabel* TfVnQBAboutForm::MakeLink(int Top, const std::string& Address) {
    TLabel* link = MakeLabel(Top, Address);
    link->Font().SetColor(clBlue);
    link->Font().SetStyle({fsUnderline});
    // The caption is read at click time, so the address opened is the one shown.
    link->OnClick = [link](TObject*) { Application->ShellOpen(link->Caption()); };
    return link;
}

// Two table cards joined by a link line, as on the work area.
void TfVnQBAboutForm::DrawLogo() {
    TBitmap& logo = imgLogo->Picture().Bitmap();
    logo.SetSize(48, 48);
    TCanvas& c = logo.Canvas();
    c.Brush().SetColor(clWhite);
    c.FillRect(Rect(0, 0, 48, 48));
    const TColor frame = RGB(40, 60, 110);
    const TColor title = RGB(90, 140, 220);
    // The cards meet at x 24 and overlap vertically from y 20 to 28; the second card is drawn over
    // the first.
    for (const TRect card : {Rect(2, 4, 24, 28), Rect(24, 20, 46, 44)}) {
        c.Pen().SetColor(frame);
        c.Brush().SetColor(clWhite);
        c.Rectangle(card.Left, card.Top, card.Right, card.Bottom);
        c.Brush().SetColor(title);
        c.FillRect(Rect(card.Left + 1, card.Top + 1, card.Right - 1, card.Top + 6));
        c.Pen().SetColor(RGB(170, 180, 200));
        // Field lines run every 5 pixels from 10 below the top; for the first card that gives rows
        // 14, 19 and 24.
        for (int y = card.Top + 10; y < card.Bottom - 3; y += 5) {
            c.MoveTo(card.Left + 4, y);
            c.LineTo(card.Right - 6, y);
        }
    }
    // The orange link runs from the first card's right edge at its first field row (y 14) across
    // to x 34, then down to the second card's top at y 20.
    c.Pen().SetColor(RGB(230, 140, 40));
    c.MoveTo(24, 14);
    c.LineTo(34, 14);
    c.LineTo(34, 20);
    c.ReleaseHandle();
}

void TfVnQBAboutForm::DoShow() {
    lbVersion->SetCaption("Version " + vn::LibraryVersion());
    lbEdition->SetCaption(EditionName);
    lbEditionPage->SetVisible(true);
    inherited::DoShow();
}

// The form is freed on both paths; an exception from ShowModal is rethrown after the form is
// freed.
TModalResult ShowAboutForm(TComponent* AOwner) {
    TfVnQBAboutForm* form = TfVnQBAboutForm::Create(AOwner);
    TModalResult result = mrNone;
    try {
        result = form->ShowModal();
    } catch (...) {
        form->Free();
        throw;
    }
    form->Free();
    return result;
}
