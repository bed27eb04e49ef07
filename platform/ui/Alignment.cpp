// The alignment engine of windowed controls: children with an alignment take their
// places along the client area's edges (top, bottom, left, right, client, then custom),
// anchored children keep their distances to the anchored edges, and scrolling moves
// every child.

#include <algorithm>
#include <vector>

#include "platform/ui/Controls.h"

// DisableAlign and EnableAlign nest a counter. While it is above zero, AlignControl only marks
// csAlignmentNeeded, and the outermost EnableAlign runs the deferred Realign. AlignControls makes
// one pass per alignment in a fixed order, sorting that alignment's children by position and
// placing each against a rectangle that edge-aligned children shrink. The last pass moves anchored
// children by how much the client size has changed since their anchor bounds were recorded.
// ScrollBy shifts children without running alignment.
void TWinControl::DisableAlign() { ++FAlignLevel; }

void TWinControl::EnableAlign() {
    --FAlignLevel;
    // Only the outermost enable realigns, and only if a request was deferred meanwhile.
    if (FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

void TWinControl::Realign() { AlignControl(nullptr); }

void TWinControl::AlignControl(TControl* AControl) {
    if (IsDestroying()) return;
    if (FAlignLevel != 0) {
        FControlState.Include(csAlignmentNeeded);
        return;
    }
    // Raising the level during the pass means requests made while children are positioned are only
    // marked. The mark is cleared below, so they cause no second pass.
    DisableAlign();
    try {
        TRect rect = ClientRect();
        AlignControls(AControl, rect);
    } catch (...) {
        FControlState.Exclude(csAlignmentNeeded);
        // Lowered directly instead of through EnableAlign, so a failed pass does not start
        // another.
        --FAlignLevel;
        throw;
    }
    FControlState.Exclude(csAlignmentNeeded);
    EnableAlign();
}

void TWinControl::AdjustClientRect(TRect&) {}

bool TWinControl::CustomAlignInsertBefore(TControl*, TControl*) { return false; }

void TWinControl::CustomAlignPosition(TControl*, int&, int&, int&, int&, TRect&, const TAlignInfo&) {}

void TWinControl::AlignControls(TControl* AControl, TRect& Rect) {
    AdjustClientRect(Rect);
    const TRect clientRect = ClientRect();
    std::vector<TControl*> list;

    auto insertBefore = [&](TControl* c1, TControl* c2, TAlign align) {
        switch (align) {
            case alTop:
                return c1->Top() < c2->Top();
            case alBottom:
                // Bottom and right put the control whose far edge lies further out first, so it
                // takes the outer edge.
                return c1->Top() + c1->Height() >= c2->Top() + c2->Height();
            case alLeft:
                return c1->Left() < c2->Left();
            case alRight:
                return c1->Left() + c1->Width() >= c2->Left() + c2->Width();
            case alCustom:
                return CustomAlignInsertBefore(c1, c2);
            default:
                return false;
        }
    };

    auto doPosition = [&](TControl* control, TAlign align, const TAlignInfo& info) {
        int newLeft = control->Left();
        int newTop = control->Top();
        int newWidth = control->Width();
        int newHeight = control->Height();
        switch (align) {
            case alTop:
                newLeft = Rect.Left;
                newTop = Rect.Top;
                newWidth = Rect.Width();
                // Example: with the client area 0,0 to 200,100, an alTop child of height 20 goes
                // to 0,0 at width 200 and Rect.Top becomes 20. A bottom child of height 10 then
                // sits at top 90, and alClient gets 200 by 70.
                Rect.Top += newHeight;
                break;
            case alBottom:
                newLeft = Rect.Left;
                newWidth = Rect.Width();
                newTop = Rect.Bottom - newHeight;
                Rect.Bottom -= newHeight;
                break;
            case alLeft:
                newLeft = Rect.Left;
                newTop = Rect.Top;
                newHeight = Rect.Height();
                Rect.Left += newWidth;
                break;
            case alRight:
                newTop = Rect.Top;
                newHeight = Rect.Height();
                newLeft = Rect.Right - newWidth;
                Rect.Right -= newWidth;
                break;
            case alClient:
                newLeft = Rect.Left;
                newTop = Rect.Top;
                newWidth = Rect.Width();
                newHeight = Rect.Height();
                break;
            case alCustom:
                CustomAlignPosition(control, newLeft, newTop, newWidth, newHeight, Rect, info);
                break;
            case alNone: {
                // Without recorded anchor rules the control is left where it is.
                if (!control->FAnchorRulesValid) return;
                const TRect b = control->FAnchorBounds;
                // Example: bounds left 10 and width 50 were recorded at parent width 200, and the
                // client is now 260, so dx is 60. Left and right anchors give width 110, right
                // alone gives left 70, and neither gives left 40.
                const int dx = clientRect.Width() - control->FAnchorParentSize.cx;
                const int dy = clientRect.Height() - control->FAnchorParentSize.cy;
                const TAnchors a = control->Anchors();
                newLeft = b.Left;
                newWidth = b.Width();
                if (a.Contains(akRight)) {
                    if (a.Contains(akLeft))
                        newWidth = b.Width() + dx;
                    else
                        newLeft = b.Left + dx;
                } else if (!a.Contains(akLeft)) {
                    newLeft = b.Left + dx / 2;
                }
                newTop = b.Top;
                newHeight = b.Height();
                if (a.Contains(akBottom)) {
                    if (a.Contains(akTop))
                        newHeight = b.Height() + dy;
                    else
                        newTop = b.Top + dy;
                } else if (!a.Contains(akTop)) {
                    newTop = b.Top + dy / 2;
                }
                break;
            }
        }
        control->FAnchorMove = true;
        try {
            control->SetBounds(newLeft, newTop, std::max(0, newWidth), std::max(0, newHeight));
        } catch (...) {
            control->FAnchorMove = false;
            throw;
        }
        control->FAnchorMove = false;
        // A constrained size gives back what it did not take.
        if (control->Width() != newWidth || control->Height() != newHeight) {
            // Example: an alTop child asked for height 20 but held at 15 moves Rect.Top back by 5
            // for the next child.
            switch (align) {
                case alTop:
                    Rect.Top -= newHeight - control->Height();
                    break;
                case alBottom:
                    Rect.Bottom += newHeight - control->Height();
                    break;
                case alLeft:
                    Rect.Left -= newWidth - control->Width();
                    break;
                case alRight:
                    Rect.Right += newWidth - control->Width();
                    break;
                default:
                    break;
            }
        }
    };

    auto doAlign = [&](TAlign align) {
        list.clear();
        const bool anchorPass = align == alNone;
        auto takes = [&](TControl* c) {
            if (c->Align() != align || !c->Visible()) return false;
            // The anchor pass skips children anchored only left and top, whose bounds need no
            // change when the client size does.
            return !anchorPass || c->Anchors() != TAnchors{akLeft, akTop};
        };
        // AControl is seeded first. For top and left, a sibling at the same position is inserted
        // after it, so the control being aligned wins a tie.
        if (AControl && AControl->Parent() == this && takes(AControl)) list.push_back(AControl);
        for (int i = 0; i < ControlCount(); ++i) {
            TControl* c = Controls(i);
            if (c == AControl || !takes(c)) continue;
            size_t at = 0;
            while (at < list.size() && !insertBefore(c, list[at], align)) ++at;
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(at), c);
        }
        for (size_t i = 0; i < list.size(); ++i) {
            TControl* c = list[i];
            // Checked per control because the list was built before any SetBounds ran.
            if (c->Parent() != this) continue;
            TAlignInfo info{&list, static_cast<int>(i), align, 0};
            doPosition(c, align, info);
        }
    };

    // Edges come first, then client takes what they left, then custom, and anchored children come
    // last.
    for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient, alCustom, alNone}) doAlign(align);
    ControlsAligned();
}

void TWinControl::ScrollBy(int dx, int dy) {
    if (dx == 0 && dy == 0) return;
    for (TControl* c : FControls) {
        c->FLeft += dx;
        c->FTop += dy;
    }
    // Iterates a copy and rechecks parent and destroying state before WindowPosChanged, since the
    // calls in between may change the children.
    std::vector<TWinControl*> moved = FWinControls;
    for (TWinControl* c : moved) {
        c->FLeft += dx;
        c->FTop += dy;
        c->UpdateWidgetGeometry();
    }
    InvalidateRect(ClientRect());
    for (TWinControl* c : moved)
        if (c->Parent() == this && !c->IsDestroying()) c->WindowPosChanged();
}
