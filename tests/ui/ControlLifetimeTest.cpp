// Lifetime of controls: parent and owner kept apart, handles created and
// released, notifications while things are freed, a control freed by its
// own event handler.
#include <functional>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QWidget>

#include "UiFixture.h"

namespace {

// Counts its window's creation and destruction.
class TProbeControl : public TCustomControl {
    VN_CLASS(TProbeControl, TCustomControl)

public:
    using TCustomControl::TCustomControl;
    // Counts each call of the CreateWnd override, so a RecreateWnd shows up as a second creation.
    int Created = 0;
    // Counts each call of the DestroyWnd override on this control only.
    int Destroyed = 0;
    // Shared by every probe, so a test reads it to learn whether any control's DestroyWnd ran; it
    // is never reset automatically and must be zeroed before the step it measures.
    static inline int AllDestroyed = 0;

protected:
    void CreateWnd() override {
        // The inherited call comes first, so Created is bumped only once the window really exists.
        inherited::CreateWnd();
        ++Created;
    }
    void DestroyWnd() override {
        // Both counters are bumped before the inherited release, while the window still exists.
        ++Destroyed;
        ++AllDestroyed;
        inherited::DestroyWnd();
    }
};

// Frees another component when told that a watched one goes away.
class TWatcher : public TComponent {
    VN_CLASS(TWatcher, TComponent)

public:
    using TComponent::TComponent;
    // Compared by pointer only; a removal notice for any other component is ignored apart from the
    // inherited handling.
    TComponent* Watched = nullptr;
    // Freed through FreeAndNil when Watched goes away, so a test can check it for null afterwards.
    TComponent* FreeOnRemoval = nullptr;
    int Removals = 0;

