// The main control with its window: assigned SQL becomes pages and union
// panels when its message comes due, a bad text or a missing provider leaves
// the query and its picture as they were, and the appearance settings reach
// the panels.
#include <gtest/gtest.h>

#include <string>

#include "DesignerFixture.h"
#include "designer/QueryPages.h"
#include "designer/WorkArea.h"
#include "dialects/SQL92SyntaxProviderComponent.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Application.h"
#include "platform/ui/ExtCtrls.h"
#include "platform/ui/Messages.h"

namespace {

// The fixture supplies Builder, Shown(), Assign(), Errors and Reports; these helpers only read the
// control's page control and the union page of a member.
class QueryBuilderControlTest : public DesignerTest {
protected:
    TPageControl* Pages() const { return Builder->PageControl; }
    std::string Caption(int Page) const { return Pages()->Pages(Page)->Caption(); }
    // The dynamic_cast gives nullptr when a member's union page is not a TvnUnionSubQueryTabSheet,
    // so each test asserts non-null before it touches the panel.
    TvnUnionSubQueryTabSheet* Panel(TvnUnionSubQuery* Member) const {
        return dynamic_cast<TvnUnionSubQueryTabSheet*>(Member->GetUnionPage());
    }
};

TEST_F(QueryBuilderControlTest, AnAssignedTextBecomesPagesWhenItsMessageComesDue) {
    const std::string sql = "SELECT a FROM (SELECT b FROM t) q WHERE a IN (SELECT c FROM u)";
    Builder->SetSQL(sql);
    // Until the message is handled the control shows and says the old query.
    EXPECT_TRUE(Builder->IsSQLLoading());
    // "SELECT" is the text of the empty query that the fixture starts with, the same text
    // BlanksLoadTheEmptyQuery expects after blanks.
    EXPECT_EQ(Builder->GetSQL(), "SELECT");
    EXPECT_EQ(Pages()->PageCount(), 1);

    Application->ProcessMessages();
    EXPECT_FALSE(Builder->IsSQLLoading());
    EXPECT_EQ(Builder->GetSQL(), "SELECT a FROM (SELECT b FROM t) q WHERE a IN (SELECT c FROM u)");
    // Three pages: the main query, plus one for the derived table in FROM and one for the IN
    // sub-query.
    ASSERT_EQ(Pages()->PageCount(), 3);
    EXPECT_EQ(Caption(0), "Main");
    EXPECT_EQ(Pages()->ActivePage(), Builder->Query->GetQueryPage());
    // Sub-query pages are captioned with their abbreviated text.
    EXPECT_EQ(Caption(1) + " / " + Caption(2), "SEL b FRM t / SEL c FRM u");
    // Every page has a panel for its member, with work area, splitter and columns pane in that order.
    TvnUnionSubQueryTabSheet* panel = Panel(Shown());
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->Visible());
    EXPECT_EQ(panel->Parent(), Builder->Query->GetQueryPage());
    EXPECT_LT(panel->WorkAreaPane->Top(), panel->Splitter->Top());
    EXPECT_LT(panel->Splitter->Top(), panel->ColumnsPane->Top());
    EXPECT_EQ(panel->ColumnsPane->Top() + panel->ColumnsPane->Height(), panel->ClientHeight());
    // The default columns pane takes three eighths of the control's height, multiplied before
    // dividing, so a control 480 high gives 480 * 3 / 8 = 180.
    EXPECT_EQ(panel->ColumnsPane->Height(), Builder->Height() * 3 / 8);
    EXPECT_TRUE(Errors.empty());
}

TEST_F(QueryBuilderControlTest, TheApplicationNamesTheTabs) {
    // The handler gets the default caption in ACaption and may overwrite it: the main query
    // becomes "Orders" and every sub-query keeps its default text inside brackets.
    Builder->OnGetTabHeaderText = [](TvnQueryBuilder*, TvnSubQuery* ASubQuery, std::string& ACaption) {
        ACaption = ASubQuery->GetIsMainQuery() ? "Orders" : "[" + ACaption + "]";
    };
    Assign("SELECT a FROM t WHERE a IN (SELECT c FROM u)");
    ASSERT_EQ(Pages()->PageCount(), 2);
    EXPECT_EQ(Caption(0), "Orders");
    // Only the bracket is checked, so this test does not depend on how the sub-query text is
    // abbreviated.
    EXPECT_EQ(Caption(1).front(), '[');
}

TEST_F(QueryBuilderControlTest, OnlyTheShownUnionMembersPanelIsVisible) {
    // After loading, the first union member is shown and the second member's panel exists but is
    // hidden; SetActiveUnionSubquery swaps which one is visible.
    Assign("SELECT a FROM t UNION SELECT b FROM u");
    TvnUnionSubQuery* first = Builder->Query->UnionSubQueries.at(0);
    TvnUnionSubQuery* second = Builder->Query->UnionSubQueries.at(1);
    ASSERT_NE(Panel(first), nullptr);
    ASSERT_NE(Panel(second), nullptr);
    EXPECT_TRUE(Panel(first)->Visible());
    EXPECT_FALSE(Panel(second)->Visible());

    Builder->Query->SetActiveUnionSubquery(second);
    EXPECT_FALSE(Panel(first)->Visible());
    EXPECT_TRUE(Panel(second)->Visible());
}

