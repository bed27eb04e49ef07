// Mouse input: the shift state, clicks and double clicks, windowless
// controls hit-tested top-down, context menus.
#include <QApplication>
#include <QHelpEvent>
#include <QToolTip>

#include "UiFixture.h"

#include "platform/ui/Menus.h"

namespace {

// A windowless control that records its input and hits only near its
// horizontal middle line (like a thin line).
class TLine : public TGraphicControl {
    VN_CLASS(TLine, TGraphicControl)

public:
    using TGraphicControl::TGraphicControl;
    std::vector<std::string> Log;
    TPopupMenu* Menu = nullptr;

    // X is ignored; a hit needs Y within 6 pixels of half the height, so a 20-high line answers
    // for Y 4 to 16.
    bool HitTest(int, int Y) override { return std::abs(Y - Height() / 2) <= 6; }

protected:
    // Entries read "down <button number> [L] [R] [D] x,y"; the tests expect 0 for the left button
    // and 1 for the right.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        Log.push_back("down " + std::to_string(Button) + (Shift.Contains(ssLeft) ? " L" : "") +
                      (Shift.Contains(ssRight) ? " R" : "") + (Shift.Contains(ssDouble) ? " D" : "") + " " +
                      std::to_string(X) + "," + std::to_string(Y));
        inherited::MouseDown(Button, Shift, X, Y);
    }
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override {
        // Only the left flag is logged on release; the tests show the released button is no longer
        // in the shift state there.
        Log.push_back("up " + std::to_string(Button) + (Shift.Contains(ssLeft) ? " L" : ""));
        inherited::MouseUp(Button, Shift, X, Y);
    }
    void Click() override { Log.push_back("click"); }
    void DblClick() override { Log.push_back("dblclick"); }
    // Returning Menu is what makes a right click pop it up in
    // RightClickShowsTheControlsMenuAndItsItemMayFreeTheControl.
    TPopupMenu* GetPopupMenu() override { return Menu; }
};