    void Notification(TComponent* AComponent, TOperation Operation) override {
        if (Operation == opRemove && AComponent == Watched) {
            ++Removals;
            // Cleared first, so a second opRemove for the same pointer is not counted again.
            Watched = nullptr;
            FreeAndNil(FreeOnRemoval);
        }
        // Passed on in every case so the base class still does its own handling of the notice.
        inherited::Notification(AComponent, Operation);
    }
};

using ControlLifetime = UiFixture;

// Ownership and parentage differ here: the controls are owned by owner but parented to panel, so
// freeing panel must free them and also take them out of owner's component list.
TEST_F(ControlLifetime, WindowedParentFreesChildrenOwnedByOthers) {
    TComponent* owner = TComponent::Create(nullptr);
    TProbeControl* panel = TProbeControl::Create(Form);
    panel->SetParent(Form);
    TProbeControl* windowed = TProbeControl::Create(owner);
    windowed->SetParent(panel);
    TGraphicControl* graphic = TGraphicControl::Create(owner);
    graphic->SetParent(panel);
    ASSERT_EQ(owner->ComponentCount(), 2);
    // The QPointer turns null once the widget is deleted, which lets the test see the widget go
    // without touching freed memory.
    QPointer<QWidget> childWidget = windowed->Handle();
    ASSERT_TRUE(childWidget);

    panel->Free();
    // Widget deletion may be deferred to the event loop, so the null check below needs this pass.
    Application->ProcessMessages();

    EXPECT_EQ(owner->ComponentCount(), 0);
    EXPECT_TRUE(childWidget.isNull());
    EXPECT_EQ(Form->ControlCount(), 0);
    // Both of owner's components are gone by now, so this frees an empty owner.
    owner->Free();
}

// The reverse case: freeing owner frees controls that sit on panel, which must then hold no stale
// child controls or leftover child widgets while keeping its own window.
TEST_F(ControlLifetime, OwnerFreesControlParentedElsewhere) {
    TComponent* owner = TComponent::Create(nullptr);
    TProbeControl* panel = TProbeControl::Create(Form);
    panel->SetParent(Form);
    TProbeControl* windowed = TProbeControl::Create(owner);
    windowed->SetParent(panel);
    TGraphicControl* graphic = TGraphicControl::Create(owner);
    graphic->SetParent(panel);
    QPointer<QWidget> childWidget = windowed->Handle();

    owner->Free();
    Application->ProcessMessages();

    EXPECT_EQ(panel->ControlCount(), 0);
    EXPECT_TRUE(childWidget.isNull());
    EXPECT_TRUE(panel->HandleAllocated());
    // Child widgets live under the client handle, so this is where leftovers would show.
    EXPECT_TRUE(panel->ClientHandle()->findChildren<QWidget*>().isEmpty());
}

TEST_F(ControlLifetime, HandlesFollowTheParentAndRecreateRunsTheOverrides) {
    TProbeControl* panel = TProbeControl::Create(Form);
    TProbeControl* child = TProbeControl::Create(Form);
    child->SetParent(panel);
    // Panel has no parent yet, so the child has no windowed chain to create its window in.
    EXPECT_FALSE(child->HandleAllocated());

    panel->SetParent(Form);
    EXPECT_TRUE(panel->HandleAllocated());
    EXPECT_TRUE(child->HandleAllocated());
    // Children are placed in the parent's client handle, not in its outer Handle.
    EXPECT_EQ(child->Handle()->parentWidget(), panel->ClientHandle());

    // Recreation goes through both overrides for the panel and its child: one destruction and a
    // second creation each.
    panel->RecreateWnd();
    EXPECT_EQ(panel->Destroyed, 1);
    EXPECT_EQ(child->Destroyed, 1);
    EXPECT_EQ(panel->Created, 2);
    EXPECT_EQ(child->Created, 2);

    // Taking the child out of a windowed parent releases its window.
    child->SetParent(nullptr);
    // The child has no owner, so it is freed by hand below.
    EXPECT_FALSE(child->HandleAllocated());
    child->Free();
}

TEST_F(ControlLifetime, FreeingReleasesWindowsWithoutTheWindowOverrides) {
    // A DestroyWnd override may use state its own Destroy body has freed
    // already, so freeing releases the windows directly.
    TProbeControl* panel = TProbeControl::Create(Form);
    panel->SetParent(Form);
    TProbeControl* child = TProbeControl::Create(Form);
    child->SetParent(panel);
    ASSERT_TRUE(child->HandleAllocated());
    TWatcher* watcher = TWatcher::Create(nullptr);
    child->FreeNotification(watcher);
    watcher->Watched = child;
    // Earlier tests may have bumped the shared counter, so it is zeroed just before the free it
    // measures.
    TProbeControl::AllDestroyed = 0;

    panel->Free();

    EXPECT_EQ(TProbeControl::AllDestroyed, 0);
    // The free notice still arrives although the window overrides are skipped.
    EXPECT_EQ(watcher->Removals, 1);
    watcher->Free();
}

TEST_F(ControlLifetime, NotificationHandlerMayFreeAnotherControl) {
    TProbeControl* first = TProbeControl::Create(Form);
    first->SetParent(Form);
    // Unowned, so nothing but the watcher's FreeAndNil frees it.
    TProbeControl* second = TProbeControl::Create(nullptr);
    second->SetParent(Form);
    TWatcher* watcher = TWatcher::Create(nullptr);
    watcher->Watched = first;
    watcher->FreeOnRemoval = second;
    first->FreeNotification(watcher);

    // The watcher frees second from inside first's removal notice, so two controls leave the form
    // during one Free.
    first->Free();
    Application->ProcessMessages();

    EXPECT_EQ(watcher->Removals, 1);
    EXPECT_EQ(watcher->FreeOnRemoval, nullptr);
    // Zero means both first and second were taken off the form.
    EXPECT_EQ(Form->ControlCount(), 0);
    watcher->Free();
}

TEST_F(ControlLifetime, ControlFreedByItsOwnMouseHandler) {
    TProbeControl* victim = TProbeControl::Create(Form);
    victim->SetParent(Form);
    victim->SetBounds(10, 10, 50, 50);
    // The handler frees the control while its own mouse event is still being dispatched.
    victim->OnMouseDown = [](TObject* sender, TMouseButton, TShiftState, int, int) { sender->Free(); };
    QPointer<QWidget> widget = victim->Handle();

    Press(victim, {5, 5});
    // The widget that was dispatching survives until the event loop runs.
    EXPECT_FALSE(widget.isNull());
    // The control is off the form at once even though its widget still exists.
    EXPECT_EQ(Form->ControlCount(), 0);
    Application->ProcessMessages();
    EXPECT_TRUE(widget.isNull());
}

// A windowless control has no widget, so input is sent to Form at a point inside the victim:
// (20,20) lies within bounds 10..50 on both axes.
TEST_F(ControlLifetime, WindowlessControlFreedByItsOwnHandlers) {
    // Freed on button up, on a double click, and by its click.
    struct Case {
        const char* what;
        std::function<void(TGraphicControl*)> arm;
        bool doubleClick;
    };
    const Case cases[] = {
            {"mouse up",
             [](TGraphicControl* c) {
                 c->OnMouseUp = [](TObject* s, TMouseButton, TShiftState, int, int) { s->Free(); };
             },
             false},
            {"click", [](TGraphicControl* c) { c->OnClick = [](TObject* s) { s->Free(); }; }, false},
            {"double click", [](TGraphicControl* c) { c->OnDblClick = [](TObject* s) { s->Free(); }; }, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Unowned, so a case that fails to free the victim leaves it on the form and the count
        // check below fails.
        TGraphicControl* victim = TGraphicControl::Create(nullptr);
        victim->SetBounds(10, 10, 40, 40);
        victim->SetParent(Form);
        // Sets just one handler on the victim, the one named by the case.
        test.arm(victim);
        if (test.doubleClick)
            DoubleClick(Form, {20, 20});
        else
            Click(Form, {20, 20});
        EXPECT_EQ(Form->ControlCount(), 0);
    }
}

// The focus puts the key on the victim's client widget; the handler frees the control only for a
// plain Delete with no modifiers.
TEST_F(ControlLifetime, ControlFreedByItsOwnKeyHandlerWhileFocused) {
    TProbeControl* victim = TProbeControl::Create(Form);
    victim->SetParent(Form);
    victim->SetTabStop(true);
    victim->OnKeyDown = [](TObject* sender, uint16_t& key, TShiftState shift) {
        if (key == VK_DELETE && shift.Empty()) sender->Free();
    };
    victim->SetFocus();
    QPointer<QWidget> client = victim->ClientHandle();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Delete, Qt::NoModifier);
    // sendEvent dispatches at once, so the handler has run by the next line.
    QApplication::sendEvent(client, &press);
    EXPECT_EQ(Form->ControlCount(), 0);
    Application->ProcessMessages();
    EXPECT_TRUE(client.isNull());
}

TEST_F(ControlLifetime, ControlFreedByItsOwnPostedMessage) {
    TProbeControl* victim = TProbeControl::Create(Form);
    victim->SetParent(Form);
    // The message is queued, so the control is still on the form until the queue is processed.
    PostMessage(victim, CM_RELEASE);
    EXPECT_EQ(Form->ControlCount(), 1);
    Application->ProcessMessages();
    EXPECT_EQ(Form->ControlCount(), 0);
}

}  // namespace