TEST_F(QueryBuilderControlTest, SeveralAssignmentsBeforeTheMessageLoadTheLastOnce) {
    Assign("SELECT a FROM t");
    // Two further texts are queued before any message is handled; only the last one may be loaded.
    Builder->SetSQL("SELECT b FROM u");
    Builder->SetSQL("SELECT c FROM v");
    Application->ProcessMessages();
    EXPECT_EQ(Builder->GetSQL(), "SELECT c FROM v");
    // A message that finds nothing pending leaves the query alone, it does
    // not wipe it.
    TvnUnionSubQuery* member = Shown();
    // The same message posted again with nothing queued must keep both the text and the very
    // member object that is shown.
    PostMessage(Builder, WM_VNQB_SETSQL);
    Application->ProcessMessages();
    EXPECT_EQ(Builder->GetSQL(), "SELECT c FROM v");
    EXPECT_EQ(Shown(), member);
}

TEST_F(QueryBuilderControlTest, BlanksLoadTheEmptyQuery) {
    Assign("SELECT a FROM t UNION SELECT b FROM u");
    // Blanks and a newline count as an empty text, which collapses the two union members to one
    // and leaves a single page.
    Assign("  \n ");
    EXPECT_EQ(Builder->GetSQL(), "SELECT");
    EXPECT_EQ(Builder->Query->UnionSubQueries.size(), 1u);
    EXPECT_EQ(Pages()->PageCount(), 1);
    EXPECT_TRUE(Panel(Shown())->Visible());
}

TEST_F(QueryBuilderControlTest, ABadTextLeavesTheQueryAndItsPagesAsTheyWere) {
    Assign("SELECT a FROM t WHERE a IN (SELECT c FROM u)");
    TTabSheet* subPage = Pages()->Pages(1);
    TvnUnionSubQuery* member = Shown();
    // The text ends after WHERE. The report pairs the text with the parser's message, split by " |
    // ", and the old page object itself is kept, not rebuilt.
    Assign("SELECT a FROM t WHERE");
    ASSERT_EQ(Reports.size(), 1u);
    EXPECT_EQ(Reports[0], "SELECT a FROM t WHERE | Bad SELECT statement");
    EXPECT_EQ(Builder->GetSQL(), "SELECT a FROM t WHERE a IN (SELECT c FROM u)");
    EXPECT_EQ(Shown(), member);
    ASSERT_EQ(Pages()->PageCount(), 2);
    EXPECT_EQ(Pages()->Pages(1), subPage);
    EXPECT_FALSE(Builder->IsSQLLoading());
}

TEST_F(QueryBuilderControlTest, AMissingProviderIsNamedAndTheControlDoesNotStayLoading) {
    Assign("SELECT a FROM t");
    // With the provider removed, the next assignment must name the problem in Errors, clear the
    // loading flag and keep the previous SQL.
    Builder->SetMetadataProvider(nullptr);
    Assign("SELECT b FROM u");
    ASSERT_EQ(Errors.size(), 1u);
    EXPECT_EQ(Errors[0], "No metadata provider!");
    EXPECT_FALSE(Builder->IsSQLLoading());
    EXPECT_EQ(Builder->GetSQL(), "SELECT a FROM t");
}

TEST_F(QueryBuilderControlTest, TheSameTextAgainKeepsTheModelAndItsPanels) {
    Assign("SELECT a FROM t UNION SELECT b FROM u");
    TvnUnionSubQuery* second = Builder->Query->UnionSubQueries.at(1);
    Builder->Query->SetActiveUnionSubquery(second);
    // The new text differs only in case, line breaks and spacing, and the second member object and
    // its visible panel survive it.
    Assign("select a\n  from t UNION select b from u");
    EXPECT_EQ(Builder->Query->UnionSubQueries.at(1), second);
    EXPECT_EQ(Shown(), second);
    EXPECT_TRUE(Panel(second)->Visible());
}

TEST_F(QueryBuilderControlTest, ANewDialectDiscardsTheQueryAndItsPages) {
    Assign("SELECT a FROM t WHERE a IN (SELECT c FROM u)");
    // Assigning the fixture's own provider again leaves both pages; only a change to nullptr
    // resets the query to "SELECT" with one page.
    Builder->SetSyntaxProvider(Provider);
    EXPECT_EQ(Pages()->PageCount(), 2);
    Builder->SetSyntaxProvider(nullptr);
    EXPECT_EQ(Builder->GetSQL(), "SELECT");
    EXPECT_EQ(Pages()->PageCount(), 1);
    ASSERT_EQ(Builder->Query->UnionSubQueries.size(), 1u);
    EXPECT_TRUE(Panel(Shown())->Visible());
}