class TArea : public TCustomControl {
    VN_CLASS(TArea, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    std::vector<std::string> Log;

protected:
    // Logs only and does not call the inherited handler, so it shows up only when no child control
    // took the press.
    void MouseDown(TMouseButton, TShiftState, int X, int Y) override {
        Log.push_back("area down " + std::to_string(X) + "," + std::to_string(Y));
    }
};

using MouseInput = UiFixture;

TEST_F(MouseInput, ShiftStateCarriesTheButtonsAndClicksFollowARelease) {
    TArea* area = Place<TArea>(Form, 0, 0, 200, 200);
    TLine* line = Place<TLine>(area, 20, 40, 100, 20);

    // The line sits at (20,40), so the press arrives at (10,10); 10 is the middle of its height of
    // 20, so it hits.
    Click(area, {30, 50});
    EXPECT_EQ(line->Log, (std::vector<std::string>{"down 0 L 10,10", "up 0", "click"}));

    line->Log.clear();
    // A right press logs "down 1 R" and its release is not followed by a click.
    Press(area, {30, 50}, Qt::RightButton);
    Release(area, {30, 50}, Qt::RightButton);
    EXPECT_EQ(line->Log, (std::vector<std::string>{"down 1 R 10,10", "up 1"}));
}

TEST_F(MouseInput, ClicksBesideAThinControlFallThroughToWhatLiesBelow) {
    TArea* area = Place<TArea>(Form, 0, 0, 200, 200);
    TLine* below = Place<TLine>(area, 10, 10, 100, 100);
    TLine* thin = Place<TLine>(area, 10, 40, 100, 40);

    struct Case {
        TPoint at;
        const char* who;
    };
    // thin hits 6 pixels around its middle (y 54..66); below around y 54..66
    // too, since both share the middle line at y = 60.
    const Case cases[] = {
            {{50, 60}, "thin"},
            {{50, 66}, "thin"},
            {{50, 67}, "area"},
            {{50, 45}, "area"},
    };
    for (const Case& test : cases) {
        thin->Log.clear();
        below->Log.clear();
        area->Log.clear();
        Press(area, test.at);
        Release(area, test.at);
        // Whichever log filled first names the receiver; thin is checked first because it lies on
        // top of below.
        const std::string who = !thin->Log.empty() ? "thin" : !below->Log.empty() ? "below" : "area";
        EXPECT_EQ(who, test.who) << test.at.X << "," << test.at.Y;
    }

    // Sent to the back, the thin control lets the one below take the hit.
    thin->SendToBack();
    thin->Log.clear();
    // At y 60 both lines hit; with thin sent to the back, below is now on top and takes the press.
    Click(area, {50, 60});
    EXPECT_TRUE(thin->Log.empty());
    EXPECT_FALSE(below->Log.empty());
}

TEST_F(MouseInput, HintsComeFromTheWindowlessControlUnderTheMouse) {
    TArea* area = TArea::Create(Form);
    area->SetBounds(0, 0, 200, 200);
    area->SetHint("work area");
    area->SetShowHint(true);
    area->SetParent(Form);
    TLine* glyph = TLine::Create(Form);
    glyph->SetBounds(10, 10, 16, 16);
    glyph->SetHint("union all");
    glyph->SetShowHint(true);
    glyph->SetParent(area);
    // Client (18,18) is (8,8) inside the 16-square glyph, exactly its middle line, so the glyph
    // hits.
    const TPoint screen = area->ClientToScreen({18, 18});
    QHelpEvent help(QEvent::ToolTip, QPoint(18, 18), QPoint(screen.X, screen.Y));
    // The help event goes to the area's client widget; the area finds the windowless control under
    // the point.
    QApplication::sendEvent(area->ClientHandle(), &help);
    EXPECT_EQ(QToolTip::text().toStdString(), "union all");
    QHelpEvent elsewhere(QEvent::ToolTip, QPoint(150, 150), QPoint(screen.X + 130, screen.Y + 130));
    QApplication::sendEvent(area->ClientHandle(), &elsewhere);
    // (150,150) is outside the glyph, so the area's own hint is shown.
    EXPECT_EQ(QToolTip::text().toStdString(), "work area");
}

TEST_F(MouseInput, DoubleClicksBecomePlainClicksWithoutTheStyle) {
    TArea* area = Place<TArea>(Form, 0, 0, 200, 200);
    TLine* line = Place<TLine>(area, 0, 0, 100, 20);

    DoubleClick(area, {5, 10});
    // The second press carries the D flag and a dblclick is logged ahead of that press.
    EXPECT_EQ(line->Log,
              (std::vector<std::string>{"down 0 L 5,10", "up 0", "click", "dblclick", "down 0 L D 5,10", "up 0"}));
    TControlStyle style = line->ControlStyle();
    line->SetControlStyle(style.Exclude(csDoubleClicks));
    line->Log.clear();
    // Without csDoubleClicks the second press has no D flag and ends in an ordinary click.
    DoubleClick(area, {5, 10});
    EXPECT_EQ(line->Log,
              (std::vector<std::string>{"down 0 L 5,10", "up 0", "click", "down 0 L 5,10", "up 0", "click"}));
}

TEST_F(MouseInput, RightClickShowsTheControlsMenuAndItsItemMayFreeTheControl) {
    std::vector<std::string> shown;
    TPoint shownAt;
    // The hook copies the item list at the moment the menu is shown, together with the screen
    // point passed in.
    SetPopupHook([&](TPopupMenu&, TPoint at) {
        shown = ShownPopupItems();
        shownAt = at;
    });
    TArea* area = Place<TArea>(Form, 0, 0, 200, 200);
    // Unowned, so the only free is the one from the Remove handler.
    TLine* line = TLine::Create(nullptr);
    line->SetBounds(0, 0, 100, 20);
    line->SetParent(area);
    TPopupMenu* menu = TPopupMenu::Create(Form);
    TMenuItem* remove = TMenuItem::Create(menu);
    remove->SetCaption("&Remove");
    // The lambda holds the control pointer by value; it frees the control from the message loop,
    // while its parent still exists.
    remove->OnClick = [line](TObject*) { line->Free(); };
    menu->Items()->Add(remove);
    TMenuItem* edit = TMenuItem::Create(menu);
    edit->SetCaption("Edit...");
    edit->SetDefault(true);
    menu->Items()->Add(edit);
    line->Menu = menu;

    Press(area, {10, 10}, Qt::RightButton);
    Release(area, {10, 10}, Qt::RightButton);
    SetPopupHook(nullptr);
    EXPECT_EQ(shown, (std::vector<std::string>{"&Remove", "Edit..."}));
    // The menu is placed at the screen position of the right press.
    EXPECT_EQ(shownAt, area->ClientToScreen({10, 10}));
    ASSERT_EQ(ShownPopupMenu(), menu);

    // "Remove" matches the item captioned "&Remove".
    ClickShownPopupItem("Remove");
    // The handler runs from the event loop, after the menu closed.
    EXPECT_EQ(ShownPopupMenu(), nullptr);
    // The control is still there until the queued click is processed.
    EXPECT_EQ(area->ControlCount(), 1);
    Application->ProcessMessages();
    EXPECT_EQ(area->ControlCount(), 0);
}

}  // namespace
