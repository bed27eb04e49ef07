/*
 * Runs one mouse drag at a time through a single shared manager. BeginDrag records the source and
 * the start point, and the drag starts once the cursor moves past the threshold, or at once when
 * immediate. While the drag is started, DragTo hit-tests the control under the cursor, sends it
 * enter, move and leave notifications, and keeps whether the current target accepted. EndDrag
 * drops on an accepting target and then tells the source how the drag ended. Handlers may end the
 * drag or destroy controls, so each step rechecks FSource and FTarget after calling out, and
 * ControlDestroyed clears any reference to a freed control.
 */
#include "platform/ui/DragDrop.h"

#include <QWidget>
#include <cstdlib>

#include "platform/ui/Controls.h"
#include "platform/ui/WidgetBridge.h"

// A function-local static, so every caller shares one manager and therefore one drag state.
TDragManager& TDragManager::Instance() {
    static TDragManager manager;
    return manager;
}

void TDragManager::BeginDrag(TControl* source, bool immediate, int threshold) {
    // Beginning a new drag while another is active ends the old one without dropping.
    if (FSource) EndDrag(false);
    FSource = source;
    FTarget = nullptr;
    FAccepted = false;
    FStarted = false;
    FThreshold = threshold;
    // FStartPos stays fixed for the threshold test in DragTo, while FPos follows the cursor.
    FStartPos = Mouse->CursorPos();
    FPos = FStartPos;
    if (immediate) Start();
}

void TDragManager::Start() {
    FStarted = true;
    TControl* source = FSource;
    source->DoStartDrag();
    // DoStartDrag may end or replace the drag, so the first target lookup runs only if the same
    // source is still dragging.
    if (FSource == source) DragTo(FPos);
}

void TDragManager::DragTo(TPoint screen) {
    if (!FSource) return;
    FPos = screen;
    // Besides recording the point, DragTo moves the cursor there, so callers can drive a drag by
    // position.
    Mouse->SetCursorPos(screen);
    if (!FStarted) {
        // Until started, the drag waits inside a square of half-width FThreshold around the start.
        // With threshold 4 and start (100,100), a move to (103,104) stays pending, while (105,100)
        // starts the drag. Start then calls back into DragTo with FPos.
        if (std::abs(screen.X - FStartPos.X) <= FThreshold && std::abs(screen.Y - FStartPos.Y) <= FThreshold) return;
        Start();
        return;
    }
    TControl* target = FindDragTarget(screen);
    TControl* source = FSource;
    // The old target gets dsDragLeave before any new target hears of the drag, and its accept
    // answer is ignored. FTarget and FAccepted are cleared first, so an EndDrag run from the leave
    // handler cannot drop on it.
    if (target != FTarget && FTarget) {
        TControl* old = FTarget;
        FTarget = nullptr;
        FAccepted = false;
        bool ignored = false;
        const TPoint p = old->ScreenToClient(screen);
        old->DragOver(source, p.X, p.Y, dsDragLeave, ignored);
        // The leave handler ended or replaced the drag, so nothing more is sent.
        if (FSource != source) return;
    }
    // A changed target has already cleared FTarget, so a new target gets dsDragEnter and an
    // unchanged one gets dsDragMove. With no target, the drag simply counts as not accepted.
    const TDragState state = target == FTarget ? dsDragMove : dsDragEnter;
    FTarget = target;
    FAccepted = false;
    if (!target) return;
    bool accept = false;
    const TPoint p = target->ScreenToClient(screen);
    target->DragOver(source, p.X, p.Y, state, accept);
    // The answer is stored only if neither the drag nor the target changed during DragOver.
    if (FSource == source && FTarget == target) FAccepted = accept;
}

void TDragManager::EndDrag(bool drop) {
    if (!FSource) return;
    TControl* source = FSource;
    // A drag that never passed the threshold has no target and so can never drop.
    TControl* target = FStarted ? FTarget : nullptr;
    // Only the accept answer from the last DragOver counts; a target that said no is not offered
    // DragDrop.
    const bool dropped = drop && target && FAccepted;
    const TPoint screen = FPos;
    FSource = nullptr;
    FTarget = nullptr;
    FAccepted = false;
    FStarted = false;
    // Both controls are watched through ControlDestroyed while the handlers
    // run, so a handler that frees one does not leave the other dangling.
    FSource = source;
    FTarget = target;
    TPoint p;
    if (dropped) {
        p = target->ScreenToClient(screen);
        target->DragDrop(source, p.X, p.Y);
    }
    // FSource is null here when ControlDestroyed ran for the source during DragDrop; DoEndDrag is
    // then not called.
    if (FSource) {
        FSource = nullptr;
        // If the target was destroyed in its own DragDrop, ControlDestroyed has nulled FTarget, so
        // the source is told no control took the drop.
        TControl* finalTarget = dropped ? FTarget : nullptr;
        FTarget = nullptr;
        source->DoEndDrag(finalTarget, p.X, p.Y);
    }
    FSource = nullptr;
    FTarget = nullptr;
}

// Either role may be freed while a drag runs. Losing the source cancels the whole drag, while
// losing the target only drops the target and its accept flag.
void TDragManager::ControlDestroyed(TControl* control) {
    if (control == FTarget) {
        FTarget = nullptr;
        FAccepted = false;
    }
    if (control == FSource) {
        FSource = nullptr;
        FTarget = nullptr;
        FStarted = false;
        FAccepted = false;
    }
}

// Returns the deepest control under the screen point, starting from a visible top-level window.
// Windowed children are searched level by level, and the last level may yield a graphic control
// through ControlAtPos. It returns nullptr when no window contains the point.
TControl* TDragManager::FindDragTarget(TPoint screen, bool allowDisabled) {
    TWinControl* window = nullptr;
    const auto& tops = TopLevelRegistry();
    // Scans the registry from its last entry backwards and takes the first visible window whose
    // frame contains the point.
    for (auto it = tops.rbegin(); it != tops.rend() && !window; ++it) {
        TWinControl* top = *it;
        if (!top->HandleAllocated() || !top->Handle()->isVisible()) continue;
        // The whole window, frame included, in its client coordinates (a
        // window inside a foreign widget has no screen position of its own).
        const TRect ins = top->NonClientInsets();
        const TRect outer = Bounds(-ins.Left, -ins.Top, top->Width(), top->Height());
        if (PtInRect(outer, top->ScreenToClient(screen))) window = top;
    }
    if (!window) return nullptr;
    for (;;) {
        const TPoint p = window->ScreenToClient(screen);
        // A point on a window's frame rather than its client area belongs to the window itself.
        if (!PtInRect(window->ClientRect(), p)) return window;
        TWinControl* inner = nullptr;
        // Children are scanned from last to first. The scan stops at the first non-windowed child
        // met, so only windowed children listed after it are tested here.
        for (int i = window->ControlCount() - 1; i >= 0 && !inner; --i) {
            TControl* c = window->Controls(i);
            if (!c->IsWindowed()) break;
            if (c->Visible() && (c->Enabled() || allowDisabled) && PtInRect(c->BoundsRect(), p))
                inner = static_cast<TWinControl*>(c);
        }
        if (!inner) {
            // With no windowed child under the point, a graphic child of this window is preferred
            // over the window.
            if (TControl* graphic = window->ControlAtPos(p, allowDisabled)) return graphic;
            return window;
        }
        window = inner;
    }
}