TEST_F(QueryBuilderControlTest, ARecreatedWindowRebuildsThePicture) {
    Assign("SELECT a FROM t WHERE a IN (SELECT c FROM u) UNION SELECT b FROM u");
    // Rebuilding the window is followed by ProcessMessages so that the controls are created again;
    // the union member adds no page, so two pages remain.
    Builder->RecreateWnd();
    Application->ProcessMessages();
    EXPECT_TRUE(Builder->ControlsCreated);
    EXPECT_EQ(Pages()->PageCount(), 2);
    EXPECT_TRUE(Panel(Shown())->Visible());
    EXPECT_EQ(Builder->GetSQL(), "SELECT a FROM t WHERE a IN (SELECT c FROM u) UNION SELECT b FROM u");
}

TEST_F(QueryBuilderControlTest, PickingATabMakesItsSubQueryTheCurrentOne) {
    Assign("SELECT a FROM t WHERE a IN (SELECT c FROM u)");
    ASSERT_EQ(Pages()->PageCount(), 2);
    const TRect tab = Pages()->TabRect(1);
    // The click goes to the middle of the tab's rectangle; a tab of (100, 0, 180, 20) is clicked
    // at (140, 10).
    Click(Pages(), {(tab.Left + tab.Right) / 2, (tab.Top + tab.Bottom) / 2});
    Application->ProcessMessages();
    EXPECT_EQ(Pages()->ActivePageIndex(), 1);
    EXPECT_NE(Builder->CurrentSubQuery, Builder->Query);
    EXPECT_EQ(Builder->CurrentSubQuery->GetQueryPage(), Pages()->Pages(1));
}

TEST_F(QueryBuilderControlTest, TheColumnsPaneHeightIsBounded) {
    // The upper bound is three quarters of the control's height; for a height of 480 it is 360,
    // and 361 is stored as 360.
    const int bound = Builder->Height() * 6 / 8;
    struct Case {
        int Assigned;
        int Stored;
    };
    // Values below 60 are stored as 0, 60 itself is kept, and 0 stays 0.
    for (const Case& c : {Case{59, 0}, Case{60, 60}, Case{150, 150}, Case{bound + 1, bound}, Case{0, 0}}) {
        Builder->SetColumnsPaneHeight(c.Assigned);
        EXPECT_EQ(Builder->DefColumnsPaneHeight(), c.Stored) << c.Assigned;
    }
    Builder->SetColumnsPaneHeight(150);
    EXPECT_EQ(Panel(Shown())->ColumnsPane->Height(), 150);
    // A height the user gave the pane survives other updates.
    Panel(Shown())->ColumnsPane->SetHeight(120);
    Builder->SetSplitterHeight(5);
    EXPECT_EQ(Panel(Shown())->ColumnsPane->Height(), 120);
    EXPECT_EQ(Panel(Shown())->Splitter->Height(), 5);
}

TEST_F(QueryBuilderControlTest, TheBorderStyleFramesBothPanes) {
    struct Case {
        TvnBorderStyle Style;
        TBorderStyle PaneBorder;
        TBevelCut Inner;
        int Width;
    };
    Builder->SetBorderColor(clMaroon);
    // Only 3D gives the panes a single border; flat gives a lowered inner bevel; ultra flat gives
    // a one-pixel border width and takes the border colour set above. The outer bevel is never
    // used.
    for (const Case& c : {Case{qbbsFlat, bsNone, bvLowered, 0}, Case{qbbsUltraFlat, bsNone, bvNone, 1},
                          Case{qbbsNone, bsNone, bvNone, 0}, Case{qbbs3D, bsSingle, bvNone, 0}}) {
        Builder->SetBorderStyle(c.Style);
        for (TPanel* pane : {Panel(Shown())->WorkAreaPane, Panel(Shown())->ColumnsPane}) {
            EXPECT_EQ(pane->BorderStyle(), c.PaneBorder) << c.Style;
            EXPECT_EQ(pane->BevelInner(), c.Inner) << c.Style;
            EXPECT_EQ(pane->BevelOuter(), bvNone) << c.Style;
            EXPECT_EQ(pane->BorderWidth(), c.Width) << c.Style;
            if (c.Style == qbbsUltraFlat) EXPECT_EQ(pane->Color(), clMaroon);
        }
    }
    // The border width is applied to the panel that holds the panes.
    Builder->SetBorderWidth(4);
    EXPECT_EQ(Panel(Shown())->BorderWidth(), 4);
}

TEST_F(QueryBuilderControlTest, TabSettingsReachThePageControl) {
    Builder->SetTabStyle(tsFlatButtons);
    Builder->SetTabHotTrack(true);
    EXPECT_EQ(Pages()->Style(), tsFlatButtons);
    EXPECT_TRUE(Pages()->HotTrack());
}

TEST_F(QueryBuilderControlTest, AnUnregisteredPainterNameLeavesNoPainter) {
    // An empty name and a name that no painter is registered under both leave no painter, and the
    // name reads back empty.
    for (const char* name : {"", "NoSuchPainter"}) {
        Builder->SetLinkTypeName(name);
        EXPECT_EQ(Builder->LinkType(), nullptr);
        EXPECT_EQ(Builder->LinkTypeName(), "");
    }
}

}  // namespace
