// A control living inside a widget of a Qt application (its parent window):
// where its widget goes, screen coordinates, input and drags reaching it, and
// what happens when the foreign widget is deleted before the control.
#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <memory>

#include "UiFixture.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/ExtCtrls.h"

namespace {

// Counts its clicks and its window's creation and destruction.
class TEmbeddedProbe : public TCustomControl {
    VN_CLASS(TEmbeddedProbe, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    int Clicks = 0;
    int Destroyed = 0;

protected:
    void Click() override { ++Clicks; }
    // Counts each window destruction before the inherited call.
    void DestroyWnd() override {
        ++Destroyed;
        inherited::DestroyWnd();
    }
};

class ParentWindowTest : public UiFixture {
protected:
    // Host is a shown top-level widget at (40,30); Probe has no owner and no parent control, so
    // only SetParentWindow places it.
    void SetUp() override {
        UiFixture::SetUp();
        Host = std::make_unique<QWidget>();
        Host->setGeometry(40, 30, 300, 200);
        Host->show();
        Probe = TEmbeddedProbe::Create(nullptr);
        Probe->SetBounds(10, 20, 200, 150);
    }
    void TearDown() override {
        // Probe is null after the test that frees it through FreeAndNil; the control goes before
        // Host.
        if (Probe) Probe->Free();
        Host.reset();
        UiFixture::TearDown();
    }

    std::unique_ptr<QWidget> Host;
    TEmbeddedProbe* Probe = nullptr;
};

TEST_F(ParentWindowTest, WidgetIsAChildOfTheParentWindowAtTheControlsBounds) {
    // Setting a parent window allocates the handle; the widget becomes a visible child of Host at
    // the control's bounds.
    Probe->SetParentWindow(Host.get());
    ASSERT_TRUE(Probe->HandleAllocated());
    QWidget* widget = Probe->Handle();
    EXPECT_EQ(widget->parentWidget(), Host.get());
    EXPECT_FALSE(widget->isWindow());
    EXPECT_TRUE(widget->isVisible());
    EXPECT_TRUE(Probe->Showing());
    EXPECT_EQ(widget->geometry(), QRect(10, 20, 200, 150));

    // Later bounds and visibility changes go straight to the embedded widget.
    Probe->SetBounds(0, 0, 250, 180);
    EXPECT_EQ(widget->geometry(), QRect(0, 0, 250, 180));
    Probe->Hide();
    EXPECT_FALSE(widget->isVisible());
    EXPECT_FALSE(Probe->Showing());
}

TEST_F(ParentWindowTest, ScreenCoordinatesFollowTheParentWindow) {
    Probe->SetParentWindow(Host.get());
    const QPoint origin = Host->mapToGlobal(QPoint(10, 20));
    // Client (5,6) maps through Host's global origin of the control's offset (10,20).
    EXPECT_EQ(Probe->ClientToScreen({5, 6}), (TPoint{origin.x() + 5, origin.y() + 6}));
    EXPECT_EQ(Probe->ScreenToClient({origin.x(), origin.y()}), (TPoint{0, 0}));
}

TEST_F(ParentWindowTest, MouseInputAndDragTargetsReachControlsInside) {
    Probe->SetParentWindow(Host.get());
    auto* panel = TPanel::Create(Probe);
    panel->SetBounds(50, 40, 60, 50);
    panel->SetParent(Probe);

    Click(Probe, {5, 5});
    EXPECT_EQ(Probe->Clicks, 1);
    // The innermost control under the point is returned; (-20,-20) lies outside Probe, so there is
    // no target.
    EXPECT_EQ(TDragManager::FindDragTarget(panel->ClientToScreen({5, 5})), panel);
    EXPECT_EQ(TDragManager::FindDragTarget(Probe->ClientToScreen({5, 5})), Probe);
    EXPECT_EQ(TDragManager::FindDragTarget(Probe->ClientToScreen({-20, -20})), nullptr);
}

TEST_F(ParentWindowTest, MovingToAnotherParentWindowKeepsTheWidget) {
    Probe->SetParentWindow(Host.get());
    QWidget* widget = Probe->Handle();
    QWidget other;
    other.show();
    // Moving to another parent window reparents the same widget, and DestroyWnd is not called.
    Probe->SetParentWindow(&other);
    EXPECT_EQ(Probe->Handle(), widget);
    EXPECT_EQ(widget->parentWidget(), &other);
    EXPECT_TRUE(widget->isVisible());
    EXPECT_EQ(Probe->Destroyed, 0);

    // No parent window: the window goes; the next one is a top-level window again.
    Probe->SetParentWindow(nullptr);
    EXPECT_FALSE(Probe->HandleAllocated());
    EXPECT_EQ(Probe->Destroyed, 1);
    // Asking for the handle again creates a widget without a parent.
    EXPECT_TRUE(Probe->Handle()->isWindow());
}

TEST_F(ParentWindowTest, DeletingTheParentWindowFirstTakesOnlyTheControlsWindow) {
    Probe->SetParentWindow(Host.get());
    auto* panel = TPanel::Create(Probe);
    panel->SetParent(Probe);
    QPointer<QWidget> widget = Probe->Handle();
    QPointer<QWidget> panelWidget = panel->Handle();

    // Deleting Host destroys both widgets; the control drops its parent window and handles, with
    // DestroyWnd called once for Probe.
    Host.reset();
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(panelWidget.isNull());
    EXPECT_EQ(Probe->ParentWindow(), nullptr);
    EXPECT_FALSE(Probe->HandleAllocated());
    EXPECT_FALSE(panel->HandleAllocated());
    EXPECT_EQ(Probe->Destroyed, 1);

    // The control lives on and can be put into another widget.
    QWidget other;
    Probe->SetParentWindow(&other);
    EXPECT_EQ(Probe->Handle()->parentWidget(), &other);
    // Handles are made again under the new parent, and the panel's widget goes inside Probe's
    // client widget.
    EXPECT_EQ(panel->Handle()->parentWidget(), Probe->ClientHandle());
}

TEST_F(ParentWindowTest, FreeingTheControlFirstLeavesTheParentWindowAlone) {
    Probe->SetParentWindow(Host.get());
    QPointer<QWidget> widget = Probe->Handle();
    // FreeAndNil leaves Probe null so TearDown skips it; processing messages lets the widget's
    // deletion finish before Host's children are checked.
    FreeAndNil(Probe);
    Application->ProcessMessages();
    EXPECT_TRUE(widget.isNull());
    EXPECT_TRUE(Host->children().isEmpty());
}

}  // namespace
