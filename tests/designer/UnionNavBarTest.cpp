// The union navigation bar as a user works it: buttons, operator glyphs and
// brackets in statement order, menus on each, clicks that show a member, and
// drags that reorder members and move brackets.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <string>
#include <vector>

#include "DesignerFixture.h"
#include "ast/Statements.h"
#include "designer/QueryPages.h"
#include "designer/UnionBrackets.h"
#include "designer/UnionButton.h"
#include "designer/UnionNavBar.h"
#include "designer/UnionNavBarDrag.h"
#include "designer/UnionOperatorControl.h"
#include "designer/UnionOperatorGlyphs.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Colors.h"
#include "platform/ui/Grab.h"
#include "platform/ui/Menus.h"

namespace {

// Fixture that loads a statement through the designer and then works its union bar as a user
// would. Each helper looks its item up again from the current query tree, so a lookup made after a
// drag or a menu choice finds the item at its new place.
class UnionNavBarTest : public DesignerTest {
public:
    // Public, so the case tables can find the items of a freshly loaded statement.
    TvnSubQuery* Root() const { return Builder->Query; }
    // The bar is reached through the root query's page, which is expected to be a
    // TvnQueryTabSheet.
    TvnUnionNavBar* Bar() const { return dynamic_cast<TvnQueryTabSheet*>(Builder->Query->GetQueryPage())->NavBar; }
    TvnUnionSubQuery* Member(int Index) const {
        // Indices count members across all groups in statement order: in "1 (2 3) 4", Member(1) is
        // the first member inside the brackets. at() throws std::out_of_range on a bad index
        // instead of reading past the list.
        return Builder->Query->UnionSubQueries.at(static_cast<std::size_t>(Index));
    }
    TvnUnionGroup* Group(TvnUnionGroup* Parent, int Index) const {
        // Null when the item at Index is a member rather than a group, which is why the tests
        // assert the result before using it.
        return dynamic_cast<TvnUnionGroup*>(Parent->GetItems(Index));
    }
    TvnUnionButton* Button(int Index) const { return dynamic_cast<TvnUnionButton*>(Member(Index)->GetUnionButton()); }
    // Takes TvnQueryBase because groups and members both carry a glyph: a group's glyph stands for
    // the operator in front of its opening bracket.
    TvnUnionOperator* Glyph(TvnQueryBase* Owner) const {
        return dynamic_cast<TvnUnionOperator*>(Owner->GetUnionOperator());
    }
    TControl* Opening(TvnUnionGroup* G) const { return G->GetLeftBracket(); }
    TControl* Closing(TvnUnionGroup* G) const { return G->GetRightBracket(); }

protected:
    // The visible items from left to right: "Q" for a button ("Q*" when it
    // is down), the glyph's caption, the brackets.
    std::string Items() const {
        // Only visible controls are collected, so hidden glyphs of first items leave no trace in
        // the text.
        std::vector<TControl*> shown;
        for (int i = 0; i < Bar()->ControlCount(); ++i)
            if (Bar()->Controls(i)->Visible()) shown.push_back(Bar()->Controls(i));
        // Sorting by Left makes the text follow screen order, whatever order the bar keeps its
        // child controls in.
        std::sort(shown.begin(), shown.end(), [](TControl* a, TControl* b) { return a->Left() < b->Left(); });
        std::string text;
        for (TControl* control : shown) {
            if (!text.empty()) text += ' ';
            text += control->Caption();
            if (auto* button = dynamic_cast<TvnUnionButton*>(control); button && button->Down()) text += '*';
        }
        return text;
    }
    static TPoint Centre(TControl* Control) {
        // Integer halves: an item at Left 1 and Width 23 is hit at X 12. Points are in the bar's
        // coordinates, because the helpers below send every event to the bar itself.
        return {Control->Left() + Control->Width() / 2, Control->Top() + Control->Height() / 2};
    }
    // A right click on an item, then the chosen entry of its menu.
    void ChooseFromMenu(TControl* Item, const std::string& Entry) {
        // The right click both opens the item's menu and, for a button, shows its member, as the
        // Remove step further down relies on.
        Click(Bar(), Centre(Item), Qt::RightButton);
        ClickShownPopupItem(Entry);
        Application->ProcessMessages();
    }
    // Presses on From, moves past the drag distance, and releases over To.
    void Drag(TControl* From, TControl* To) {
        const TPoint start = Centre(From);
        const TPoint end = Centre(To);
        Press(Bar(), start);
        // The first move of 6 pixels starts the drag even when From and To are the same item, so a
        // bracket dropped on itself still goes through the drop code.
        Move(Bar(), {start.X, start.Y + 6});
        Move(Bar(), end);
        Release(Bar(), end);
        Application->ProcessMessages();
    }
    std::string SQL() const { return Builder->GetSQL(); }
};

TEST_F(UnionNavBarTest, ASingleSelectShowsOnePressedButtonAndNoGlyph) {
    // With one member there is nothing to join, so its only button is down and its glyph stays
    // hidden.
    Assign("SELECT a FROM t");
    EXPECT_EQ(Items(), "Q*");
    // The bar is exactly 4 pixels wider than its lone button.
    EXPECT_EQ(Bar()->Width(), Button(0)->Width() + 4);
    EXPECT_FALSE(Glyph(Member(0))->Visible());
}

TEST_F(UnionNavBarTest, ItemsStandInStatementOrderWithTheOperatorsAsLoaded) {
    // Member 2 is the first inside the brackets and member 3 is the second. Captions are ua, e and
    // i for union all, except and intersect.
    Assign("SELECT 1 FROM t UNION ALL (SELECT 2 FROM t EXCEPT SELECT 3 FROM t) INTERSECT SELECT 4 FROM t");
    EXPECT_EQ(Items(), "Q* ua ( Q e Q ) i Q");
    // The bracketed pair is the root's item 1. Its glyph holds the UNION ALL that stands in front
    // of the opening bracket.
    TvnUnionGroup* group = Group(Builder->Query, 1);
    ASSERT_NE(group, nullptr);
    struct Case {
        TvnQueryBase* Owner;
        std::string Hint;
    };
    for (const Case& c : {Case{group, "union all"}, Case{Member(2), "except"}, Case{Member(3), "intersect"}})
        EXPECT_EQ(Glyph(c.Owner)->Hint(), c.Hint);
    // The first item of every group shows no glyph.
    EXPECT_FALSE(Glyph(Member(0))->Visible());
    EXPECT_FALSE(Glyph(Member(1))->Visible());

    // Left to right without gaps inside the bevel; brackets as high as the
    // bar's inside, glyphs centred in it, buttons as high as they are.
    int right = 1;
    for (TControl* item : {static_cast<TControl*>(Button(0)), static_cast<TControl*>(Glyph(group)), Opening(group),
                           static_cast<TControl*>(Button(1))}) {
        EXPECT_EQ(item->Left(), right) << item->Caption();
        right += item->Width();
    }
    EXPECT_EQ(Opening(group)->Top(), 1);
    EXPECT_EQ(Opening(group)->Height(), Bar()->Height() - 2);
    EXPECT_EQ(Glyph(group)->Height(), 16);
    // The glyph is centred vertically. With a 24-pixel bar, as the picture test finds, its Top is
    // 1 + (22 - 16) / 2 = 4.
    EXPECT_EQ(Glyph(group)->Top(), 1 + (Bar()->Height() - 2 - 16) / 2);
    EXPECT_EQ(Button(0)->Height(), 22);
    EXPECT_EQ(Bar()->Width(), Bar()->CalcWidth());
}

TEST_F(UnionNavBarTest, AUserBuildsBracketsAndEditsAUnionThroughTheBar) {
    Assign("SELECT a FROM t");
    // Three members through the button's menu; each new one is shown. A new
    // member's operator is the template's word, printed as it stands.
    ChooseFromMenu(Button(0), "New Union SubQuery");
    // The new member goes after the clicked one and starts as a bare SELECT.
    EXPECT_EQ(SQL(), "SELECT a FROM t union SELECT");
    ChooseFromMenu(Button(1), "New Union SubQuery");
    EXPECT_EQ(SQL(), "SELECT a FROM t union SELECT union SELECT");
    EXPECT_EQ(Items(), "Q u Q u Q*");

    // The second in brackets, then the closing bracket dragged over the third.
    ChooseFromMenu(Button(1), "Enclose With Brackets");
    EXPECT_EQ(SQL(), "SELECT a FROM t union (SELECT) union SELECT");
    TvnUnionGroup* group = Group(Builder->Query, 1);
    ASSERT_NE(group, nullptr);
    // Dropping the closing bracket on the third button widens the group to take in the third
    // member.
    Drag(Closing(group), Button(2));
    EXPECT_EQ(SQL(), "SELECT a FROM t union (SELECT union SELECT)");
    EXPECT_EQ(Items(), "Q u ( Q* u Q )");

    // The operator before the third member, through its glyph's menu.
    Click(Bar(), Centre(Glyph(Member(2))));
    const std::vector<std::string> offered = ShownPopupItems();
    EXPECT_EQ(std::vector<std::string>(offered.begin(), offered.begin() + 2),
              (std::vector<std::string>{"Union", "Union All"}));
    ClickShownPopupItem("Union All");
    Application->ProcessMessages();
    // The chosen operator is printed in capitals, while the untouched one keeps the template's
    // lowercase word.
    EXPECT_EQ(SQL(), "SELECT a FROM t union (SELECT UNION ALL SELECT)");
    EXPECT_EQ(Glyph(Member(2))->Hint(), "union all");
    EXPECT_EQ(Items(), "Q u ( Q* ua Q )");

    // Removing the last member (shown by the right click) shows the one before it.
    ChooseFromMenu(Button(2), "Remove");
    // The group stays, now holding one member.
    EXPECT_EQ(SQL(), "SELECT a FROM t union (SELECT)");
    EXPECT_EQ(Items(), "Q u ( Q* )");

    // A click on the first button shows the first member and releases the other.
    Click(Bar(), Centre(Button(0)));
    // Shown() is the fixture's report of which member the designer currently displays.
    EXPECT_EQ(Shown(), Member(0));
    EXPECT_TRUE(Member(0)->GetUnionPage()->Visible());
    EXPECT_FALSE(Member(1)->GetUnionPage()->Visible());
    EXPECT_EQ(Items(), "Q* u ( Q )");
    EXPECT_EQ(Bar()->Width(), Bar()->CalcWidth());
}

TEST_F(UnionNavBarTest, ADroppedButtonTakesThePlaceOfTheButtonItLandsOn) {
    // Operators travel with their members, and a first item's operator is never printed. After the
    // first drag, SELECT 3 leads and its UNION is dropped from the text. SELECT 1 keeps the empty
    // operator the parser gave it, printed as the lowercase "union".
    Assign("SELECT 1 FROM t UNION SELECT 2 FROM t UNION SELECT 3 FROM t");
    TvnUnionSubQuery* third = Member(2);
    Drag(Button(2), Button(0));
    EXPECT_EQ(SQL(), "SELECT 3 FROM t union SELECT 1 FROM t UNION SELECT 2 FROM t");
    EXPECT_EQ(Member(0), third);
    Drag(Button(0), Button(2));
    // Dragging back puts every member and operator where it began, so the original text returns.
    EXPECT_EQ(SQL(), "SELECT 1 FROM t UNION SELECT 2 FROM t UNION SELECT 3 FROM t");
    EXPECT_EQ(Member(2), third);
    // The dragged member is shown, its button down.
    EXPECT_EQ(Items(), "Q u Q u Q*");
}

TEST_F(UnionNavBarTest, DropsOnBracketsAndGlyphsMoveMembersAndBracketBoundaries) {
    const std::string start = "SELECT 1 FROM t UNION (SELECT 2 FROM t UNION SELECT 3 FROM t) UNION SELECT 4 FROM t";
    struct Case {
        const char* Name;
        // Source and target, found afresh once the statement is loaded.
        TControl* (*From)(UnionNavBarTest&);
        TControl* (*To)(UnionNavBarTest&);
        std::string Expected;
    };
    // Used only to check, after each load, that the statement really has the group that the case
    // lambdas look up.
    auto group = [](UnionNavBarTest& t) { return t.Group(t.Root(), 1); };
    // A lowercase "union" marks a former first item that now follows another item. Example: in
    // "button inside the group onto its closing", SELECT 2 leaves the group behind, and its empty
    // operator prints as union.
    const Case cases[] = {
            {"button before the group onto its opening joins it first",
             [](UnionNavBarTest& t) -> TControl* { return t.Button(0); },
             [](UnionNavBarTest& t) { return t.Opening(t.Group(t.Root(), 1)); },
             "(SELECT 1 FROM t union SELECT 2 FROM t UNION SELECT 3 FROM t) UNION SELECT 4 FROM t"},
            {"button after the group onto its opening goes before it",
             [](UnionNavBarTest& t) -> TControl* { return t.Button(3); },
             [](UnionNavBarTest& t) { return t.Opening(t.Group(t.Root(), 1)); },
             "SELECT 1 FROM t UNION SELECT 4 FROM t UNION (SELECT 2 FROM t UNION SELECT 3 FROM t)"},
            {"button after the group onto its closing joins it last",
             [](UnionNavBarTest& t) -> TControl* { return t.Button(3); },
             [](UnionNavBarTest& t) { return t.Closing(t.Group(t.Root(), 1)); },
             "SELECT 1 FROM t UNION (SELECT 2 FROM t UNION SELECT 3 FROM t UNION SELECT 4 FROM t)"},
            {"button inside the group onto its closing leaves it behind",
             [](UnionNavBarTest& t) -> TControl* { return t.Button(1); },
             [](UnionNavBarTest& t) { return t.Closing(t.Group(t.Root(), 1)); },
             "SELECT 1 FROM t UNION (SELECT 3 FROM t) union SELECT 2 FROM t UNION SELECT 4 FROM t"},
            {"opening onto the first member inside takes it out in front",
             [](UnionNavBarTest& t) { return t.Opening(t.Group(t.Root(), 1)); },
             [](UnionNavBarTest& t) -> TControl* { return t.Button(1); },
             "SELECT 1 FROM t union SELECT 2 FROM t UNION (SELECT 3 FROM t) UNION SELECT 4 FROM t"},
            {"opening onto the member before takes it in",
             [](UnionNavBarTest& t) { return t.Opening(t.Group(t.Root(), 1)); },
             [](UnionNavBarTest& t) -> TControl* { return t.Button(0); },
             "(SELECT 1 FROM t union SELECT 2 FROM t UNION SELECT 3 FROM t) UNION SELECT 4 FROM t"},
            {"closing onto the member after takes it in",
             [](UnionNavBarTest& t) { return t.Closing(t.Group(t.Root(), 1)); },
             [](UnionNavBarTest& t) -> TControl* { return t.Button(3); },
             "SELECT 1 FROM t UNION (SELECT 2 FROM t UNION SELECT 3 FROM t UNION SELECT 4 FROM t)"},
            {"closing onto the last member inside puts it out behind",
             [](UnionNavBarTest& t) { return t.Closing(t.Group(t.Root(), 1)); },
             [](UnionNavBarTest& t) -> TControl* { return t.Button(2); },
             "SELECT 1 FROM t UNION (SELECT 2 FROM t) UNION SELECT 3 FROM t UNION SELECT 4 FROM t"},
            {"a glyph passes the drop to its member's button",
             [](UnionNavBarTest& t) -> TControl* { return t.Button(0); },
             [](UnionNavBarTest& t) -> TControl* { return t.Glyph(t.Member(3)); },
             "(SELECT 2 FROM t UNION SELECT 3 FROM t) UNION SELECT 4 FROM t union SELECT 1 FROM t"},
            {"a group's glyph passes the drop to its opening",
             [](UnionNavBarTest& t) -> TControl* { return t.Button(3); },
             [](UnionNavBarTest& t) -> TControl* { return t.Glyph(t.Group(t.Root(), 1)); },
             "SELECT 1 FROM t UNION SELECT 4 FROM t UNION (SELECT 2 FROM t UNION SELECT 3 FROM t)"},
            {"a bracket dropped on itself changes nothing",
             [](UnionNavBarTest& t) { return t.Closing(t.Group(t.Root(), 1)); },
             [](UnionNavBarTest& t) { return t.Closing(t.Group(t.Root(), 1)); }, start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts again from a fresh load of start, so no case sees the result of the one
        // before it.
        Assign("SELECT 0");
        Assign(start);
        ASSERT_NE(group(*this), nullptr);
        Drag(c.From(*this), c.To(*this));
        EXPECT_EQ(SQL(), c.Expected);
        EXPECT_EQ(Bar()->Width(), Bar()->CalcWidth());
        // The bar shows the members in the order the statement lists them.
        for (int i = 0; i + 1 < 4; ++i) EXPECT_LT(Button(i)->Left(), Button(i + 1)->Left()) << i;
    }
}

TEST_F(UnionNavBarTest, BracketsTakeOnlyDropsThatKeepTheTreeWellFormed) {
    // 1 (2 (3) 4) (5)
    Assign("SELECT 1 FROM t UNION (SELECT 2 FROM t UNION (SELECT 3 FROM t) UNION SELECT 4 FROM t) UNION "
           "(SELECT 5 FROM t)");
    // In 1 (2 (3) 4) (5): g is (2 (3) 4), the root's item 1; h is (3), item 1 inside g; k is (5),
    // the root's item 2. Buttons 0 to 4 belong to SELECT 1 to 5.
    TvnUnionGroup* g = Group(Builder->Query, 1);
    ASSERT_NE(g, nullptr);
    TvnUnionGroup* h = Group(g, 1);
    TvnUnionGroup* k = Group(Builder->Query, 2);
    ASSERT_NE(h, nullptr);
    ASSERT_NE(k, nullptr);
    struct Case {
        TControl* Target;
        TObject* Source;
        bool Accepted;
        const char* Name;
    };
    // A plain object that is no bar item, standing for any drag source the bar does not know.
    TObject stranger;
    // Each case names the target first and the source second, which is the argument order
    // AcceptsUnionDrop takes. A bracket is refused whenever the drop would cross another group's
    // boundary or put a closing bracket before its own opening. Example: Closing(g) over Button(0)
    // would end g before SELECT 2, where it opens.
    const Case cases[] = {
            {Button(0), Button(3), true, "button on button"},
            {Opening(g), Button(4), true, "button on a bracket"},
            {Closing(h), Closing(h), true, "bracket on itself"},
            {Button(0), &stranger, false, "anything else"},
            {Button(0), Opening(g), true, "opening over the item before"},
            {Button(1), Opening(g), true, "opening over an item inside"},
            {Button(0), Closing(g), false, "closing over the item before"},
            {Button(4), Opening(g), false, "opening over an item of another group"},
            {Button(1), Opening(h), true, "nested opening over the item before"},
            {Button(3), Opening(h), false, "nested opening over the item after"},
            {Button(3), Closing(h), true, "nested closing over the item after"},
            {Opening(g), Opening(k), true, "opening over a group before"},
            {Opening(k), Opening(g), false, "opening over a group after"},
            {Closing(k), Closing(g), true, "closing over a group after"},
            {Closing(g), Closing(k), false, "closing over a group before"},
            {Closing(h), Opening(g), true, "opening over a nested group"},
            {Opening(h), Closing(g), true, "closing over a nested group"},
            {Opening(g), Closing(h), false, "nested closing over its own group"},
            {Closing(g), Opening(g), false, "opening over its own closing"},
    };
    // Acceptance is asked directly, without a drag, so refused cases change nothing here.
    for (const Case& c : cases) EXPECT_EQ(AcceptsUnionDrop(c.Target, c.Source), c.Accepted) << c.Name;

    // A refused drop leaves the statement as it was.
    const std::string before = SQL();
    // The table refuses this drop, and the drag confirms that nothing happens.
    Drag(Closing(g), Button(0));
    EXPECT_EQ(SQL(), before);
}

TEST_F(UnionNavBarTest, TheGlyphShowsItsOperatorAndOffersTheDialectsOperators) {
    Assign("SELECT 1 FROM t UNION ALL SELECT 2 FROM t");
    TvnUnionOperator* glyph = Glyph(Member(1));
    EXPECT_EQ(glyph->Caption(), "ua");
    // The glyph is a fixed 16-pixel square, the same size as the icons compared in the picture
    // test.
    EXPECT_EQ(glyph->Width(), 16);

    TPopupMenu* menu = glyph->GetPopupMenu();
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> checked;
    for (int i = 0; i < menu->Items()->Count(); ++i)
        if (menu->Items()->Items(i)->Checked()) checked.push_back(menu->Items()->Items(i)->Caption());
    // Exactly one menu entry is checked: the one matching the current operator.
    EXPECT_EQ(checked, std::vector<std::string>{"Union All"});

    // Choosing the operator already set changes nothing; an empty operator reads "union".
    Click(Bar(), Centre(glyph));
    ClickShownPopupItem("Union All");
    Application->ProcessMessages();
    // Picking the operator already set does not rewrite the text, so the capitals stay as loaded.
    EXPECT_EQ(SQL(), "SELECT 1 FROM t UNION ALL SELECT 2 FROM t");
    // A first item moved on keeps the empty operator the parser gives a first
    // item: the glyph and the SQL both read it as union.
    Member(1)->QueryNode->UnionOperator.clear();
    Member(1)->QueryNode->UnionAll = false;
    Member(1)->UpdateUnionOperator();
    Member(1)->NotifySQLUpdated();
    EXPECT_EQ(SQL(), "SELECT 1 FROM t union SELECT 2 FROM t");
    EXPECT_EQ(glyph->UnionOperator(), "union");
    EXPECT_EQ(glyph->Caption(), "u");
    EXPECT_EQ(glyph->Hint(), "union");
}

TEST_F(UnionNavBarTest, AGlyphWithoutAnIconIsAFramedRectangle) {
    Assign("SELECT 1 FROM t UNION SELECT 2 FROM t");
    TvnUnionOperator* glyph = Glyph(Member(1));
    // With the dialect's icon, the ground around the circles is the bar's.
    const QImage withIcon = GrabControl(glyph);
    // The top-left pixel sits outside the icon's circles, so it shows the bar's own colour.
    EXPECT_EQ(FromQColor(withIcon.pixelColor(0, 0)), ColorToRGB(Bar()->Color()));

    // An operator with no icon of its own. Setting it alone is enough here, because the grab
    // repaints the glyph and the paint reads the node's operator.
    Member(1)->QueryNode->UnionOperator = "MINUS";
    const QImage framed = GrabControl(glyph);
    // All four corners of the 16-by-16 glyph lie on the frame.
    for (const TPoint corner : {TPoint{0, 0}, TPoint{15, 0}, TPoint{0, 15}, TPoint{15, 15}})
        EXPECT_EQ(FromQColor(framed.pixelColor(corner.X, corner.Y)), clBlack) << corner.X << "," << corner.Y;
    // The inside of the frame is not drawn black.
    EXPECT_NE(FromQColor(framed.pixelColor(8, 8)), clBlack);
}

TEST_F(UnionNavBarTest, APictureOfABracketedUnionShowsEachItemInItsPlace) {
    Assign("SELECT 1 FROM t UNION (SELECT 2 FROM t EXCEPT SELECT 3 FROM t) UNION ALL SELECT 4 FROM t");
    const QImage picture = GrabControl(Bar());
    ASSERT_EQ(picture.width(), Bar()->Width());
    // 24 pixels is the bar's full height. In it, a 22-pixel inside holds 22-pixel buttons and
    // centres 16-pixel glyphs.
    ASSERT_EQ(picture.height(), 24);
    // Each glyph shows its operator's icon where the bar placed it.
    struct Case {
        TvnQueryBase* Owner;
        const char* Icon;
    };
    // The group's glyph shows plain union, because UNION stands in front of its opening bracket.
    for (const Case& c : {Case{Group(Builder->Query, 1), "VNQB_UNION"}, Case{Member(2), "VNQB_EXCEPT"},
                          Case{Member(3), "VNQB_UNIONALL"}}) {
        TvnUnionOperator* glyph = Glyph(c.Owner);
        const QImage icon = FindUnionOperatorGlyph(c.Icon)->DrawImage();
        int same = 0;
        int opaque = 0;
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x) {
                // Transparent icon pixels are skipped, since the bar's background shows through
                // them. Every opaque pixel must appear unchanged at the glyph's offset in the bar
                // picture.
                if (qAlpha(icon.pixel(x, y)) == 0) continue;
                ++opaque;
                if (picture.pixel(glyph->Left() + x, glyph->Top() + y) == icon.pixel(x, y)) ++same;
            }
        EXPECT_GT(opaque, 0) << c.Icon;
        EXPECT_EQ(same, opaque) << c.Icon;
    }
    // The picture is written to the test temp directory so it can be viewed. Nothing here is
    // asserted about it.
    picture.save(QString::fromStdString(::testing::TempDir() + "union-bar.png"));
}

}  // namespace
