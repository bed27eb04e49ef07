// The link line on the work area: made by the link behind the other lines,
// placed between the two field rows whenever the work area aligns, drawn with
// the default painter, hit only near the line, focused by a click, and the
// way to the link's dialog, menu and removal.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "LinkFixture.h"
#include "RecordingPropertiesDialog.h"
#include "designer/LinkControl.h"
#include "designer/WorkArea.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/DatasourceBase.h"
#include "model/Link.h"
#include "model/PropertiesEditor.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Grab.h"
#include "platform/ui/Menus.h"

namespace {

// Windows a and b side by side; a's row "x" and b's row "y" lie at
// (20, 70)-(140, 86) and (300, 120)-(420, 136) of the work area.
class LinkControlTest : public LinkTest {
protected:
    TvnLink* LinkWithWindows(const std::string& SQL = "SELECT * FROM a INNER JOIN b ON a.x = b.y") {
        TvnLink* link = LoadLink(SQL);
        if (!link) return nullptr;
        WindowA = AttachWindow(Item(0), Bounds(20, 30, 120, 100), {{"x", Bounds(0, 40, 120, 16)}});
        WindowB = AttachWindow(Item(1), Bounds(300, 100, 120, 100), {{"y", Bounds(0, 20, 120, 16)}});
        return link;
    }
    TvnQueryBuilderWorkArea* Area() const { return ShownWorkArea(); }
    // A point on the first stub, in the work area.
    static constexpr TPoint OnFirstStub{148, 78};
    // Inside the line's box, far from the line.
    static constexpr TPoint BesideTheLine{150, 120};

    TRowsWindow* WindowA = nullptr;
    TRowsWindow* WindowB = nullptr;
};

TEST_F(LinkControlTest, TheLinkPutsItsLineBehindTheOtherLinesOfTheWorkArea) {
    Assign("SELECT * FROM a INNER JOIN b ON a.x = b.y INNER JOIN c ON b.y = c.z");
    TvnLink* first = Item(1)->GetJoins(0);
    TvnLink* second = Item(2)->GetJoins(0);
    TvnQueryBuilderLinkControl* line = Line(first);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->Link, first);
    EXPECT_EQ(line->Owner(), first);
    EXPECT_EQ(line->Parent(), Area());
    EXPECT_EQ(line->WorkArea, Area());
    EXPECT_EQ(line->Align(), alCustom);
    EXPECT_FALSE(line->ControlStyle().Contains(csOpaque));
    // Made later, the second line went behind the first.
    EXPECT_EQ(Area()->Controls(0), Line(second));
    EXPECT_EQ(Area()->Controls(1), line);
}

TEST_F(LinkControlTest, TheLineSpansTheRowsAndLeavesOnTheFacingSides) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    TvnQueryBuilderLinkControl* line = Line(link);
    EXPECT_EQ(line->BoundsRect(), (TRect{138, 50, 302, 157}));
    EXPECT_EQ(line->Side1, csRight);
    EXPECT_EQ(line->Side2, csLeft);

    // With the windows swapped, so are the sides.
    WindowA->SetLeft(500);
    Area()->Realign();
    EXPECT_EQ(line->Side1, csLeft);
    EXPECT_EQ(line->Side2, csRight);
    EXPECT_EQ(line->BoundsRect(), (TRect{418, 50, 502, 157}));
}

TEST_F(LinkControlTest, ALineToAGroupEndsAtItsFirstDatasourcesCaption) {
    // The remainder of the condition links a to the bracketed group as a whole.
    TvnLink* link = LoadLink("SELECT * FROM a INNER JOIN (b INNER JOIN c ON b.i = c.i) ON a.x > 1");
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(link->RightField, "");
    TvnDatasourceBase* b = TvnLink::CalcDatasource(link->RightDatasource);
    ASSERT_NE(b, nullptr);
    ASSERT_NE(b, link->RightDatasource);
    AttachWindow(Item(0), Bounds(20, 30, 120, 100), {{"", Bounds(0, -15, 120, 15)}});
    AttachWindow(b, Bounds(300, 100, 120, 100), {{"", Bounds(0, -15, 120, 15)}});
    // Caption strips (20, 15)-(140, 30) and (300, 85)-(420, 100).
    EXPECT_EQ(Line(link)->BoundsRect(), (TRect{138, -5, 302, 121}));
}

TEST_F(LinkControlTest, WithoutTheWindowsTheLineKeepsItsPlaceAndDrawsNothing) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    TvnQueryBuilderLinkControl* line = Line(link);
    const TRect placed = line->BoundsRect();
    WindowB->Free();
    Area()->Realign();
    EXPECT_EQ(line->BoundsRect(), placed);
    const QImage picture = GrabControl(Area());
    EXPECT_NE(FromQColor(picture.pixelColor(OnFirstStub.X, OnFirstStub.Y)), clBlack);
    EXPECT_FALSE(line->HitTest(OnFirstStub.X - placed.Left, OnFirstStub.Y - placed.Top));
}

