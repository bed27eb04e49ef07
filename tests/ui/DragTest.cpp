// The in-process drag manager: targets, states, acceptance, thresholds,
// windowless sources and targets.
#include "UiFixture.h"

#include "platform/ui/DragDrop.h"

namespace {

// Accepts drops on its left half; records what it is told.
class TTarget : public TCustomControl {
    VN_CLASS(TTarget, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    std::vector<std::string> Log;

    // Each call logs "state X,Y"; the names array follows the TDragState order enter, leave, move.
    void DragOver(TObject*, int X, int Y, TDragState State, bool& Accept) override {
        static const char* names[] = {"enter", "leave", "move"};
        Log.push_back(std::string(names[State]) + " " + std::to_string(X) + "," + std::to_string(Y));
        // With the target's width of 100, only X below 50 is accepted.
        Accept = X < Width() / 2;
    }
    void DragDrop(TObject*, int X, int Y) override {
        Log.push_back("drop " + std::to_string(X) + "," + std::to_string(Y));
    }
};

class TGraphicTarget : public TGraphicControl {
    VN_CLASS(TGraphicTarget, TGraphicControl)

public:
    using TGraphicControl::TGraphicControl;
    int Drops = 0;
    void DragOver(TObject*, int, int, TDragState, bool& Accept) override { Accept = true; }
    void DragDrop(TObject*, int, int) override { ++Drops; }
};

class DragAndDrop : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        Source = TCustomControl::Create(Form);
        Source->SetBounds(0, 0, 50, 50);
        Source->SetParent(Form);
        Target = TTarget::Create(Form);
        Target->SetBounds(100, 0, 100, 100);
        Target->SetParent(Form);
        // Records the target reported at the end of every drag, null when nothing took the drop.
        Source->OnEndDrag = [this](TObject*, TObject* target, int, int) {
            EndTarget = target;
            ++EndDrags;
        };
    }
    TCustomControl* Source = nullptr;
    TTarget* Target = nullptr;
    // A non-null sentinel, so a test can tell a reported null target from an OnEndDrag that never
    // ran.
    TObject* EndTarget = reinterpret_cast<TObject*>(1);
    int EndDrags = 0;
};

TEST_F(DragAndDrop, AnAcceptedDropReachesTheTargetInItsClientCoordinates) {
    // The drag start point comes from the cursor, so it is placed over the source before each
    // BeginDrag.
    Mouse->SetCursorPos(Source->ClientToScreen({10, 10}));
    Source->BeginDrag(true);
    TDragManager& drag = TDragManager::Instance();
    drag.DragTo(Target->ClientToScreen({5, 6}));
    drag.DragTo(Target->ClientToScreen({20, 30}));
    drag.EndDrag(true);
    // Points reach the target in its own client coordinates, and the drop comes at the last
    // position moved to.
    EXPECT_EQ(Target->Log, (std::vector<std::string>{"enter 5,6", "move 20,30", "drop 20,30"}));
    EXPECT_EQ(EndTarget, Target);
    EXPECT_EQ(EndDrags, 1);
    EXPECT_FALSE(drag.Dragging());
}

// X of 80 is past the accepting half, so there is no drop and OnEndDrag reports a null target.
TEST_F(DragAndDrop, ARefusedDropIsNotDeliveredAndLeavingIsReported) {
    Mouse->SetCursorPos(Source->ClientToScreen({10, 10}));
    Source->BeginDrag(true);
    TDragManager& drag = TDragManager::Instance();
    drag.DragTo(Target->ClientToScreen({80, 10}));
    drag.EndDrag(true);
    EXPECT_EQ(Target->Log, (std::vector<std::string>{"enter 80,10"}));
    EXPECT_EQ(EndTarget, nullptr);

    Target->Log.clear();
    Mouse->SetCursorPos(Source->ClientToScreen({10, 10}));
    Source->BeginDrag(true);
    drag.DragTo(Target->ClientToScreen({10, 10}));
    drag.DragTo(Source->ClientToScreen({10, 10}));
    drag.EndDrag(true);
    // Leaving is reported at the source point in the target's coordinates: source client 10 minus
    // the target's left of 100 gives -90.
    EXPECT_EQ(Target->Log, (std::vector<std::string>{"enter 10,10", "leave -90,10"}));
}

// The threshold is tested per axis: from (10,10), moving to (15,15) is 5 on each axis and stays
// inactive although the diagonal is longer, while (16,10) is 6 on X and starts the drag.
TEST_F(DragAndDrop, ADelayedDragStartsPastTheThresholdOnly) {
    Mouse->SetCursorPos(Source->ClientToScreen({10, 10}));
    Source->BeginDrag(false, 5);
    TDragManager& drag = TDragManager::Instance();
    // A pending drag counts as dragging but not yet as active.
    EXPECT_TRUE(drag.Dragging());
    EXPECT_FALSE(drag.Active());
    drag.DragTo(Source->ClientToScreen({15, 15}));
    EXPECT_FALSE(drag.Active());
    drag.DragTo(Source->ClientToScreen({16, 10}));
    EXPECT_TRUE(drag.Active());
    drag.EndDrag(false);
    EXPECT_EQ(EndDrags, 1);
}

TEST_F(DragAndDrop, TheMouseDrivesADragAndWindowlessControlsAreTargets) {
    TGraphicTarget* glyph = TGraphicTarget::Create(Form);
    glyph->SetBounds(60, 60, 16, 16);
    glyph->SetParent(Form);
    // The drag begins from inside the source's own mouse-down handler.
    Source->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) { Source->BeginDrag(true); };
    Press(Source, {10, 10});
    // Move and Release take points in the source's client coordinates, so the glyph's point is
    // converted through the screen.
    const TPoint over = Source->ScreenToClient(glyph->ClientToScreen({4, 4}));
    Move(Source, over);
    EXPECT_EQ(TDragManager::Instance().Target(), glyph);
    Release(Source, over);
    EXPECT_EQ(glyph->Drops, 1);
    EXPECT_EQ(EndTarget, glyph);
}

TEST_F(DragAndDrop, FreeingTheTargetDuringTheDragForgetsIt) {
    Mouse->SetCursorPos(Source->ClientToScreen({10, 10}));
    Source->BeginDrag(true);
    TDragManager& drag = TDragManager::Instance();
    drag.DragTo(Target->ClientToScreen({10, 10}));
    // The target is freed while the drag is still in progress.
    Target->Free();
    EXPECT_EQ(drag.Target(), nullptr);
    drag.EndDrag(true);
    // No drop reaches a freed target, so the end of the drag reports null.
    EXPECT_EQ(EndTarget, nullptr);
}

}  // namespace
