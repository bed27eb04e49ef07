/*
 * A navigation-bar control showing the set operator that joins its owner to the item before it.
 * The setters store the operator text and the ALL flag, and every real change goes through
 * Changed, which rebuilds the caption and hint, re-lays out the parent and repaints. Painting and
 * the click menu both reach the dialect through the owner's query builder and its syntax provider.
 * The icon and the menu check mark come from the owner's query node, not from the stored text.
 * Drags over the glyph are passed to the owner's button or opening bracket.
 */
#include "designer/UnionOperatorControl.h"

#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "designer/UnionOperatorGlyphs.h"
#include "dialects/BaseSyntaxProviderComponent.h"
#include "model/QueryBuilder.h"
#include "model/UnionSubQuery.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Menus.h"

namespace {

constexpr int GlyphSize = 16;

// Follows query, query builder, syntax provider component and tree provider in turn; a null at any
// step gives null, so every caller checks the result.
TastSyntaxProvider* TreeProviderOf(TvnQueryBase* Query) {
    TvnBaseSyntaxProvider* component = Query && Query->QueryBuilder ? Query->QueryBuilder->SyntaxProvider() : nullptr;
    return component ? component->ASTSyntaxProvider : nullptr;
}

}  // namespace

TvnUnionOperator::TvnUnionOperator(TComponent* AOwner)
    : TGraphicControl(AOwner), OwnerQuery(dynamic_cast<TvnQueryBase*>(AOwner)) {
    SetAlign(alCustom);
    SetShowHint(true);
    SetAutoSize(true);
    Font().SetName("Arial");
    Font().SetStyle({fsBold});
    Font().SetSize(13);
    // With the defaults, the caption is "u" and the hint is "union".
    UpdateContent();
}

void TvnUnionOperator::SetUnionOperator(const std::string& Operator) {
    // The raw text is compared before an empty one becomes "union", so passing "" while "union" is
    // stored still refreshes.
    if (Operator == FUnionOperator) return;
    FUnionOperator = Operator.empty() ? "union" : Operator;
    Changed();
}

void TvnUnionOperator::SetAll(bool All) {
    if (All == FAll) return;
    FAll = All;
    Changed();
}

void TvnUnionOperator::Changed() {
    UpdateContent();
    if (Parent()) Parent()->Realign();
    Invalidate();
}

void TvnUnionOperator::UpdateContent() {
    // For example, "EXCEPT" with ALL gives the caption "ea" and the hint "except all".
    SetCaption(AnsiLowerCase(FUnionOperator.substr(0, 1)) + (FAll ? "a" : ""));
    SetHint(AnsiLowerCase(FUnionOperator) + (FAll ? " all" : ""));
}

void TvnUnionOperator::AdjustSize() { SetBounds(Left(), Top(), GlyphSize, GlyphSize); }

void TvnUnionOperator::Paint() {
    TCanvas& canvas = *Canvas();
    TastSyntaxProvider* provider = TreeProviderOf(OwnerQuery);
    const TBitmap* icon = nullptr;
    // The icon follows the node's operator, so the glyph can show something other than the stored
    // text.
    if (provider && OwnerQuery->QueryNode)
        if (const TUnionOperatorBitmap* found =
                    provider->GetUnionOperatorIcon(OwnerQuery->QueryNode->GetSimpleUnionOperator()))
            icon = FindUnionOperatorGlyph(found->GetResourceName());
    if (icon)
        canvas.Draw(0, 0, *icon);
    else
        canvas.Rectangle(ClientRect());
}

TPopupMenu* TvnUnionOperator::GetPopupMenu() {
    TvnQueryBuilder* builder = OwnerQuery ? OwnerQuery->QueryBuilder : nullptr;
    if (!builder) return nullptr;
    builder->PopupMenuClear();
    TStringList operators;
    if (TastSyntaxProvider* provider = TreeProviderOf(OwnerQuery)) provider->GetUnionOperatorsList(&operators);
    // Both sides are upper-cased, so the check mark ignores case; with no query node, current is
    // empty.
    const std::string current =
            OwnerQuery->QueryNode ? AnsiUpperCase(OwnerQuery->QueryNode->GetSimpleUnionOperator()) : std::string();
    // The lambda captures the raw owner pointer and calls it unchecked, so the owner must outlive
    // the menu's items.
    TvnQueryBase* owner = OwnerQuery;
    for (int i = 0; i < operators.Count(); ++i) {
        const std::string name = operators.Get(i);
        builder->PopupMenuAddItem(
                nullptr, name, [owner](TObject* Sender) { owner->SetUnionOperatorEvent(Sender); }, false,
                AnsiUpperCase(name) == current, true, nullptr);
    }
    builder->PopupMenuCompleted();
    return builder->ContextMenu;
}

void TvnUnionOperator::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
    inherited::MouseUp(Button, Shift, X, Y);
    // Only a plain left click opens the menu; other clicks get only the inherited handling.
    if (Button != mbLeft || Shift.Contains(ssShift) || Shift.Contains(ssCtrl) || Shift.Contains(ssAlt)) return;
    TPopupMenu* menu = GetPopupMenu();
    if (!menu) return;
    // This lets the menu's handlers find the glyph that opened it.
    menu->SetPopupComponent(this);
    const TPoint screen = ClientToScreen({X, Y});
    menu->Popup(screen.X, screen.Y);
}

TControl* TvnUnionOperator::DragTarget() const {
    // A member is tested before a group; any other owner gives null.
    if (auto* member = dynamic_cast<TvnUnionSubQuery*>(OwnerQuery)) return member->GetUnionButton();
    if (auto* group = dynamic_cast<TvnUnionGroup*>(OwnerQuery)) return group->GetLeftBracket();
    return nullptr;
}

void TvnUnionOperator::DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) {
    TControl* target = DragTarget();
    // Accept is cleared first, so with no target the drag is refused whatever the caller passed
    // in.
    Accept = false;
    if (target) target->DragOver(Source, X, Y, State, Accept);
}

void TvnUnionOperator::DragDrop(TObject* Source, int X, int Y) {
    if (TControl* target = DragTarget())
        target->DragDrop(Source, X, Y);
    else
        inherited::DragDrop(Source, X, Y);
}
