// A sub-query's page on the main control's page control, its caption, and
// which union member's panel the page shows.
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"

bool TvnSubQuery::CanCreateControls() {
    // The main query, owned directly by the builder, has a page exactly when the builder's
    // controls exist; other roots defer to the inherited rule.
    if (Owner() && Owner() == QueryBuilder) return QueryBuilder->ControlsCreated;
    return inherited::CanCreateControls();
}

TControl* TvnSubQuery::CreateControlInternal(int Index) {
    const TComponentClass* pageClass = DesignerControlClasses().QueryTabSheet;
    // Only index 0 is a page; the result is null when no page class is registered or the builder
    // has no page control.
    if (Index != 0 || !pageClass || !QueryBuilder || !QueryBuilder->PageControl) return nullptr;
    auto* page = static_cast<TTabSheet*>(pageClass->Create(this));
    page->SetPageControl(QueryBuilder->PageControl);
    return page;
}

void TvnSubQuery::RestoreControlParams(int Index) {
    inherited::RestoreControlParams(Index);
    if (Index == 0) UpdateCaption();
}

void TvnSubQuery::UpdateContolParams(int Index) {
    inherited::UpdateContolParams(Index);
    if (Index == 0) AlignNavBar();
}

// Index 0, the page, is never made visible here; the call returns false for it.
bool TvnSubQuery::MakeVisible(int Index) { return Index != 0 && inherited::MakeVisible(Index); }

TTabSheet* TvnSubQuery::GetQueryPage() const { return dynamic_cast<TTabSheet*>(GetControls(0)); }

void TvnSubQuery::AlignNavBar() {
    auto* page = dynamic_cast<TvnQueryPageControl*>(GetQueryPage());
    if (!page) return;
    if (TWinControl* bar = page->GetNavBar()) bar->Realign();
    GetQueryPage()->Realign();
}

void TvnSubQuery::UpdateCaption() {
    if (!QueryBuilder) return;
    // The caption is computed even while no page exists, and it is copied to the page when there
    // is one.
    QueryBuilder->GetTabHeaderText(this, Caption);
    if (TTabSheet* page = GetQueryPage()) page->SetCaption(Caption);
}

void TvnSubQuery::SetActiveUnionSubquery(TvnUnionSubQuery* Member) {
    // The new panel is shown before the previous one is hidden. The free notification moves from
    // the old member to the new one, so Notification can clear the pointer if the shown member is
    // freed. With Member null, the old panel is only hidden.
    if (Member == ActiveUnionSubQuery) return;
    if (Member && ControlsCreated && Member->ControlsCreated)
        if (TWinControl* panel = Member->GetUnionPage()) panel->SetVisible(true);
    if (ActiveUnionSubQuery) {
        ActiveUnionSubQuery->RemoveFreeNotification(this);
        if (ActiveUnionSubQuery->ControlsCreated)
            if (TWinControl* panel = ActiveUnionSubQuery->GetUnionPage()) panel->SetVisible(false);
    }
    ActiveUnionSubQuery = Member;
    if (!Member) return;
    Member->FreeNotification(this);
    if (ControlsCreated && Member->ControlsCreated) {
        if (auto* button = dynamic_cast<TSpeedButton*>(Member->GetUnionButton())) button->SetDown(true);
        if (TWinControl* panel = Member->GetUnionPage()) {
            panel->SetVisible(true);
            panel->BringToFront();
        }
        AlignNavBar();
    }
}
