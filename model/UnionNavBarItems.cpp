// The items of the union navigation bar as the model sees them: the union
// buttons, brackets and operator glyphs that union members and groups place
// on the bar of their root's page, and the operator each glyph shows.
#include "ast/Statements.h"
#include "model/DesignerControls.h"
#include "model/QueryBase.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/ComCtrls.h"

// The base query has no operator glyph, so UpdateUnionOperator returns at once for it; members and
// non-root groups return the glyph at control index 2.
TControl* TvnQueryBase::GetUnionOperator() { return nullptr; }

void TvnQueryBase::RequestAlignUnionNavbar() {}

void TvnQueryBase::UpdateUnionOperator() {
    TControl* glyph = GetUnionOperator();
    if (!glyph) return;
    // The glyph shows only when the query has a statement node, sits in a parent group, and is not
    // that group's first item. The operator stands between an item and the one before it: the
    // third member of a group (index 2) shows it, the first (index 0) does not.
    const bool shown = QueryNode && ParentQuery && ParentQuery->IndexOf(this) >= 1;
    glyph->SetVisible(shown);
    // A glyph of another class still gets its visibility set above; only a TvnUnionOperatorControl
    // receives the operator and the ALL flag.
    auto* control = dynamic_cast<TvnUnionOperatorControl*>(glyph);
    if (!shown || !control) return;
    control->SetUnionOperator(QueryNode->UnionOperator);
    control->SetAll(QueryNode->UnionAll);
}

TWinControl* TvnQueryBase::GetUnionNavBar() const {
    // The bar comes only from a root page that is a TvnQueryPageControl; without a root, or with
    // any other page class, the result is null.
    auto* page = dynamic_cast<TvnQueryPageControl*>(RootQuery ? RootQuery->GetQueryPage() : nullptr);
    return page ? page->GetNavBar() : nullptr;
}

TControl* TvnQueryBase::CreateNavBarControl(const TComponentClass* Class) {
    TWinControl* bar = GetUnionNavBar();
    if (!Class || !bar) return nullptr;
    // The new control is owned by this query and parented to the bar, and the bar is realigned so
    // the control gets its place at once.
    auto* control = static_cast<TControl*>(Class->Create(this));
    control->SetParent(bar);
    bar->Realign();
    return control;
}

// ---- union members ------------------------------------------------------------------

TControl* TvnUnionSubQuery::GetUnionOperator() { return GetControls(2); }

void TvnUnionSubQuery::RequestAlignUnionNavbar() {
    TControl* button = GetUnionButton();
    if (button && button->Parent()) button->Parent()->Realign();
}

// ---- groups -------------------------------------------------------------------------

TControl* TvnUnionGroup::CreateControlInternal(int Index) {
    // Index 0 is the left bracket, 1 the right bracket, 2 the operator glyph; every other index
    // makes no control.
    const TvnDesignerControlClasses& classes = DesignerControlClasses();
    switch (Index) {
        case 0:
            return CreateNavBarControl(classes.LeftBracket);
        case 1:
            return CreateNavBarControl(classes.RightBracket);
        case 2:
            return CreateNavBarControl(classes.UnionOperator);
        default:
            return nullptr;
    }
}

void TvnUnionGroup::RestoreControlParams(int Index) {
    inherited::RestoreControlParams(Index);
    // After the inherited restore, the glyph's visibility and operator are set again from the
    // statement node.
    if (Index == 2) UpdateUnionOperator();
}

// The glyph's visibility is left to UpdateUnionOperator; the brackets follow the inherited rule.
bool TvnUnionGroup::MakeVisible(int Index) { return Index != 2 && inherited::MakeVisible(Index); }

// A root group has no brackets or glyph, so UpdateUnionOperator and RequestAlignUnionNavbar do
// nothing for it.
TControl* TvnUnionGroup::GetUnionOperator() { return RootQuery == this ? nullptr : GetControls(2); }

TControl* TvnUnionGroup::GetLeftBracket() const { return RootQuery == this ? nullptr : GetControls(0); }

TControl* TvnUnionGroup::GetRightBracket() const { return RootQuery == this ? nullptr : GetControls(1); }

void TvnUnionGroup::RequestAlignUnionNavbar() {
    TControl* bracket = GetLeftBracket();
    if (bracket && bracket->Parent()) bracket->Parent()->Realign();
}
