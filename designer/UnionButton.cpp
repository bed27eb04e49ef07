/*
 * A union member's button on the navigation bar. A press pushes the button down, activates the
 * member at once and records the press point; the second press of a double click also opens the
 * member's properties. Moving more than DragDistance pixels with the left button held starts a
 * drag, and release clears the press point. Drops go through the shared union drop rules.
 */
#include "designer/UnionButton.h"

#include <cstdlib>

#include "designer/UnionNavBarDrag.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

namespace {

// How far a pressed button must be dragged before the member moves.
constexpr int DragDistance = 4;

}  // namespace

TvnUnionButton::TvnUnionButton(TComponent* AOwner)
    : TSpeedButton(AOwner), UnionSubQuery(dynamic_cast<TvnUnionSubQuery*>(AOwner)) {
    SetAlign(alCustom);
    // GroupIndex 1 groups the bar's speed buttons, so only one of them stays down.
    SetGroupIndex(1);
    Font().SetName("Arial");
    Font().SetStyle({fsBold});
    Font().SetSize(13);
    SetCaption("Q");
}

void TvnUnionButton::Click() {
    inherited::Click();
    if (UnionSubQuery && UnionSubQuery->RootQuery) UnionSubQuery->RootQuery->SetActiveUnionSubquery(UnionSubQuery);
}

void TvnUnionButton::DblClick() {
    inherited::DblClick();
    if (UnionSubQuery) UnionSubQuery->EditPropsEvent(this);
}

void TvnUnionButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
    SetDown(true);
    Click();
    inherited::MouseDown(Button, Shift, X, Y);
    MouseDownPoint = {X, Y};
    // The second press of a double click on the pressed button is its double click.
    if (Button == mbLeft && Shift.Contains(ssDouble) && Down()) DblClick();
}

void TvnUnionButton::MouseMove(TShiftState Shift, int X, int Y) {
    inherited::MouseMove(Shift, X, Y);
    // While MouseDownPoint.X is NoPress, no drag starts from a stale point.
    if (MouseDownPoint.X == NoPress || !Down() || !Shift.Contains(ssLeft)) return;
    // Example: after a press at (10,10), moving to (15,10) is 5 pixels away, which is more than 4,
    // so the drag starts; (14,10) would not start it.
    if (std::abs(X - MouseDownPoint.X) > DragDistance || std::abs(Y - MouseDownPoint.Y) > DragDistance) BeginAutoDrag();
}

void TvnUnionButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    MouseDownPoint.X = NoPress;
}

void TvnUnionButton::DragOver(TObject* Source, int, int, TDragState, bool& Accept) {
    Accept = AcceptsUnionDrop(this, Source);
}

void TvnUnionButton::DragDrop(TObject* Source, int X, int Y) {
    if (!DropOnUnionItem(this, Source)) inherited::DragDrop(Source, X, Y);
}

TPopupMenu* TvnUnionButton::GetPopupMenu() { return UnionSubQuery ? UnionSubQuery->GetPopupMenu() : nullptr; }
