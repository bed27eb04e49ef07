// The work area of a union member: where new windows go, the navigation bar
// floating over its corner, its background, its menu, the designer's focus
// and drags from outside.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <string>

#include "DesignerFixture.h"
#include "designer/BackgroundBitmaps.h"
#include "designer/QueryPages.h"
#include "designer/UnionNavBar.h"
#include "designer/WorkArea.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/CheckLst.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Grab.h"
#include "platform/ui/Menus.h"
#include "platform/ui/SystemMetrics.h"

namespace {

// A window as the work area sees a datasource window: only its place counts.
class TPlacedWindow : public TCustomControl, public TvnDatasourceWindowControl {
    VN_CLASS(TPlacedWindow, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    TCheckListBox* GetFieldsList() override { return FieldsList; }
    void TuneSize() override {}
    TRect CalcFieldRect(const std::string&, bool) override { return {}; }
    TCheckListBox* FieldsList = nullptr;
};

class WorkAreaTest : public DesignerTest {
protected:
    TvnQueryBuilderWorkArea* Area() const { return ShownWorkArea(); }
    TPlacedWindow* Window(int Left, int Top, int Width = 120, int Height = 100) {
        auto* window = TPlacedWindow::Create(Form);
        window->SetBounds(Left, Top, Width, Height);
        window->SetParent(Area());
        return window;
    }
    TPoint NewWindowPos() {
        TPlacedWindow* window = Window(0, 0);
        const TPoint pos = Area()->FindPos(window);
        window->Free();
        return pos;
    }
};

TEST_F(WorkAreaTest, NewWindowsFillTheColumnsFromTheLeft) {
    EXPECT_EQ(NewWindowPos(), (TPoint{10, 10}));
    Window(10, 10);
    EXPECT_EQ(NewWindowPos(), (TPoint{140, 10}));
    Window(140, 10);
    EXPECT_EQ(NewWindowPos(), (TPoint{270, 10}));
    // A window moved off its slot no longer blocks it.
    Window(11, 200);
    EXPECT_EQ(NewWindowPos(), (TPoint{270, 10}));
}

TEST_F(WorkAreaTest, InANarrowWorkAreaWindowsStackInTheFirstColumn) {
    Form->SetWidth(260);
    Application->ProcessMessages();
    ASSERT_LT(Area()->ClientWidth(), 260);
    Window(10, 10, 120, 101);
    // 10 + 101 + 20, rounded down to the grid when snapping is on; a grid of
    // zero or less does not snap, and a grid larger than the step cannot
    // send the search back to the occupied slot.
    struct Case {
        bool Snap;
        int Grid;
        TPoint Expected;
    };
    for (const Case& c : {Case{true, 2, {10, 130}}, Case{true, 7, {10, 126}}, Case{false, 7, {10, 131}},
                          Case{true, 0, {10, 131}}, Case{true, -5, {10, 131}}, Case{true, 1000, {10, 11}}}) {
        Builder->SetSnapToGrid(c.Snap);
        Builder->SetGridSize(c.Grid);
        EXPECT_EQ(NewWindowPos(), c.Expected) << c.Snap << " " << c.Grid;
    }
}

TEST_F(WorkAreaTest, TheNavigationBarFloatsOverTheConfiguredCorner) {
    auto* page = dynamic_cast<TvnQueryTabSheet*>(Builder->Query->GetQueryPage());
    ASSERT_NE(page, nullptr);
    TvnUnionNavBar* bar = page->NavBar;
    const TPoint origin = page->ScreenToClient(Area()->ClientOrigin());
    ASSERT_FALSE(Area()->VertScrollBar().IsScrollBarVisible());
    // With the scroll bars hidden the bar keeps clear of where they would show.
    const int right = origin.X + Area()->ClientWidth() - GetSystemMetrics(SM_CXVSCROLL);
    const int bottom = origin.Y + Area()->ClientHeight() - GetSystemMetrics(SM_CYHSCROLL);
    struct Case {
        TvnUnionNavBarPosition Position;
        int Left;
        int Top;
    };
    for (const Case& c :
         {Case{unbTopLeft, origin.X, origin.Y}, Case{unbBottomLeft, origin.X, bottom - 24},
          Case{unbBottomRight, right - bar->Width(), bottom - 24}, Case{unbTopRight, right - bar->Width(), origin.Y}}) {
        Builder->SetUnionNavBarPos(c.Position);
        EXPECT_EQ(bar->Left(), c.Left) << c.Position;
        EXPECT_EQ(bar->Top(), c.Top) << c.Position;
        EXPECT_EQ(bar->Height(), 24);
    }
}

TEST_F(WorkAreaTest, TheBackgroundFollowsTheDarknessAndMovesWithTheContent) {
    for (TvnBkImageDarkness darkness : {bgidLight, bgidDark, bgidWhite}) {
        Builder->SetBkImageDarkness(darkness);
        const QImage picture = GrabControl(Area());
        const TBitmap& bitmap = BackgroundBitmap(darkness);
        ASSERT_LT(bitmap.Width() + 5, picture.width());
        // Beyond the picture the ground colour shows.
        EXPECT_EQ(FromQColor(picture.pixelColor(bitmap.Width() + 5, 5)), BackgroundGroundColor(darkness)) << darkness;
        // Inside it, the picture's own pixels, drawn at the content origin.
        EXPECT_EQ(picture.pixel(3, 3), bitmap.Image().pixel(3, 3)) << darkness;
    }
}

TEST_F(WorkAreaTest, ARightClickOnEmptySpaceShowsTheMembersMenu) {
    Click(Area(), {400, 50}, Qt::RightButton);
    const std::vector<std::string> items = ShownPopupItems();
    for (const char* caption : {"Add Table", "Add Subquery", "Union", "Edit..."})
        EXPECT_NE(std::find(items.begin(), items.end(), caption), items.end()) << caption;
}

TEST_F(WorkAreaTest, DeleteRemovesTheFocusedLineButNotAWindow) {
    TPlacedWindow* window = Window(10, 10);
    Area()->SetFocusedControl(window);
    Key(Area(), Qt::Key_Delete);
    EXPECT_TRUE(Area()->ContainsControl(window));

    auto* line = TGraphicControl::Create(Form);
    line->SetBounds(200, 200, 50, 10);
    line->SetParent(Area());
    Area()->SetFocusedControl(line);
    EXPECT_EQ(Area()->FocusedControl(), line);
    Key(Area(), Qt::Key_Delete);
    Application->ProcessMessages();
    EXPECT_EQ(Area()->FocusedControl(), nullptr);
    EXPECT_EQ(Area()->ControlCount(), 1);
}

TEST_F(WorkAreaTest, FreeingTheFocusedItemClearsTheFocus) {
    TPlacedWindow* window = Window(10, 10);
    Area()->SetFocusedControl(window);
    window->Free();
    EXPECT_EQ(Area()->FocusedControl(), nullptr);
}

TEST_F(WorkAreaTest, DragsFromOutsideNeedTheApplicationsConsent) {
    TObject source;
    bool accept = true;
    Area()->DragOver(&source, 5, 5, dsDragMove, accept);
    EXPECT_FALSE(accept);

    TObject* sender = nullptr;
    Builder->OnDragOver = [&](TObject* Sender, TObject*, int, int, TDragState, bool&) { sender = Sender; };
    Area()->DragOver(&source, 5, 5, dsDragMove, accept);
    EXPECT_TRUE(accept);
    EXPECT_EQ(sender, Shown());

    // A field dragged out of a window's list is refused over empty space,
    // whatever the application says.
    TPlacedWindow* window = Window(10, 10);
    window->FieldsList = TCheckListBox::Create(window);
    Area()->DragOver(window->FieldsList, 5, 5, dsDragMove, accept);
    EXPECT_FALSE(accept);

    TObject* dropped = nullptr;
    Builder->OnDragDrop = [&](TObject* Sender, TObject* Source, int, int) {
        sender = Sender;
        dropped = Source;
    };
    Area()->DragDrop(&source, 5, 5);
    EXPECT_EQ(dropped, &source);
}

}  // namespace