TEST_F(LinkControlTest, WithoutALinkTypeTheLineIsDrawnInTheAccessStyle) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(Builder->LinkType(), nullptr);
    const QImage picture = GrabControl(Area());
    auto colour = [&](int X, int Y) { return FromQColor(picture.pixelColor(X, Y)); };
    // Thick black stubs at y 78 and 128, and the filled circles of an inner join.
    EXPECT_EQ(colour(148, 78), clBlack);
    EXPECT_TRUE(colour(148, 77) == clBlack || colour(148, 79) == clBlack);
    EXPECT_EQ(colour(292, 128), clBlack);
    EXPECT_EQ(colour(143, 76), clBlack);
    EXPECT_NE(colour(BesideTheLine.X, BesideTheLine.Y), clBlack);
}

TEST_F(LinkControlTest, OnlyPointsNearTheLineHitIt) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    TvnQueryBuilderLinkControl* line = Line(link);
    EXPECT_EQ(Area()->ControlAtPos(OnFirstStub, false), line);
    EXPECT_EQ(Area()->ControlAtPos({OnFirstStub.X, OnFirstStub.Y + 6}, false), line);
    EXPECT_EQ(Area()->ControlAtPos({OnFirstStub.X, OnFirstStub.Y + 7}, false), nullptr);
    EXPECT_EQ(Area()->ControlAtPos(BesideTheLine, false), nullptr);

    // A click on the line focuses it; a click beside it reaches the work area.
    Click(Area(), OnFirstStub);
    EXPECT_EQ(Area()->FocusedControl(), line);
    Area()->SetFocusedControl(nullptr);
    Click(Area(), BesideTheLine);
    EXPECT_EQ(Area()->FocusedControl(), nullptr);
}

TEST_F(LinkControlTest, DoubleClickingTheLineOpensTheLinksDialogOverTheMainForm) {
    auto* provider = TDialogSyntaxProvider::Create(Form);
    TDialogSyntaxProvider::FormClass = TRecordingPropertiesForm::StaticClass();
    Builder->SetSyntaxProvider(provider);
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    TRecordingPropertiesForm::Edited.clear();
    TRecordingPropertiesForm::Positions.clear();
    DoubleClick(Area(), OnFirstStub);
    Application->ProcessMessages();
    EXPECT_EQ(TRecordingPropertiesForm::Edited, (std::vector<TvnQueryBuilderControlOwner*>{link}));
    EXPECT_EQ(TRecordingPropertiesForm::Positions, (std::vector<TPosition>{poMainFormCenter}));
}

TEST_F(LinkControlTest, TheLinesMenuRemovesTheLink) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    Click(Area(), OnFirstStub, Qt::RightButton);
    const std::vector<std::string> items = ShownPopupItems();
    ASSERT_GE(items.size(), 3u);
    EXPECT_EQ(std::vector<std::string>(items.begin(), items.begin() + 3),
              (std::vector<std::string>{"Remove", "Edit...", "-"}));
    EXPECT_TRUE(ShownPopupMenu()->Items()->Items(1)->Default());
    const int controls = Area()->ControlCount();
    ClickShownPopupItem("Remove");
    Application->ProcessMessages();
    EXPECT_EQ(Item(1)->GetJoinsCount(), 0);
    EXPECT_EQ(Area()->ControlCount(), controls - 1);  // the line went, the windows stay
    EXPECT_EQ(Builder->GetSQL().find(" ON "), std::string::npos) << Builder->GetSQL();
}

TEST_F(LinkControlTest, DeleteRemovesTheFocusedLineAndItsLink) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    Click(Area(), OnFirstStub);
    ASSERT_EQ(Area()->FocusedControl(), Line(link));
    Key(Area(), Qt::Key_Delete);
    Application->ProcessMessages();
    EXPECT_EQ(Area()->FocusedControl(), nullptr);
    EXPECT_EQ(Item(1)->GetJoinsCount(), 0);
    EXPECT_EQ(Builder->GetSQL().find(" ON "), std::string::npos) << Builder->GetSQL();
}

TEST_F(LinkControlTest, FreeingTheFocusedLineClearsTheFocus) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    Area()->SetFocusedControl(Line(link));
    link->Free();
    EXPECT_EQ(Area()->FocusedControl(), nullptr);
}

TEST_F(LinkControlTest, ChangingAnEndReplacesTheLine) {
    TvnLink* link = LinkWithWindows();
    ASSERT_NE(link, nullptr);
    WindowB->Rows["z"] = Bounds(0, 60, 120, 16);
    link->SetRightField("z");
    // Row z lies at (300, 160)-(420, 176).
    EXPECT_EQ(Line(link)->BoundsRect(), (TRect{138, 50, 302, 197}));
}

}  // namespace
