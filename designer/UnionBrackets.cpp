/*
 * Bracket labels of a union group on the navigation bar. They are fixed-width, bold, centred
 * captions that take their menu from the group and their drag rules from the shared union drop
 * functions.
 */
#include "designer/UnionBrackets.h"

#include "designer/UnionNavBarDrag.h"
#include "model/QueryBase.h"

TvnBracket::TvnBracket(TComponent* AOwner) : TLabel(AOwner), UnionGroup(dynamic_cast<TvnUnionGroup*>(AOwner)) {
    SetAlign(alCustom);
    SetAutoSize(false);
    SetAlignment(taCenter);
    SetLayout(tlCenter);
    SetWidth(10);
    SetDragMode(dmAutomatic);
    Font().SetName("Arial");
    Font().SetStyle({fsBold});
    Font().SetSize(13);
}

TPopupMenu* TvnBracket::GetPopupMenu() { return UnionGroup ? UnionGroup->GetPopupMenu() : nullptr; }

void TvnBracket::DragOver(TObject* Source, int, int, TDragState, bool& Accept) {
    Accept = AcceptsUnionDrop(this, Source);
}

void TvnBracket::DragDrop(TObject* Source, int X, int Y) {
    // A drop the union rules do not handle falls back to the label's default drop handling.
    if (!DropOnUnionItem(this, Source)) inherited::DragDrop(Source, X, Y);
}

TvnLeftBracket::TvnLeftBracket(TComponent* AOwner) : TvnBracket(AOwner) { SetCaption("("); }

TvnRightBracket::TvnRightBracket(TComponent* AOwner) : TvnBracket(AOwner) { SetCaption(")"); }
