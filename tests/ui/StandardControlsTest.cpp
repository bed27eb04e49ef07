// Page control, check-list box, speed buttons and the simple controls.
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>

#include "UiFixture.h"

#include "platform/ui/Buttons.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Grab.h"
#include "platform/ui/StdCtrls.h"

namespace {

// Counts DoShow calls, so the page-control test can check that making a sheet active by code shows
// it once.
class TSheet : public TTabSheet {
    VN_CLASS(TSheet, TTabSheet)

public:
    using TTabSheet::TTabSheet;
    int Shown = 0;

protected:
    void DoShow() override {
        ++Shown;
        inherited::DoShow();
    }
};

class TListProbe : public TCheckListBox {
    VN_CLASS(TListProbe, TCheckListBox)

public:
    using TCheckListBox::TCheckListBox;
    std::vector<int> Checks;
    int Scrolls = 0;
    // Scrolls is counted after the inherited handler has run on the message.
    void WndProc(TMessage& Message) override {
        inherited::WndProc(Message);
        if (Message.Msg == WM_VSCROLL) ++Scrolls;
    }

protected:
    // Records the item index current when a box is toggled; in the test, a click on row 1's box
    // records 1.
    void ClickCheck() override { Checks.push_back(ItemIndex()); }
};

using StandardControls = UiFixture;

// OnChange must stay silent when code changes the page and fire only when the user clicks a tab.
TEST_F(StandardControls, PageChangeRunsOnlyForTheUsersChoice) {
    TPageControl* pages = TPageControl::Create(Form);
    pages->SetBounds(0, 0, 300, 200);
    pages->SetParent(Form);
    TSheet* first = TSheet::Create(Form);
    first->SetCaption("Main");
    first->SetPageControl(pages);
    TSheet* second = TSheet::Create(Form);
    second->SetCaption("Sub");
    second->SetPageControl(pages);
    int changes = 0;
    pages->OnChange = [&](TObject*) { ++changes; };

    // The first sheet attached becomes active, is the only visible one, and fills the display
    // rectangle.
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_TRUE(first->Visible());
    EXPECT_FALSE(second->Visible());
    EXPECT_EQ(first->BoundsRect(), pages->DisplayRect());

    // Activating from code shows the sheet once but leaves the change count at zero.
    pages->SetActivePage(second);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(second->Shown, 1);

    // A point 3 pixels inside tab 0 counts as the user's choice, so page 0 returns and OnChange
    // runs once.
    const TRect tab = pages->TabRect(0);
    Click(pages, {tab.Left + 3, tab.Top + 3});
    EXPECT_EQ(pages->ActivePage(), first);
    EXPECT_EQ(changes, 1);

    // Detaching a sheet takes its tab away; the page is still alive.
    second->SetPageControl(nullptr);
    EXPECT_EQ(pages->PageCount(), 1);
    EXPECT_TRUE(pages->TabRect(1).IsEmpty());
    second->SetPageControl(pages);
    // A reattached sheet goes back to the end, index 1 of two pages.
    EXPECT_EQ(second->PageIndex(), 1);
}

// With no border, row r spans y = r*h to (r+1)*h; the box is four rows tall and holds six items,
// "*" plus five names.
TEST_F(StandardControls, CheckListRowsHaveExactRectanglesAndScroll) {
    TListProbe* list = TListProbe::Create(Form);
    list->SetBorderStyle(bsNone);
    list->SetParent(Form);
    const int h = list->ItemHeight();
    list->SetBounds(0, 0, 120, 4 * h);
    list->Items()->Add("*");
    for (const char* name : {"Id", "Name", "City", "Country", "Phone"}) list->Items()->Add(name);

    // The lookup ignores case: "NAME" finds "Name" at index 2, after "*" and "Id".
    EXPECT_EQ(list->Items()->IndexOf("NAME"), 2);
    EXPECT_EQ(list->ItemRect(2), Rect(0, 2 * h, list->ClientWidth(), 3 * h));
    // A point far below the rows gives -1 when the match must be exact, and the last index, 5,
    // when it need not be.
    EXPECT_EQ(list->ItemAtPos({5, 2 * h + 1}, true), 2);
    EXPECT_EQ(list->ItemAtPos({5, 100 * h}, true), -1);
    EXPECT_EQ(list->ItemAtPos({5, 100 * h}, false), 5);

    // One line down makes row 1 the top, so row 0's rectangle starts at -h.
    list->Perform(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(list->TopIndex(), 1);
    EXPECT_EQ(list->ItemRect(0).Top, -h);
    EXPECT_EQ(list->Scrolls, 1);
    // Too large a top index is limited to the last full page: 6 items minus ClientHeight/h, here 6
    // - 4 = 2.
    list->SetTopIndex(100);
    EXPECT_EQ(list->TopIndex(), 6 - list->ClientHeight() / h);
    list->SetTopIndex(0);

    // A click on the box toggles it; a click on the text only selects.
    Click(list, {4, h + h / 2});
    // The point (4, 1.5h) lies on row 1's box, so row 1 is checked and ClickCheck saw index 1.
    EXPECT_TRUE(list->Checked(1));
    EXPECT_EQ(list->Checks, (std::vector<int>{1}));
    // x = 60 lands on row 2's text: the selection moves to 2 and no check changes.
    Click(list, {60, 2 * h + h / 2});
    EXPECT_FALSE(list->Checked(2));
    EXPECT_EQ(list->ItemIndex(), 2);

    // Check marks move with their strings.
    list->Items()->Insert(0, "first");
    // After an insert at 0, the checked row 1 becomes row 2 and the selected row 2 becomes row 3.
    EXPECT_TRUE(list->Checked(2));
    EXPECT_EQ(list->ItemIndex(), 3);
}

TEST_F(StandardControls, SpeedButtonsOfAGroupAreExclusive) {
    std::vector<TSpeedButton*> buttons;
    for (int i = 0; i < 3; ++i) {
        TSpeedButton* b = TSpeedButton::Create(Form);
        // Buttons span x 0-30, 30-60 and 60-90, so the click at x = 65 hits buttons[2].
        b->SetBounds(i * 30, 0, 30, 24);
        b->SetGroupIndex(1);
        b->SetParent(Form);
        buttons.push_back(b);
    }
    buttons[0]->SetDown(true);
    int clicks = 0;
    buttons[2]->OnClick = [&](TObject*) { ++clicks; };
    Click(Form, {65, 10});
    EXPECT_TRUE(buttons[2]->Down());
    EXPECT_FALSE(buttons[0]->Down());
    EXPECT_EQ(clicks, 1);
    // Without AllowAllUp a down button stays down when clicked again.
    Click(Form, {65, 10});
    EXPECT_TRUE(buttons[2]->Down());
}

TEST_F(StandardControls, CheckBoxClickRunsForCodeAndUser) {
    TCheckBox* box = TCheckBox::Create(Form);
    box->SetParent(Form);
    int clicks = 0;
    box->OnClick = [&](TObject*) { ++clicks; };
    // The second SetChecked(true) changes nothing and raises no click; only a real change counts.
    box->SetChecked(true);
    box->SetChecked(true);
    EXPECT_EQ(clicks, 1);
    // Clicking the native Qt button toggles the box and runs OnClick as a user click does.
    static_cast<QAbstractButton*>(box->Handle())->click();
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(clicks, 2);
}

TEST_F(StandardControls, EditAndComboKeepTheirTextInStep) {
    TEdit* edit = TEdit::Create(Form);
    edit->SetParent(Form);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    // Text set from code and text set on the native line edit both reach Text() and each raise
    // OnChange.
    edit->SetText("abc");
    EXPECT_EQ(changes, 1);
    static_cast<QLineEdit*>(edit->Handle())->setText("typed");
    EXPECT_EQ(edit->Text(), "typed");
    EXPECT_EQ(changes, 2);

    TComboBox* combo = TComboBox::Create(Form);
    combo->SetParent(Form);
    combo->Items()->Add("=");
    combo->Items()->Add("<>");
    // Selecting an item copies its text; setting text not in the list leaves the index at -1 and
    // still reaches the native combo.
    combo->SetItemIndex(1);
    EXPECT_EQ(combo->Text(), "<>");
    combo->SetText(">=");
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(static_cast<QComboBox*>(combo->Handle())->currentText().toStdString(), ">=");
}

TEST_F(StandardControls, ListViewKeepsItsItemsAndFocus) {
    TListView* view = TListView::Create(Form);
    view->SetParent(Form);
    view->SetViewStyle(vsList);
    for (const char* name : {"Orders", "Customers"}) view->Items().Add()->SetCaption(name);
    EXPECT_EQ(view->ItemFocused(), nullptr);
    view->SetItemFocused(view->Items().Item(1));
    EXPECT_EQ(view->ItemFocused()->Caption(), "Customers");
    // In the list style the native widget is a QListWidget with one row per item.
    auto* list = static_cast<QListWidget*>(view->Handle());
    EXPECT_EQ(list->count(), 2);

    // A double click on an entry focuses it and runs OnDblClick.
    int doubleClicks = 0;
    view->OnDblClick = [&](TObject*) { ++doubleClicks; };
    // Mouse input reaches a list through its viewport.
    const QPointF at = list->visualItemRect(list->item(0)).center();
    for (QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                              QEvent::MouseButtonRelease}) {
        // Releases carry no held buttons; press and double-click carry the left button.
        const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &event);
    }
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(view->ItemFocused(), view->Items().Item(0));
    // Clearing the items also clears the focused item.
    view->Items().Clear();
    EXPECT_EQ(view->ItemFocused(), nullptr);
}

TEST_F(StandardControls, PicturesShowBevelsAndColours) {
    TPanel* panel = TPanel::Create(Form);
    panel->SetBounds(0, 0, 60, 40);
    panel->SetColor(clNavy);
    panel->SetParent(Form);
    const QImage picture = GrabControl(panel);
    ASSERT_EQ(picture.size(), QSize(60, 40));
    // System colours are turned into RGB with ColorToRGB before comparing: highlight at the
    // top-left corner, shadow at the bottom-right.
    EXPECT_EQ(FromQColor(QColor(picture.pixel(0, 0))), ColorToRGB(clBtnHighlight));
    EXPECT_EQ(FromQColor(QColor(picture.pixel(59, 39))), ColorToRGB(clBtnShadow));
    EXPECT_EQ(FromQColor(QColor(picture.pixel(30, 20))), clNavy);

    TLabel* label = TLabel::Create(Form);
    label->SetParent(panel);
    label->SetCaption("Alias");
    // With a caption the label grows wider than 10 pixels, and its grab matches its own size.
    EXPECT_GT(label->Width(), 10);
    const QImage text = GrabControl(label);
    EXPECT_EQ(text.size(), QSize(label->Width(), label->Height()));
}

}  // namespace
