// Scroll boxes, child forms with their frame, modal forms run by the hook.
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "UiFixture.h"

#include "platform/ui/StdCtrls.h"

namespace {

// A child window that snaps its left and top edges to a grid of 5 and keeps
// the opposite edges when sized there; it records its frame messages.
class TSnappingWindow : public TForm {
    VN_CLASS(TSnappingWindow, TForm)

public:
    using TForm::TForm;
    std::vector<std::pair<unsigned, intptr_t>> FrameMessages;
    int Changed = 0;

    void WndProc(TMessage& Message) override {
        // Only non-client mouse messages in this range are recorded, before the inherited
        // handling, so their order matches arrival.
        if (Message.Msg >= WM_NCLBUTTONDOWN && Message.Msg <= WM_NCRBUTTONUP)
            FrameMessages.emplace_back(Message.Msg, Message.WParam);
        inherited::WndProc(Message);
    }

protected:
    void WindowPosChanging(int& ALeft, int& ATop, int& AWidth, int& AHeight) override {
        // With C++ remainder rules a negative coordinate gives a negative dx, which moves the edge
        // toward zero.
        const int dx = ALeft % 5;
        const int dy = ATop % 5;
        ALeft -= dx;
        ATop -= dy;
        // A size that changes gets dx added, so the opposite edge stays put; a size left unchanged
        // is not altered.
        if (AWidth != Width()) AWidth += dx;
        if (AHeight != Height()) AHeight += dy;
    }
    void WindowPosChanged() override { ++Changed; }
};

using Forms = UiFixture;

TEST_F(Forms, EveryPositionChangeGoesThroughTheHook) {
    TSnappingWindow* window = TSnappingWindow::Create(Form);
    window->SetBorderStyle(bsSizeToolWin);
    window->SetParent(Form);
    window->SetBounds(10, 10, 100, 80);
    window->Show();
    window->Changed = 0;
    // 13 snaps to 10, the current left, so nothing changes and WindowPosChanged is not called.
    window->SetLeft(13);
    EXPECT_EQ(window->Left(), 10);
    EXPECT_EQ(window->Changed, 0);
    // (23,17) snaps to (20,15) with dx 3 and dy 2; both sizes are unchanged, so they stay 100 by
    // 80.
    window->SetBounds(23, 17, 100, 80);
    EXPECT_EQ(window->BoundsRect(), Bounds(20, 15, 100, 80));
    EXPECT_EQ(window->Changed, 1);
    // Sizing by the left edge keeps the right edge where it was.
    window->SetBounds(17, 15, 103, 80);
    // dx 2 takes the left to 15 and the width from 103 to 105, so the right edge is 120; the
    // height is unchanged, giving a bottom of 15+80=95.
    EXPECT_EQ(window->BoundsRect(), Rect(15, 15, 120, 95));
}

TEST_F(Forms, FramePressesCarryTheirHitCodes) {
    TSnappingWindow* window = TSnappingWindow::Create(Form);
    window->SetBorderStyle(bsSizeToolWin);
    window->SetParent(Form);
    window->SetBounds(10, 10, 120, 100);
    window->Show();
    const int f = GetSystemMetrics(SM_CXFRAME);
    struct Case {
        QPoint at;
        int hit;
    };
    // Each point is in frame coordinates of the 120 by 100 window; the caption and close box are
    // placed relative to the frame width f.
    const Case cases[] = {
            {{50, f + 3}, HTCAPTION}, {{1, 50}, HTLEFT},   {{118, 50}, HTRIGHT},       {{50, 98}, HTBOTTOM},
            {{50, 1}, HTTOP},         {{1, 1}, HTTOPLEFT}, {{119, 99}, HTBOTTOMRIGHT}, {{120 - f - 6, f + 6}, HTCLOSE},
    };
    QWidget* frame = window->Handle();
    for (const Case& test : cases) {
        window->FrameMessages.clear();
        // The right button is used, and each press and release must give a down and an up message
        // carrying the same hit code in WParam.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(test.at), QPointF(test.at), Qt::RightButton,
                          Qt::RightButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(test.at), QPointF(test.at), Qt::RightButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(frame, &release);
        const std::vector<std::pair<unsigned, intptr_t>> expected{{WM_NCRBUTTONDOWN, test.hit},
                                                                  {WM_NCRBUTTONUP, test.hit}};
        EXPECT_EQ(window->FrameMessages, expected) << test.at.x() << "," << test.at.y();
    }
    // A left double click on the caption arrives as its own message.
    window->FrameMessages.clear();
    QMouseEvent dbl(QEvent::MouseButtonDblClick, QPointF(50, f + 3), QPointF(50, f + 3), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(frame, &dbl);
    ASSERT_FALSE(window->FrameMessages.empty());
    EXPECT_EQ(window->FrameMessages.front(), (std::pair<unsigned, intptr_t>{WM_NCLBUTTONDBLCLK, HTCAPTION}));
}

TEST_F(Forms, ScrollingMovesTheChildrenAndKeepsScreenPositionsConsistent) {
    TScrollBox* box = TScrollBox::Create(Form);
    box->SetBorderStyle(bsNone);
    box->SetBounds(0, 0, 200, 150);
    box->SetParent(Form);
    TCustomControl* far = TCustomControl::Create(Form);
    far->SetBounds(300, 400, 50, 50);
    far->SetParent(box);
    TGraphicControl* line = TGraphicControl::Create(Form);
    line->SetBounds(10, 10, 20, 20);
    line->SetParent(box);
    // A custom-aligned control does not extend the scroll range.
    TGraphicControl* custom = TGraphicControl::Create(Form);
    custom->SetBounds(900, 900, 20, 20);
    custom->SetAlign(alCustom);
    custom->SetParent(box);

    ASSERT_TRUE(box->HorzScrollBar().IsScrollBarVisible());
    ASSERT_TRUE(box->VertScrollBar().IsScrollBarVisible());
    // The range is the far child's extent, 300+50 and 400+50; the custom-aligned control at 900
    // does not count.
    EXPECT_EQ(box->HorzScrollBar().Range(), 350);
    EXPECT_EQ(box->VertScrollBar().Range(), 450);
    // The vertical scroll bar takes its width out of the client area.
    EXPECT_EQ(box->ClientWidth(), 200 - GetSystemMetrics(SM_CXVSCROLL));

    const TPoint farScreen = far->ClientOrigin();
    box->VertScrollBar().SetPosition(100);
    box->HorzScrollBar().SetPosition(30);
    // Scrolling moves the children: far's top is 400-100 and its left is 300-30, and line's top
    // becomes 10-100=-90.
    EXPECT_EQ(far->Top(), 300);
    EXPECT_EQ(far->Left(), 270);
    EXPECT_EQ(line->Top(), -90);
    EXPECT_EQ(far->Top() + box->VertScrollBar().Position(), 400);
    EXPECT_EQ(far->ClientOrigin(), (TPoint{farScreen.X - 30, farScreen.Y - 100}));
    EXPECT_EQ(far->Handle()->geometry().topLeft(), QPoint(270, 300));

    // Positions are clamped to the range.
    box->VertScrollBar().SetPosition(100000);
    // The largest position is the range minus the visible client height.
    EXPECT_EQ(box->VertScrollBar().Position(), 450 - box->ClientHeight());

    // Moving a child extends the range; moving it back shrinks it.
    far->SetLeft(far->Left() + 200);
    // far's scrolled left of 270 plus 200 is 470, plus the scroll position of 30 gives 500, and
    // its width of 50 makes 550.
    EXPECT_EQ(box->HorzScrollBar().Range(), 550);
    far->SetBounds(0, 0, 50, 50);
    // No child reaches past the client width now, so the horizontal bar goes away.
    EXPECT_FALSE(box->HorzScrollBar().IsScrollBarVisible());
}

TEST_F(Forms, AChildFormHasACaptionAndFrameOutsideItsClientArea) {
    TForm* window = TForm::Create(Form);
    window->SetBorderStyle(bsSizeToolWin);
    window->SetParent(Form);
    window->SetBounds(10, 20, 120, 100);
    window->Show();
    const int frame = GetSystemMetrics(SM_CXFRAME);
    const int caption = GetSystemMetrics(SM_CYSMCAPTION);
    EXPECT_EQ(window->ClientWidth(), 120 - 2 * frame);
    // The frame is taken off both sides and the small caption off the top.
    EXPECT_EQ(window->ClientHeight(), 100 - 2 * frame - caption);
    const TPoint origin = window->ClientOrigin();
    const TPoint parentOrigin = Form->ClientOrigin();
    // The client origin is the window's position inside the parent's client area plus the frame
    // and caption.
    EXPECT_EQ(origin, (TPoint{parentOrigin.X + 10 + frame, parentOrigin.Y + 20 + frame + caption}));
    window->SetClientHeight(50);
    EXPECT_EQ(window->Height(), 50 + 2 * frame + caption);

    // The close box frees a window whose close action says so, later.
    window->OnClose = [](TObject*, TCloseAction& action) { action = caFree; };
    window->Close();
    EXPECT_EQ(Form->ControlCount(), 1);
    Application->ProcessMessages();
    EXPECT_EQ(Form->ControlCount(), 0);
}

TEST_F(Forms, DraggingTheCaptionMovesAndTheFrameSizes) {
    TForm* window = TForm::Create(Form);
    window->SetBorderStyle(bsSizeToolWin);
    window->SetParent(Form);
    window->SetBounds(10, 20, 120, 100);
    window->Show();
    QWidget* frame = window->Handle();
    auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent e(type, QPointF(at), QPointF(at), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
        QApplication::sendEvent(frame, &e);
    };
    // A press in the caption then a move by (10,5) moves the window from (10,20) to (20,25)
    // without resizing it.
    send(QEvent::MouseButtonPress, {50, 10}, Qt::LeftButton);
    send(QEvent::MouseMove, {60, 15}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {60, 15}, Qt::NoButton);
    EXPECT_EQ(window->BoundsRect(), Bounds(20, 25, 120, 100));

    // A press at x 119 is on the right frame edge; moving it 20 to the right widens the window
    // from 120 to 140.
    send(QEvent::MouseButtonPress, {119, 50}, Qt::LeftButton);
    send(QEvent::MouseMove, {139, 50}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {139, 50}, Qt::NoButton);
    EXPECT_EQ(window->BoundsRect(), Bounds(20, 25, 140, 100));
}

TEST_F(Forms, ModalFormReturnsTheResultTheHookSets) {
    TForm* dialog = TForm::Create(Form);
    dialog->SetBounds(0, 0, 200, 100);
    TButton* ok = TButton::Create(dialog);
    ok->SetParent(dialog);
    ok->SetModalResult(mrOk);
    int passes = 0;
    // The hook runs once per pass of the modal loop; clicking the button with mrOk on the second
    // pass sets the result that ends the loop.
    Application->SetModalHook([&](TCustomForm& form) {
        EXPECT_EQ(&form, dialog);
        EXPECT_TRUE(form.Visible());
        if (++passes == 2) ok->Click();
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(passes, 2);
    EXPECT_FALSE(dialog->Visible());

    // Close on a modal form means Cancel.
    Application->SetModalHook([&](TCustomForm& form) { form.Close(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    dialog->Free();
}

TEST_F(Forms, AnExceptionWhileClosingIsReportedAndKeepsTheFormOpen) {
    TForm* dialog = TForm::Create(Form);
    bool valid = false;
    dialog->OnCloseQuery = [&](TObject*, bool& canClose) {
        if (!valid) throw Exception("Bad logical expression\r\n");
        canClose = true;
    };
    int passes = 0;
    std::vector<TModalResult> seen;
    // The exception from OnCloseQuery is reported rather than thrown out of ShowModal; it lands in
    // the fixture's Errors.
    Application->SetModalHook([&](TCustomForm& form) {
        seen.push_back(form.ModalResult());
        ++passes;
        if (passes == 2) valid = true;
        form.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(Errors, (std::vector<std::string>{"Bad logical expression\r\n"}));
    // After the failed close the result was reset and the loop went on.
    EXPECT_EQ(seen, (std::vector<TModalResult>{mrNone, mrNone}));
    dialog->Free();
}

TEST_F(Forms, AModalFormThatIsNeverClosedStopsTheLoop) {
    TForm* dialog = TForm::Create(Form);
    // The hook never sets a result, so ShowModal throws instead of looping forever, and hides the
    // form.
    Application->SetModalHook([](TCustomForm&) {});
    EXPECT_THROW(dialog->ShowModal(), EInvalidOperation);
    EXPECT_FALSE(dialog->Visible());
    dialog->Free();
}

TEST_F(Forms, DialogKeysPressTheDefaultAndCancelButtons) {
    TEdit* edit = TEdit::Create(Form);
    edit->SetParent(Form);
    TButton* ok = TButton::Create(Form);
    ok->SetParent(Form);
    ok->SetDefault(true);
    TButton* cancel = TButton::Create(Form);
    cancel->SetParent(Form);
    cancel->SetCancel(true);
    std::vector<std::string> pressed;
    ok->OnClick = [&](TObject*) { pressed.push_back("ok"); };
    cancel->OnClick = [&](TObject*) { pressed.push_back("cancel"); };
    edit->SetFocus();
    // Return presses the default button and Escape the cancel button even though the edit has the
    // focus.
    Key(edit, Qt::Key_Return);
    Key(edit, Qt::Key_Escape);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok", "cancel"}));

    // With KeyPreview the form sees keys first and may consume them.
    Form->SetKeyPreview(true);
    Form->OnKeyDown = [](TObject*, uint16_t& key, TShiftState) {
        // Setting the key to zero consumes it, so the default button is not pressed and the list
        // keeps its two entries.
        if (key == VK_RETURN) key = 0;
    };
    Key(edit, Qt::Key_Return);
    EXPECT_EQ(pressed.size(), 2u);
    Form->SetKeyPreview(false);
}

TEST_F(Forms, MainFormCentrePlacesATopLevelForm) {
    Application->SetMainForm(Form);
    TForm* dialog = TForm::Create(Form);
    dialog->SetBounds(0, 0, 200, 100);
    dialog->SetPosition(poMainFormCenter);
    dialog->Show();
    EXPECT_EQ(dialog->BoundsRect(), Bounds(100 + 100, 100 + 100, 200, 100));
    // The main form is cleared again so later tests do not see it.
    Application->SetMainForm(nullptr);
}

}  // namespace
