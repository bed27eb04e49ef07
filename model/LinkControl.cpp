// The link's side of its line: making it on the union member's work area,
// keeping it placed and painted, and its menu.
#include "model/DesignerControls.h"
#include "model/Link.h"
#include "model/QueryBuilder.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Menus.h"

TControl* TvnLink::CreateControlInternal(int Index) {
    const TComponentClass* lineClass = DesignerControlClasses().LinkControl;
    TWinControl* workArea = UnionSubQuery ? UnionSubQuery->GetWorkArea() : nullptr;
    if (Index != 0 || !lineClass || !workArea) return nullptr;
    auto* line = static_cast<TControl*>(lineClass->Create(this));
    line->SetParent(workArea);
    line->SendToBack();
    return line;
}

void TvnLink::UpdateContolParams(int Index) {
    inherited::UpdateContolParams(Index);
    if (TControl* line = GetLinkControl(); Index == 0 && line) line->Invalidate();
}

TPopupMenu* TvnLink::GetPopupMenu() { return RemoveEditPopupMenu(); }

void TvnLink::ReplaceControl() {
    TControl* line = GetLinkControl();
    if (!line) return;
    if (TWinControl* workArea = line->Parent()) workArea->AlignControl(line);
    line->Invalidate();
}
