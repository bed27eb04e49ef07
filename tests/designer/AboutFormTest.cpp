// The about dialog, shown modally with the test hook playing the user: it is
// centred on the main form, fills its version and edition, opens a link's
// address through the desktop (caught by the test), and Close closes it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "designer/AboutForm.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/StdCtrls.h"

namespace {

// A left click at a point of a form's client area.
void ClickAt(TWinControl* form, TPoint p) {
    QWidget* widget = form->ClientHandle();
    const TPoint screen = form->ClientToScreen(p);
    // Sends a press and then a release. The press lists the left button as held; the release lists
    // none, because nothing is held after it.
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, QPointF(p.X, p.Y), QPointF(screen.X, screen.Y), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(widget, &event);
    }
}

// Integer middle of a control in its parent's client coordinates. For example, Left 10 and Width
// 75 give X 47.
TPoint CentreOf(TControl* control) {
    return {control->Left() + control->Width() / 2, control->Top() + control->Height() / 2};
}

// Errors and shell opens are captured in lists, so links never reach the desktop. The main form is
// shown at 200,150 with size 700×500 and made the application's main form, so the dialog can be
// centred on it.
class AboutForm : public ::testing::Test {
protected:
    void SetUp() override {
        Application->SetErrorSink([this](const std::string& message) { Errors.push_back(message); });
        Application->SetShellOpener([this](const std::string& target) { Opened.push_back(target); });
        MainForm = TForm::Create(nullptr);
        MainForm->SetBounds(200, 150, 700, 500);
        MainForm->Show();
        Application->SetMainForm(MainForm);
        Application->ProcessMessages();
    }
    // The hook is removed first and the main form is unset before it is freed. Pending messages
    // are then processed before the error sink and shell opener are restored.
    void TearDown() override {
        Application->SetModalHook(nullptr);
        Application->SetMainForm(nullptr);
        FreeAndNil(MainForm);
        Application->ProcessMessages();
        Application->SetShellOpener(nullptr);
        Application->ResetErrorSink();
    }

    // Shows the dialog with Play acting on the first pass of its modal loop;
    // then the Close button is pressed.
    void ShowPlaying(const std::function<void(TfVnQBAboutForm&)>& Play) {
        // The hook holds Play by reference. That is valid because ShowAboutForm returns before
        // ShowPlaying does. Pressing Close after Play ends the modal loop.
        Application->SetModalHook([&](TCustomForm& form) {
            auto* about = dynamic_cast<TfVnQBAboutForm*>(&form);
            ASSERT_NE(about, nullptr);
            Play(*about);
            about->btClose->Click();
        });
        EXPECT_EQ(ShowAboutForm(MainForm), mrOk);
    }

    TForm* MainForm = nullptr;
    std::vector<std::string> Errors;
    std::vector<std::string> Opened;
};

TEST_F(AboutForm, ShowsCentredOnTheMainFormWithVersionAndEdition) {
    // While it is shown, the dialog is owned by MainForm, so the component count shows whether it
    // was freed afterwards.
    const int componentsBefore = MainForm->ComponentCount();
    ShowPlaying([&](TfVnQBAboutForm& about) {
        EXPECT_TRUE(about.Visible());
        EXPECT_EQ(about.Owner(), MainForm);
        const TRect outer = about.BoundsRect(), main = MainForm->BoundsRect();
        // Comparing edge sums compares twice each centre. With the main form spanning 200 to 900,
        // the dialog's Left + Right must be 1100 ± 1, which allows one pixel of rounding.
        EXPECT_LE(std::abs((outer.Left + outer.Right) - (main.Left + main.Right)), 1);
        EXPECT_LE(std::abs((outer.Top + outer.Bottom) - (main.Top + main.Bottom)), 1);
        EXPECT_EQ(about.lbTitle->Caption(), "vnQueryBuilder");
        EXPECT_TRUE(about.lbTitle->Font().Style().Contains(fsBold));
        EXPECT_EQ(about.lbVersion->Caption(), std::string("Version ") + VNQB_VERSION);
        EXPECT_FALSE(about.lbEdition->Caption().empty());
        EXPECT_FALSE(about.lbNotice->Caption().empty());
        EXPECT_TRUE(about.lbEditionPage->Visible());
        EXPECT_FALSE(about.imgLogo->Picture().Empty());
    });
    // The dialog is freed once it closes.
    EXPECT_EQ(MainForm->ComponentCount(), componentsBefore);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(AboutForm, TheEditionLinkIsHiddenUntilShown) {
    // Only created, never shown: the edition link stays hidden and the version stays empty until
    // the dialog is shown.
    TfVnQBAboutForm* about = TfVnQBAboutForm::Create(MainForm);
    EXPECT_FALSE(about->lbEditionPage->Visible());
    EXPECT_TRUE(about->lbVersion->Caption().empty());
    about->Free();
}

TEST_F(AboutForm, ClickingALinkOrThePictureOpensItsAddress) {
    std::vector<std::string> links;
    ShowPlaying([&](TfVnQBAboutForm& about) {
        for (TLabel* link : {about.lbHomePage, about.lbDocumentation, about.lbEditionPage}) {
            links.push_back(link->Caption());
            ClickAt(&about, CentreOf(link));
        }
        ClickAt(&about, CentreOf(about.imgLogo));
    });
    ASSERT_EQ(links.size(), 3u);
    for (const std::string& link : links) EXPECT_EQ(link.rfind("https://", 0), 0u) << link;
    std::vector<std::string> expected = links;
    expected.push_back(links.front());  // the picture stands for the home page
    // Addresses are opened in click order, one per click.
    EXPECT_EQ(Opened, expected);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(AboutForm, ClickingElsewhereOpensNothing) {
    ShowPlaying([&](TfVnQBAboutForm& about) {
        // A point near the top-right corner, and the notice label, are not links.
        ClickAt(&about, {about.ClientWidth() - 10, 10});
        ClickAt(&about, CentreOf(about.lbNotice));
    });
    EXPECT_TRUE(Opened.empty());
}

}  // namespace
