/*
 * Builds the frame the query is shown in and keeps it aligned. The page control passes the
 * sub-query of the page the user picks to the main control. Each sub-query page creates a union
 * navigation bar and places it itself through custom alignment, over a corner of the work area of
 * the union member now shown. Each member's panel creates its work area, splitter and columns
 * pane. Owners are found by casting AOwner, so under any other owner the links stay null and the
 * code falls back to the page's own client rect and to fixed default sizes.
 */
#include "designer/QueryPages.h"

#include "designer/UnionNavBar.h"
#include "designer/WorkArea.h"
#include "model/QueryBuilder.h"
#include "model/QueryBuilderLookup.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"
#include "platform/ui/SystemMetrics.h"

// QueryBuilder stays null when AOwner is not the main control, and Change then passes nothing on.
TvnQueryBuiderPageControl::TvnQueryBuiderPageControl(TComponent* AOwner)
    : TPageControl(AOwner), QueryBuilder(dynamic_cast<TvnQueryBuilder*>(AOwner)) {}

void TvnQueryBuiderPageControl::Change() {
    inherited::Change();
    auto* page = dynamic_cast<TvnQueryTabSheet*>(ActivePage());
    // A page without a sub-query, or a control without a main control, changes nothing.
    if (page && QueryBuilder && page->SubQuery) QueryBuilder->SetActiveSubquery(page->SubQuery);
}

TvnQueryTabSheet::TvnQueryTabSheet(TComponent* AOwner)
    : TTabSheet(AOwner), SubQuery(dynamic_cast<TvnSubQuery*>(AOwner)), QueryBuilder(FindQueryBuilder(this)) {
    // With alCustom the bar's bounds come only from CustomAlignPosition below, never from the
    // page's normal alignment.
    NavBar = TvnUnionNavBar::Create(this);
    NavBar->SetParent(this);
    NavBar->SetAlign(alCustom);
    NavBar->SetHeight(24);
}

TWinControl* TvnQueryTabSheet::GetNavBar() { return NavBar; }

void TvnQueryTabSheet::CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight,
                                           TRect& AlignRect, const TAlignInfo& AlignInfo) {
    if (Control != NavBar) {
        inherited::CustomAlignPosition(Control, NewLeft, NewTop, NewWidth, NewHeight, AlignRect, AlignInfo);
        return;
    }
    // The width comes from the bar's own contents; the height stays at the 24 pixels set in the
    // constructor.
    NewWidth = NavBar->CalcWidth();
    NewHeight = NavBar->Height();
    // The corner is taken from the shown work area; a hidden scroll bar is
    // counted as if it showed, so the bar keeps its place either way.
    TRect reference = ClientRect();
    // With no member shown, or its controls not yet created, the page's whole client rect is the
    // reference.
    TvnUnionSubQuery* shown = SubQuery ? SubQuery->ActiveUnionSubQuery : nullptr;
    auto* workArea =
            shown && shown->ControlsCreated ? dynamic_cast<TvnQueryBuilderWorkArea*>(shown->GetWorkArea()) : nullptr;
    if (workArea) {
        const TPoint topLeft = ScreenToClient(workArea->ClientOrigin());
        reference = Bounds(topLeft.X, topLeft.Y, workArea->ClientWidth(), workArea->ClientHeight());
        // Example: a work area at client x 10, 400 wide with its bar hidden, and a 17-pixel scroll
        // bar, gives Right = 393; the same area with the bar showing has ClientWidth 383, so Right
        // is again 393.
        if (!workArea->VertScrollBar().IsScrollBarVisible()) reference.Right -= GetSystemMetrics(SM_CXVSCROLL);
        if (!workArea->HorzScrollBar().IsScrollBarVisible()) reference.Bottom -= GetSystemMetrics(SM_CYHSCROLL);
    }
    // With no main control the bar goes to the top right corner.
    const TvnUnionNavBarPosition position = QueryBuilder ? QueryBuilder->UnionNavBarPos() : unbTopRight;
    const bool right = position == unbTopRight || position == unbBottomRight;
    const bool top = position == unbTopRight || position == unbTopLeft;
    NewLeft = right ? reference.Right - NewWidth : reference.Left;
    NewTop = top ? reference.Top : reference.Bottom - NewHeight;
    // The bar overlaps the work area, so it is raised to stay visible above it.
    NavBar->BringToFront();
}

void TvnQueryTabSheet::DoShow() {
    inherited::DoShow();
    // Realign runs CustomAlignPosition again, so the bar's corner follows the work area as now
    // laid out.
    Realign();
}

TvnUnionSubQueryTabSheet::TvnUnionSubQueryTabSheet(TComponent* AOwner)
    : TPanel(AOwner), UnionSubQuery(dynamic_cast<TvnUnionSubQuery*>(AOwner)), QueryBuilder(FindQueryBuilder(this)) {
    SetVisible(false);
    SetBorderWidth(0);
    SetBevelInner(bvNone);
    SetBevelOuter(bvNone);
    SetCaption("");
    SetAlign(alClient);

    WorkAreaPane = TPanel::Create(this);
    WorkAreaPane->SetParent(this);
    WorkAreaPane->SetCaption("");
    WorkAreaPane->SetAlign(alClient);
    WorkArea = TvnQueryBuilderWorkArea::Create(this);
    WorkArea->QueryBuilder = QueryBuilder;
    WorkArea->SetParent(WorkAreaPane);
    WorkArea->SetAlign(alClient);

    // Without a main control the pane is 280 * 3 / 8 = 105 pixels high and the splitter 3.
    const int paneHeight = QueryBuilder ? QueryBuilder->ColumnsPaneHeight() : 280 * 3 / 8;
    // Bottom-aligned controls stack by their tops: the splitter starts at the
    // panel's bottom and the pane below it, so the pane ends up lowest.
    Splitter = TSplitter::Create(this);
    Splitter->SetAlign(alBottom);
    Splitter->SetBounds(0, Height(), Width(), QueryBuilder ? QueryBuilder->SplitterHeight() : 3);
    Splitter->SetParent(this);
    ColumnsPane = TPanel::Create(this);
    ColumnsPane->SetParent(this);
    ColumnsPane->SetCaption("");
    ColumnsPane->SetBounds(0, Height() + Splitter->Height(), Width(), paneHeight);
    ColumnsPane->SetAlign(alBottom);
}

TWinControl* TvnUnionSubQueryTabSheet::GetWorkArea() { return WorkArea; }
