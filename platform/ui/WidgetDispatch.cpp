/*
 * Turns Qt widget events into the control framework's message and handler calls. Each TBridge
 * override calls one TWidgetDispatch method, which does its work inside CallGuarded for the owning
 * TWinControl; local flags then decide whether the widget's own Qt handling still runs. Frame-role
 * widgets turn mouse input into non-client messages, and with StartFrameTrack and StopFrameTrack
 * they share one file-level gFrameTrack record that MouseMove reads to move or size the control.
 * Client widgets send mouse input to the graphic child under the point, or to the target kept in
 * FMouseCapture from press to release. After handlers run, w->Control() is checked again, because
 * a handler may free the control and so detach the widget.
 */
#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/DispatchGuard.h"
#include "platform/ui/DragDrop.h"
#include "platform/ui/Forms.h"
#include "platform/ui/KeyMapping.h"
#include "platform/ui/WidgetBridge.h"

// The type is registered once, on the first call, through a function-local static. Every posted
// TMessageEvent and every check in Event therefore compare against the same type id.
QEvent::Type TMessageEvent::EventType() {
    static const QEvent::Type type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

namespace {

// Native Qt controls do their own input handling after ours; our own widgets
// consume their events (Qt would pass an ignored event on to the parent).
bool IsNative(IControlWidget* w) {
    // A Whole-role widget is native only when its control is not a TCustomControl. TCustomControl
    // descendants handle input themselves even without a frame.
    return w->Role() == TWidgetRole::Whole && !dynamic_cast<TCustomControl*>(w->Control());
}

// Converts the event's floating-point position to whole widget-local pixels; toPoint rounds to the
// nearest integer.
TPoint LocalPoint(const QMouseEvent* e) {
    const QPoint p = e->position().toPoint();
    return {p.x(), p.y()};
}

// A point on the frame widget (caption and border included) in screen coordinates.
TPoint FrameToScreen(TWinControl* control, TPoint local) {
    // Frame-local (0,0) is the top-left corner of the frame. With the client origin at (100,130)
    // and insets Left 4, Top 26, that point maps to screen (96,104).
    const TRect ins = control->NonClientInsets();
    const TPoint origin = control->ClientOrigin();
    return {origin.X - ins.Left + local.X, origin.Y - ins.Top + local.Y};
}

// Every button other than right and middle, including extra side buttons, maps to mbLeft.
TMouseButton ToButton(Qt::MouseButton button) {
    switch (button) {
        case Qt::RightButton:
            return mbRight;
        case Qt::MiddleButton:
            return mbMiddle;
        default:
            return mbLeft;
    }
}

// The control a client-area point belongs to: a graphic child under the
// point, or the windowed control itself.
TControl* TargetAt(TWinControl* control, TPoint p) {
    if (TControl* graphic = control->ControlAtPos(p, false)) return graphic;
    // Falling back to the control means the result is never null, and callers dereference it
    // without checking.
    return control;
}

// Whether target still exists after a handler ran: the windowed control is
// alive (its widget still knows it), and a windowless target is still one
// of its children (a freed child has left the list).
bool Alive(IControlWidget* w, TWinControl* control, TControl* target) {
    // A widget is detached when its control is released, so a null Control() means the control
    // itself is gone.
    if (!w->Control()) return false;
    if (target == control) return true;
    // Scans the current child list; a child freed during the handler is no longer found.
    for (int i = 0; i < control->ControlCount(); ++i)
        if (control->Controls(i) == target) return true;
    return false;
}

TPoint ToTarget(TWinControl* control, TControl* target, TPoint p) {
    if (target == control) return p;
    // Graphic children get coordinates relative to their own top-left corner. For example, (50,40)
    // on a child at Left 10, Top 20 becomes (40,20).
    return {p.X - target->Left(), p.Y - target->Top()};
}

// The state of a frame drag (moving by the caption or sizing by an edge).
struct TFrameTrack {
    // Null when no frame drag is running. Only the control named here reacts to frame mouse moves.
    TWinControl* Control = nullptr;
    int Hit = HTNOWHERE;
    // The screen point of the press. Deltas are measured from it, not from the previous move.
    TPoint Start;
    // The bounds at the press. Each move sets absolute bounds from this copy instead of adding to
    // the last result.
    TRect StartBounds;
};
// One frame drag at a time for the whole process; a new StartFrameTrack replaces any earlier one.
TFrameTrack gFrameTrack;

}  // namespace

void TWidgetDispatch::Paint(IControlWidget* w, QPaintEvent*, const Inherited& inherited) {
    TWinControl* control = w->Control();
    CallGuarded(control, [&] {
        if (w->Role() == TWidgetRole::Frame) {
            // Through TBridge, w is both an IControlWidget and a QWidget, so this cross-cast
            // yields the widget being painted.
            QPainter painter(dynamic_cast<QWidget*>(w));
            TCanvas canvas(&painter);
            canvas.Font().Assign(control->Font());
            control->PaintNonClient(canvas);
            return;
        }
        // Native Qt controls paint themselves; ours paint through PaintWindow.
        const bool native = w->Role() == TWidgetRole::Whole && !dynamic_cast<TCustomControl*>(control);
        if (native) {
            inherited();
            // A native control with no graphic children needs nothing more. With children, the
            // code goes on to PaintControls, which draws them over the native drawing.
            if (control->FControls.empty()) return;
        }
        QPainter painter(dynamic_cast<QWidget*>(w));
        TCanvas canvas(&painter);
        canvas.Font().Assign(control->Font());
        if (!native) {
            // The erase step gets the canvas address through wParam. PaintWindow then gets a
            // separate canvas whose brush is already set to the control colour.
            control->Perform(WM_ERASEBKGND, reinterpret_cast<intptr_t>(&canvas));
            TCanvas windowCanvas(&painter);
            windowCanvas.Font().Assign(control->Font());
            windowCanvas.Brush().SetColor(control->Color());
            control->PaintWindow(windowCanvas);
        }
        // Graphic children are painted last, so they sit on top of the window drawing.
        control->PaintControls(canvas);
    });
}

void TWidgetDispatch::MousePress(IControlWidget* w, QMouseEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    const bool native = IsNative(w);
    const TPoint local = LocalPoint(e);
    TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
    const TMouseButton button = ToButton(e->button());
    bool passOn = true;
    CallGuarded(control, [&] {
        if (w->Role() == TWidgetRole::Frame) {
            const TPoint screen = FrameToScreen(control, local);
            // The cursor position is stored before any handler runs, so handlers that read Mouse
            // see this event's point.
            Mouse->SetCursorPos(screen);
            const int hit = control->NonClientHitTest(local);
            // Any button other than right, middle included, is sent as the left-button message.
            const unsigned msg = button == mbRight ? WM_NCRBUTTONDOWN : WM_NCLBUTTONDOWN;
            control->Perform(msg, hit, PointToLParam(screen));
            return;
        }
        Mouse->SetCursorPos(control->ClientToScreen(local));
        // While a drag is running, presses reach no control; the release ends the drag.
        if (TDragManager::Instance().Dragging()) return;
        TControl* target = TargetAt(control, local);
        // Capture is set before the auto-drag check, so later moves and the release go to this
        // target.
        control->FMouseCapture = target;
        const TPoint p = ToTarget(control, target, local);
        // A target in automatic drag mode starts dragging instead of receiving MouseDown, and the
        // native widget never sees the press.
        if (button == mbLeft && target->DragMode() == dmAutomatic) {
            target->BeginAutoDrag();
            passOn = false;
            return;
        }
        // csClicked marks a press that may become a Click. MouseRelease clears the flag and fires
        // Click only if the release lands inside the target.
        if (button == mbLeft && target->ControlStyle().Contains(csClickEvents)) {
            TControlState state = target->ControlState();
            target->SetControlState(state.Include(csClicked));
        }
        target->MouseDown(button, shift, p.X, p.Y);
    });
    e->accept();
    // The native widget handles the press after our handlers, and only if the control still
    // exists.
    if (passOn && native && w->Control()) inherited();
}

void TWidgetDispatch::MouseMove(IControlWidget* w, QMouseEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    const bool native = IsNative(w);
    const TPoint local = LocalPoint(e);
    const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
    CallGuarded(control, [&] {
        if (w->Role() == TWidgetRole::Frame) {
            // Frame moves act only while this control is being tracked and the left button is
            // still down. Hovering over the frame does nothing here.
            if (gFrameTrack.Control != control || !(e->buttons() & Qt::LeftButton)) return;
            const TPoint screen = FrameToScreen(control, local);
            Mouse->SetCursorPos(screen);
            const int dx = screen.X - gFrameTrack.Start.X;
            const int dy = screen.Y - gFrameTrack.Start.Y;
            TRect b = gFrameTrack.StartBounds;
            // With Hit HTRIGHT, start Right 400 and dx 20, Right becomes 420; Left stays, so the
            // width grows by 20. HTCAPTION shifts all four sides instead.
            switch (gFrameTrack.Hit) {
                case HTCAPTION:
                    b = OffsetRect(b, dx, dy);
                    break;
                case HTLEFT:
                    b.Left += dx;
                    break;
                case HTRIGHT:
                    b.Right += dx;
                    break;
                case HTTOP:
                    b.Top += dy;
                    break;
                case HTBOTTOM:
                    b.Bottom += dy;
                    break;
                case HTTOPLEFT:
                    b.Left += dx;
                    b.Top += dy;
                    break;
                case HTTOPRIGHT:
                    b.Right += dx;
                    b.Top += dy;
                    break;
                case HTBOTTOMLEFT:
                    b.Left += dx;
                    b.Bottom += dy;
                    break;
                case HTBOTTOMRIGHT:
                    b.Right += dx;
                    b.Bottom += dy;
                    break;
                // Any other hit code, HTCLOSE for example, changes no bounds.
                default:
                    return;
            }
            control->SetBounds(b.Left, b.Top, b.Width(), b.Height());
            return;
        }
        const TPoint screen = control->ClientToScreen(local);
        Mouse->SetCursorPos(screen);
        // During a drag, moves feed the drag manager and reach no control.
        if (TDragManager::Instance().Dragging()) {
            TDragManager::Instance().DragTo(screen);
            return;
        }
        // While any button is held, the captured target keeps getting moves even outside its area.
        // With no button down, the control under the pointer gets them.
        TControl* target = control->FMouseCapture && (e->buttons() != Qt::NoButton) ? control->FMouseCapture
                                                                                    : TargetAt(control, local);
        const TPoint p = ToTarget(control, target, local);
        target->MouseMove(shift, p.X, p.Y);
    });
    e->accept();
    if (native && w->Control()) inherited();
}

void TWidgetDispatch::MouseRelease(IControlWidget* w, QMouseEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    const bool native = IsNative(w);
    const TPoint local = LocalPoint(e);
    // The released button is no longer part of the shift state.
    const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
    const TMouseButton button = ToButton(e->button());
    bool passOn = true;
    CallGuarded(control, [&] {
        if (w->Role() == TWidgetRole::Frame) {
            const TPoint screen = FrameToScreen(control, local);
            Mouse->SetCursorPos(screen);
            const int hit = control->NonClientHitTest(local);
            // Closing needs both press and release on the close button: the tracked hit must be
            // HTCLOSE, and so must the hit at release.
            const bool wasClose = gFrameTrack.Control == control && gFrameTrack.Hit == HTCLOSE;
            // Tracking is cleared before the up-message is sent, so a track started by its handler
            // survives.
            if (gFrameTrack.Control == control) gFrameTrack = {};
            const unsigned msg = button == mbRight ? WM_NCRBUTTONUP : WM_NCLBUTTONUP;
            control->Perform(msg, hit, PointToLParam(screen));
            // Control() is checked again because the up-message handler may have freed the
            // control.
            if (wasClose && hit == HTCLOSE && w->Control()) control->Perform(WM_CLOSE);
            return;
        }
        const TPoint screen = control->ClientToScreen(local);
        Mouse->SetCursorPos(screen);
        if (TDragManager::Instance().Dragging()) {
            TDragManager::Instance().DragTo(screen);
            // A drop ends the drag with true, while Escape in KeyPress ends it with false.
            TDragManager::Instance().EndDrag(true);
            passOn = false;
            return;
        }
        TControl* target = control->FMouseCapture ? control->FMouseCapture : TargetAt(control, local);
        // Capture is cleared before any handler runs, so it never outlives this release.
        control->FMouseCapture = nullptr;
        const TPoint p = ToTarget(control, target, local);
        // The flag is read and cleared before MouseUp, so Click depends only on the press that set
        // it.
        const bool clicked = target->ControlState().Contains(csClicked);
        if (clicked) {
            TControlState state = target->ControlState();
            target->SetControlState(state.Exclude(csClicked));
        }
        // Every handler may free the target; check before the next one.
        target->MouseUp(button, shift, p.X, p.Y);
        if (!Alive(w, control, target)) return;
        // Click needs a left press that set csClicked and a release inside the target's client
        // rect. Releasing outside drops the click.
        if (clicked && button == mbLeft && PtInRect(target->ClientRect(), p)) target->Click();
        if (button == mbRight && Alive(w, control, target)) {
            // Walks up through the parents until one shows a context popup at the screen point.
            for (TControl* c = target; c; c = c->Parent())
                if (c->ContextPopupAt(screen)) break;
        }
    });
    e->accept();
    if (passOn && native && w->Control()) inherited();
}

void TWidgetDispatch::MouseDoubleClick(IControlWidget* w, QMouseEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    const bool native = IsNative(w);
    const TPoint local = LocalPoint(e);
    const TShiftState shift = ShiftStateOf(e->modifiers(), e->buttons());
    const TMouseButton button = ToButton(e->button());
    bool asPress = false;
    CallGuarded(control, [&] {
        if (w->Role() == TWidgetRole::Frame) {
            const TPoint screen = FrameToScreen(control, local);
            // Only a left double click on the frame is reported; other buttons are dropped.
            if (button == mbLeft)
                control->Perform(WM_NCLBUTTONDBLCLK, control->NonClientHitTest(local), PointToLParam(screen));
            return;
        }
        TControl* target = TargetAt(control, local);
        // A target without csDoubleClicks treats the second press as a plain one.
        if (!target->ControlStyle().Contains(csDoubleClicks)) {
            asPress = true;
            return;
        }
        // Capture is set as for a press, so the following release reaches the same target.
        control->FMouseCapture = target;
        const TPoint p = ToTarget(control, target, local);
        if (target->ControlStyle().Contains(csClickEvents)) target->DblClick();
        // DblClick may free the target, in which case MouseDown with ssDouble is skipped.
        if (!Alive(w, control, target)) return;
        TShiftState doubled = shift;
        target->MouseDown(button, doubled.Include(ssDouble), p.X, p.Y);
    });
    e->accept();
    if (asPress && w->Control()) {
        // Without the double-click style the second press is a plain press,
        // for native controls too.
        QMouseEvent press(QEvent::MouseButtonPress, e->position(), e->globalPosition(), e->button(), e->buttons(),
                          e->modifiers());
        // The event is sent synchronously to the same widget, so it passes through MousePress like
        // any other press, native handling included.
        QApplication::sendEvent(dynamic_cast<QWidget*>(w), &press);
        return;
    }
    if (native && w->Control()) inherited();
}

void TWidgetDispatch::KeyPress(IControlWidget* w, QKeyEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    bool passOn = true;
    CallGuarded(control, [&] {
        const uint16_t vk = VirtualKeyOf(e);
        // Escape during a drag cancels the drag and is swallowed.
        if (vk == VK_ESCAPE && TDragManager::Instance().Dragging()) {
            TDragManager::Instance().EndDrag(false);
            passOn = false;
            return;
        }
        uint16_t key = vk;
        // The modifier bits travel in lParam of the key messages.
        const auto shiftBits = static_cast<intptr_t>(ShiftStateOf(e->modifiers()).Bits());
        // A form with KeyPreview sees the key before the focused control.
        TCustomForm* form = GetParentForm(control);
        // Skipped when the focused control is the form itself, so the form does not see the key
        // twice.
        if (key != 0 && form && form != control && form->KeyPreview()) {
            TMessage message{WM_KEYDOWN, key, shiftBits, 0};
            form->WndProc(message);
            // A handler may change the key or set it to 0 to consume it. Any changed key goes on
            // to the control.
            key = static_cast<uint16_t>(message.WParam);
            if (!w->Control() || key == 0) {
                passOn = false;
                return;
            }
        }
        // A key with no virtual key code skips WM_KEYDOWN but can still produce WM_CHAR.
        if (key != 0) {
            TMessage message{WM_KEYDOWN, key, shiftBits, 0};
            control->WndProc(message);
            key = static_cast<uint16_t>(message.WParam);
        }
        // Only a key that had a code and was consumed stops here. A key that never had a code goes
        // on to the character step.
        if (!w->Control() || (vk != 0 && key == 0)) {
            passOn = false;
            return;
        }
        // Return and Escape go to the form's dialog handling only when the control does not claim
        // them. A true result swallows them.
        if ((key == VK_RETURN || key == VK_ESCAPE) && !control->WantsKey(key)) {
            if (TCustomForm* form = GetParentForm(control)) {
                if (form->DialogKey(key)) {
                    passOn = false;
                    return;
                }
            }
        }
        const QByteArray text = e->text().toUtf8();
        // The first text byte becomes WM_CHAR only when it is 0x20 or above and Control is not
        // held, so Ctrl combinations produce no WM_CHAR.
        if (!text.isEmpty() && static_cast<unsigned char>(text[0]) >= 0x20 && !(e->modifiers() & Qt::ControlModifier)) {
            TMessage message{WM_CHAR, static_cast<unsigned char>(text[0]), 0, 0};
            control->WndProc(message);
            // A handler that sets wParam to 0 consumes the character and keeps it from the native
            // widget.
            if (!w->Control() || message.WParam == 0) passOn = false;
        }
    });
    if (passOn && w->Control()) inherited();
}

void TWidgetDispatch::KeyRelease(IControlWidget* w, QKeyEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    bool passOn = true;
    CallGuarded(control, [&] {
        uint16_t key = VirtualKeyOf(e);
        // A key without a virtual key code skips WM_KEYUP and goes straight to inherited.
        if (key == 0) return;
        TMessage message{WM_KEYUP, key, static_cast<intptr_t>(ShiftStateOf(e->modifiers()).Bits()), 0};
        control->WndProc(message);
        // A handler that zeroes wParam consumes the release.
        passOn = message.WParam != 0;
    });
    if (passOn && w->Control()) inherited();
}

void TWidgetDispatch::FocusIn(IControlWidget* w, QFocusEvent*, const Inherited& inherited) {
    TWinControl* control = w->Control();
    CallGuarded(control, [&] { control->Perform(WM_SETFOCUS); });
    // Inherited runs only if WM_SETFOCUS left the control alive.
    if (w->Control()) inherited();
}

void TWidgetDispatch::FocusOut(IControlWidget* w, QFocusEvent*, const Inherited& inherited) {
    TWinControl* control = w->Control();
    // wParam carries whichever widget Qt reports as focused at this moment, or null if there is
    // none.
    CallGuarded(control,
                [&] { control->Perform(WM_KILLFOCUS, reinterpret_cast<intptr_t>(QApplication::focusWidget())); });
    if (w->Control()) inherited();
}

void TWidgetDispatch::Wheel(IControlWidget* w, QWheelEvent* e, const Inherited& inherited) {
    TWinControl* control = w->Control();
    intptr_t handled = 0;
    // Only the vertical wheel delta is passed. A nonzero result accepts the event and skips Qt's
    // own scrolling.
    CallGuarded(control, [&] { handled = control->Perform(WM_MOUSEWHEEL, e->angleDelta().y()); });
    if (handled)
        e->accept();
    else if (w->Control())
        inherited();
}

bool TWidgetDispatch::Event(IControlWidget* w, QEvent* e) {
    TWinControl* control = w->Control();
    if (e->type() == TMessageEvent::EventType()) {
        auto* message = static_cast<TMessageEvent*>(e);
        // Posted messages always count as handled, whatever the control does with them.
        CallGuarded(control, [&] { control->Perform(message->Msg, message->WParam, message->LParam); });
        return true;
    }
    // Tool tips show the hint of the child under the pointer, and a missing hint hides any tip.
    // The event is always consumed, so Qt shows no tip of its own.
    if (e->type() == QEvent::ToolTip && w->Role() != TWidgetRole::Frame) {
        auto* help = static_cast<QHelpEvent*>(e);
        const TPoint p{help->pos().x(), help->pos().y()};
        TControl* target = TargetAt(control, p);
        if (target->ShowHint() && !target->Hint().empty())
            QToolTip::showText(help->globalPos(), QString::fromStdString(target->Hint()), dynamic_cast<QWidget*>(w));
        else
            QToolTip::hideText();
        return true;
    }
    return false;
}

void StartFrameTrack(TWinControl* control, int hit, TPoint screen) {
    // The bounds are copied now, and MouseMove applies its deltas to this copy.
    gFrameTrack = {control, hit, screen, control->BoundsRect()};
}

void StopFrameTrack(TWinControl* control) {
    // Does nothing while another control is tracked, so one control cannot end another's drag.
    if (gFrameTrack.Control == control) gFrameTrack = {};
}

void PostMessage(TWinControl* control, unsigned msg, intptr_t wParam, intptr_t lParam) {
    // A control without a handle drops the message. Qt takes ownership of the posted event and
    // deletes it after delivery.
    if (QWidget* widget = control->Handle())
        QCoreApplication::postEvent(widget, new TMessageEvent(msg, wParam, lParam));
}

intptr_t SendMessage(TWinControl* control, unsigned msg, intptr_t wParam, intptr_t lParam) {
    // Unlike PostMessage, this runs the handler at once and returns its result directly.
    return control->Perform(msg, wParam, lParam);
}
