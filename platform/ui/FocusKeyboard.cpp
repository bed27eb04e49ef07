// Focus and keyboard handling of windowed controls: whether and how a control takes the
// focus, the tab order of a parent's children, and the key and enter/exit events.

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "platform/ui/Controls.h"

// A control can take focus only if it and all its ancestors are visible and enabled, and the
// outermost ancestor's widget is shown.
bool TWinControl::CanFocus() const {
    const TControl* form = nullptr;
    for (const TControl* c = this; c; c = c->Parent()) {
        if (!c->Visible() || !c->Enabled()) return false;
        form = c;
    }
    const auto* top = static_cast<const TWinControl*>(form);
    return top->FHandle && top->FHandle->isVisible();
}

void TWinControl::SetFocus() {
    // SetFocus throws instead of failing quietly, so callers check CanFocus first.
    if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
    // The outer widget passes the focus on to the client widget.
    QWidget* widget = Handle();
    QWidget* window = widget->window();
    // Activates the containing top-level window first, so the focus change lands in an active
    // window.
    if (!window->isActiveWindow()) {
        window->activateWindow();
        QApplication::setActiveWindow(window);
    }
    widget->setFocus(Qt::OtherFocusReason);
}

bool TWinControl::Focused() const {
    // Either the client widget or the outer widget may hold the focus.
    return (FClientHandle && FClientHandle->hasFocus()) || (FHandle && FHandle->hasFocus());
}

void TWinControl::SetTabStop(bool value) {
    if (value == FTabStop) return;
    FTabStop = value;
    // TabStop takes effect by rebuilding the widget setup, so this happens only once the client
    // widget exists.
    if (FClientHandle) InitWidget();
}

int TWinControl::TabOrder() const {
    if (!FParent) return -1;
    const auto& list = FParent->FTabList;
    const auto it = std::find(list.begin(), list.end(), this);
    // Returns the position in the parent's tab list, or -1 when there is no parent or the control
    // is not listed.
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int value) {
    if (!FParent) return;
    auto& list = FParent->FTabList;
    std::erase(list, this);
    // Clamping after removal makes out-of-range values append or prepend. For example, 10 among
    // three other controls puts it at index 3.
    value = std::clamp(value, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + value, this);
    FParent->UpdateTabChain();
}

void TWinControl::UpdateTabChain() {
    QWidget* previous = nullptr;
    for (TWinControl* c : FTabList) {
        // Controls without a client widget are left out of the Qt tab chain, and their neighbours
        // are linked directly.
        if (!c->FClientHandle) continue;
        if (previous) QWidget::setTabOrder(previous, c->FClientHandle);
        previous = c->FClientHandle;
    }
}

bool TWinControl::WantsKey(uint16_t) const { return false; }

void TWinControl::KeyDown(uint16_t& Key, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(uint16_t& Key, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
    if (OnKeyPress) OnKeyPress(this, Key);
}

void TWinControl::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
    if (OnExit) OnExit(this);
}
