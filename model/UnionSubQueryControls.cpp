// A union member's controls: its panel on the page of its root (work area,
// splitter, columns pane), framed as the main control's border settings say,
// its union button and its operator glyph on the page's navigation bar.
#include "model/DesignerControls.h"
#include "model/QueryBuilder.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/Buttons.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

namespace {

// Frames one pane of a union panel in the main control's border style.
void ApplyBorderStyle(TPanel* Pane, TvnQueryBuilder* QueryBuilder) {
    Pane->SetBevelOuter(bvNone);
    Pane->SetBorderStyle(QueryBuilder->BorderStyle() == qbbs3D ? bsSingle : bsNone);
    Pane->SetBevelInner(QueryBuilder->BorderStyle() == qbbsFlat ? bvLowered : bvNone);
    const bool ultraFlat = QueryBuilder->BorderStyle() == qbbsUltraFlat;
    Pane->SetBorderWidth(ultraFlat ? 1 : 0);
    if (ultraFlat) Pane->SetColor(QueryBuilder->BorderColor());
}

}  // namespace

TControl* TvnUnionSubQuery::CreateControlInternal(int Index) {
    const TvnDesignerControlClasses& classes = DesignerControlClasses();
    TTabSheet* page = RootQuery ? RootQuery->GetQueryPage() : nullptr;
    if (!page) return nullptr;
    if (Index == 0) {
        if (!classes.UnionSubQueryTabSheet) return nullptr;
        auto* panel = static_cast<TControl*>(classes.UnionSubQueryTabSheet->Create(this));
        panel->SetParent(page);
        return panel;
    }
    auto* pageWithBar = dynamic_cast<TvnQueryPageControl*>(page);
    TWinControl* bar = pageWithBar ? pageWithBar->GetNavBar() : nullptr;
    const TComponentClass* barClass = Index == 1 ? classes.UnionButton : Index == 2 ? classes.UnionOperator : nullptr;
    if (!bar || !barClass) return nullptr;
    auto* control = static_cast<TControl*>(barClass->Create(this));
    control->SetParent(bar);
    if (auto* button = dynamic_cast<TSpeedButton*>(control)) button->SetDown(RootQuery->ActiveUnionSubQuery == this);
    bar->Realign();
    return control;
}

void TvnUnionSubQuery::RestoreControlParams(int Index) {
    inherited::RestoreControlParams(Index);
    if (Index != 0) return;
    UpdateContolParams(0);
    if (RootQuery && RootQuery->ActiveUnionSubQuery == this) {
        TWinControl* panel = GetUnionPage();
        panel->SetVisible(true);
        panel->BringToFront();
    }
}

void TvnUnionSubQuery::UpdateContolParams(int Index) {
    inherited::UpdateContolParams(Index);
    auto* panel = dynamic_cast<TvnUnionPageControl*>(GetControls(0));
    if (Index != 0 || !panel || !QueryBuilder) return;
    GetUnionPage()->SetBorderWidth(QueryBuilder->BorderWidth());
    panel->GetSplitter()->SetHeight(QueryBuilder->SplitterHeight());
    ApplyBorderStyle(panel->GetWorkAreaPane(), QueryBuilder);
    ApplyBorderStyle(panel->GetColumnsPane(), QueryBuilder);
    if (QueryBuilder->DefColumnsPaneHeight() != QueryBuilder->AppliedColumnsPaneHeight) {
        const int height = QueryBuilder->DefColumnsPaneHeight();
        panel->GetColumnsPane()->SetHeight(height ? height : QueryBuilder->Height() * 3 / 8);
    }
}

bool TvnUnionSubQuery::MakeVisible(int Index) { return Index != 0; }

TWinControl* TvnUnionSubQuery::GetUnionPage() const { return dynamic_cast<TWinControl*>(GetControls(0)); }

TWinControl* TvnUnionSubQuery::GetWorkArea() const {
    auto* panel = dynamic_cast<TvnUnionPageControl*>(GetControls(0));
    return panel ? panel->GetWorkArea() : nullptr;
}

TControl* TvnUnionSubQuery::GetUnionButton() const { return GetControls(1); }
