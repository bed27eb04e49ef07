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
    if (Index == 2) return CreateNavBarControl(classes.UnionOperator);
    if (Index != 1) return nullptr;
    TControl* control = CreateNavBarControl(classes.UnionButton);
    if (auto* button = dynamic_cast<TSpeedButton*>(control)) button->SetDown(RootQuery->ActiveUnionSubQuery == this);
    return control;
}

void TvnUnionSubQuery::RestoreControlParams(int Index) {
    inherited::RestoreControlParams(Index);
    if (Index == 2) UpdateUnionOperator();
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
    if (QueryBuilder->DefColumnsPaneHeight() != QueryBuilder->AppliedColumnsPaneHeight)
        panel->GetColumnsPane()->SetHeight(QueryBuilder->ColumnsPaneHeight());
}

// The panel shows only for the shown member, the glyph only as UpdateUnionOperator says.
bool TvnUnionSubQuery::MakeVisible(int Index) { return Index == 1; }

TWinControl* TvnUnionSubQuery::GetUnionPage() const { return dynamic_cast<TWinControl*>(GetControls(0)); }

TWinControl* TvnUnionSubQuery::GetWorkArea() const {
    auto* panel = dynamic_cast<TvnUnionPageControl*>(GetControls(0));
    return panel ? panel->GetWorkArea() : nullptr;
}

TControl* TvnUnionSubQuery::GetUnionButton() const { return GetControls(1); }
