// The alignment engine: the class library's order, custom alignment with the
// carried rectangle, anchors, constraints and suspended alignment.
#include "UiFixture.h"

#include "platform/ui/ExtCtrls.h"

namespace {

// windowed picks a TCustomControl, otherwise a TGraphicControl. Bounds and alignment are both set
// before SetParent joins the child to the parent.
TControl* Child(TWinControl* parent, TAlign align, TRect bounds, bool windowed = false) {
    TControl* c = windowed ? static_cast<TControl*>(TCustomControl::Create(parent))
                           : static_cast<TControl*>(TGraphicControl::Create(parent));
    c->SetBoundsRect(bounds);
    c->SetAlign(align);
    c->SetParent(parent);
    return c;
}

using Alignment = UiFixture;

TEST_F(Alignment, EdgesAreTakenTopBottomLeftRightThenClient) {
    TPanel* panel = TPanel::Create(Form);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetParent(Form);
    // Alignment is held until all five children exist, so EnableAlign arranges them together in
    // one pass.
    panel->DisableAlign();
    // Created in the reverse of the processing order.
    TControl* client = Child(panel, alClient, Bounds(0, 0, 10, 10));
    TControl* right = Child(panel, alRight, Bounds(0, 0, 30, 10));
    TControl* left = Child(panel, alLeft, Bounds(0, 0, 20, 10));
    TControl* bottom = Child(panel, alBottom, Bounds(0, 0, 10, 15));
    TControl* top = Child(panel, alTop, Bounds(0, 0, 10, 10), true);
    panel->EnableAlign();

    // Traced on the 200 by 100 panel: top takes rows 0..10 and bottom takes 85..100. Left and
    // right take 20 and 30 columns of the band 10..85, which leaves the client 20..170 by 10..85.
    EXPECT_EQ(top->BoundsRect(), Rect(0, 0, 200, 10));
    EXPECT_EQ(bottom->BoundsRect(), Rect(0, 85, 200, 100));
    EXPECT_EQ(left->BoundsRect(), Rect(0, 10, 20, 85));
    EXPECT_EQ(right->BoundsRect(), Rect(170, 10, 200, 85));
    EXPECT_EQ(client->BoundsRect(), Rect(20, 10, 170, 85));
}

TEST_F(Alignment, BottomControlsStackByTheirBottomEdge) {
    // A splitter made first with its top at the panel's height, then a pane.
    // The lower bottom edge goes first (nearest the panel's bottom): a pane
    // that starts below the splitter ends at the bottom, one that starts at
    // the top ends above the splitter.
    struct Case {
        int paneTop;
        TRect pane;
        TRect splitter;
    };
    // In the first case the pane's bottom (400) is below the splitter's (303), so the pane goes at
    // 200..300 and the splitter above it at 197..200. In the second the pane ends at 100 and the
    // splitter at 303, so the splitter takes 297..300 and the pane 197..297.
    const Case cases[] = {
            {300, Rect(0, 200, 200, 300), Rect(0, 197, 200, 200)},
            {0, Rect(0, 197, 200, 297), Rect(0, 297, 200, 300)},
    };
    for (const Case& test : cases) {
        TPanel* panel = TPanel::Create(Form);
        panel->SetBevelOuter(bvNone);
        panel->SetBounds(0, 0, 200, 300);
        panel->SetParent(Form);
        TControl* filler = Child(panel, alClient, Bounds(0, 0, 10, 10), true);
        TSplitter* splitter = TSplitter::Create(panel);
        splitter->SetAlign(alBottom);
        splitter->SetBounds(0, 300, 200, 3);
        splitter->SetParent(panel);
        TControl* pane = Child(panel, alBottom, Bounds(0, test.paneTop, 200, 100), true);

        EXPECT_EQ(pane->BoundsRect(), test.pane);
        EXPECT_EQ(splitter->BoundsRect(), test.splitter);
        // The client filler ends at the higher of the two bottom controls' tops.
        EXPECT_EQ(filler->BoundsRect(), Rect(0, 0, 200, std::min(test.pane.Top, test.splitter.Top)));
        // Realigning keeps the order.
        panel->SetHeight(400);
        // At height 400 the pane's bottom moves down by the same 100 rows in both cases, so the
        // stacking order survives realignment.
        EXPECT_EQ(pane->BoundsRect().Bottom, test.pane.Bottom + 100);
        panel->Free();
    }
}

TEST_F(Alignment, SplitterResizesTheControlItLiesAgainst) {
    TPanel* panel = TPanel::Create(Form);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(0, 0, 200, 300);
    panel->SetParent(Form);
    TControl* filler = Child(panel, alClient, Bounds(0, 0, 10, 10), true);
    TSplitter* splitter = TSplitter::Create(panel);
    splitter->SetAlign(alBottom);
    splitter->SetBounds(0, 300, 200, 4);
    splitter->SetParent(panel);
    TControl* pane = Child(panel, alBottom, Bounds(0, 300, 200, 100), true);
    // The pane lies at 200..300 with the splitter at 196..200 just above it, so the pane is the
    // control the splitter resizes.
    ASSERT_EQ(splitter->FindResizedControl(), pane);

    // Dragging the splitter 30 pixels up makes the pane 30 pixels taller.
    Press(panel, {50, 197});
    Move(panel, {50, 167});
    Release(panel, {50, 167});
    // The press at y 197 lands inside the splitter's 196..200 band. After the 30 pixel drag the
    // splitter sits at 166, and the filler above it shrinks to 166 rows.
    EXPECT_EQ(pane->Height(), 130);
    EXPECT_EQ(splitter->Top(), 166);
    EXPECT_EQ(filler->Height(), 166);
}

// Places custom-aligned children side by side in the order of their Tag,
// advancing the align rectangle's left edge.
class TBar : public TCustomControl {
    VN_CLASS(TBar, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    int Positions = 0;

protected:
    // A lower Tag sorts first.
    bool CustomAlignInsertBefore(TControl* C1, TControl* C2) override { return C1->Tag() < C2->Tag(); }
    // Positions counts calls, so a test can see how many placements ran. Each child goes at the
    // rectangle's current left and top, then the left edge advances by the child's width so the
    // next child starts after it.
    void CustomAlignPosition(TControl*, int& NewLeft, int& NewTop, int& NewWidth, int&, TRect& AlignRect,
                             const TAlignInfo& AlignInfo) override {
        ++Positions;
        EXPECT_EQ(AlignInfo.Align, alCustom);
        NewLeft = AlignRect.Left;
        NewTop = AlignRect.Top;
        AlignRect.Left += NewWidth;
    }
};

TEST_F(Alignment, CustomAlignmentUsesTheOrderAndCarriesTheRectangle) {
    TBar* bar = TBar::Create(Form);
    bar->SetBounds(0, 0, 300, 24);
    bar->SetParent(Form);
    // Alignment stays off while the children are added, so their final order comes only from the
    // tags.
    bar->DisableAlign();
    const int tags[] = {3, 1, 2};
    std::vector<TControl*> items;
    for (int tag : tags) {
        TControl* c = Child(bar, alCustom, Bounds(0, 0, 10 * tag, 20));
        c->SetTag(tag);
        items.push_back(c);
    }
    bar->EnableAlign();
    // Tag 1 (width 10) first, then tag 2 (20), then tag 3 (30).
    EXPECT_EQ(items[1]->Left(), 0);
    EXPECT_EQ(items[2]->Left(), 10);
    EXPECT_EQ(items[0]->Left(), 30);
}

// Suspension is counted: two DisableAlign calls need two EnableAlign calls. The width change and
// the Realign made meanwhile do no placement until the second EnableAlign, which runs exactly one.
TEST_F(Alignment, SuspendedAlignmentRunsOnceWhenResumed) {
    TBar* bar = TBar::Create(Form);
    bar->SetBounds(0, 0, 300, 24);
    bar->SetParent(Form);
    TControl* c = Child(bar, alCustom, Bounds(0, 0, 10, 20));
    // The counter is reset to discount any placements made while the child was added.
    bar->Positions = 0;
    bar->DisableAlign();
    bar->DisableAlign();
    c->SetWidth(20);
    bar->Realign();
    bar->EnableAlign();
    EXPECT_EQ(bar->Positions, 0);
    bar->EnableAlign();
    EXPECT_EQ(bar->Positions, 1);
}

TEST_F(Alignment, AnchorsKeepDistancesToTheParentsEdges) {
    struct Case {
        TAnchors anchors;
        TRect expected;
    };
    // The panel grows from 100 by 50 to 200 by 100. A right anchor without a left one shifts the
    // control 100 to 110..160, and left with right stretches it to 160. A bottom anchor moves the
    // rows from 10..30 to 60..80.
    const Case cases[] = {
            {{akLeft, akTop}, Rect(10, 10, 60, 30)},
            {{akTop, akRight}, Rect(110, 10, 160, 30)},
            {{akLeft, akTop, akRight}, Rect(10, 10, 160, 30)},
            {{akLeft, akBottom}, Rect(10, 60, 60, 80)},
            {{akLeft, akTop, akRight, akBottom}, Rect(10, 10, 160, 80)},
    };
    for (const Case& test : cases) {
        TPanel* panel = TPanel::Create(Form);
        panel->SetBevelOuter(bvNone);
        panel->SetBounds(0, 0, 100, 50);
        panel->SetParent(Form);
        TControl* c = Child(panel, alNone, Rect(10, 10, 60, 30), true);
        c->SetAnchors(test.anchors);
        panel->SetBounds(0, 0, 200, 100);
        EXPECT_EQ(c->BoundsRect(), test.expected);
        panel->Free();
    }
}

// MaxWidth 150 caps the top control inside the 200 wide panel, and MinHeight 30 raises it from 10.
// The client therefore starts at the top control's actual height of 30.
TEST_F(Alignment, ConstraintsLimitAlignedSizesAndGiveBackTheRest) {
    TPanel* panel = TPanel::Create(Form);
    panel->SetBevelOuter(bvNone);
    panel->SetBounds(0, 0, 200, 100);
    panel->SetParent(Form);
    TControl* top = Child(panel, alTop, Bounds(0, 0, 10, 10), true);
    top->Constraints().SetMaxWidth(150);
    top->Constraints().SetMinHeight(30);
    TControl* client = Child(panel, alClient, Bounds(0, 0, 10, 10));
    panel->Realign();
    EXPECT_EQ(top->Width(), 150);
    EXPECT_EQ(top->Height(), 30);
    EXPECT_EQ(client->Top(), 30);
}

TEST_F(Alignment, PanelBordersAndBevelsShrinkTheAlignRectangle) {
    TPanel* panel = TPanel::Create(Form);
    panel->SetBounds(0, 0, 100, 60);
    panel->SetBevelOuter(bvRaised);
    panel->SetBevelInner(bvLowered);
    panel->SetBorderWidth(3);
    panel->SetParent(Form);
    TControl* client = Child(panel, alClient, Bounds(0, 0, 10, 10));
    // The 100 by 60 panel insets its client by 5 on each side: the 3 of BorderWidth plus the two
    // bevels.
    EXPECT_EQ(client->BoundsRect(), Rect(5, 5, 95, 55));

    // A single border is a frame outside the client area.
    panel->SetBorderStyle(bsSingle);
    // The single border frame takes 2 pixels on each side, leaving a client width of 96. The
    // control keeps its 5 inset inside that, ending at 91 and 51.
    EXPECT_EQ(panel->ClientWidth(), 96);
    EXPECT_EQ(client->BoundsRect(), Rect(5, 5, 91, 51));
}

}  // namespace
