#pragma once
// The frame of the query on the main control: the page control with one page
// per sub-query, and on each page the union navigation bar and one panel per
// union member, of which only the shown member's is visible. A member's panel
// holds the work area (top, filling), the splitter and the columns pane.
#include "model/DesignerControls.h"
#include "platform/ui/ComCtrls.h"
#include "platform/ui/ExtCtrls.h"

class TvnQueryBuilder;
class TvnQueryBuilderWorkArea;
class TvnSubQuery;
class TvnUnionNavBar;
class TvnUnionSubQuery;

// The control's page control ("Buider" as the class has always been called).
class TvnQueryBuiderPageControl : public TPageControl {
    VN_CLASS(TvnQueryBuiderPageControl, TPageControl)

public:
    // AOwner must be the main control.
    explicit TvnQueryBuiderPageControl(TComponent* AOwner);
    TvnQueryBuilder* QueryBuilder = nullptr;

protected:
    // A page picked by the user becomes the control's current sub-query.
    void Change() override;
};

// The page of one sub-query; owned by the sub-query.
class TvnQueryTabSheet : public TTabSheet, public TvnQueryPageControl {
    VN_CLASS(TvnQueryTabSheet, TTabSheet)

public:
    explicit TvnQueryTabSheet(TComponent* AOwner);
    TWinControl* GetNavBar() override;

    TvnSubQuery* SubQuery = nullptr;
    TvnQueryBuilder* QueryBuilder = nullptr;
    TvnUnionNavBar* NavBar = nullptr;

protected:
    // Places the navigation bar over the configured corner of the shown work area.
    void CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight,
                             TRect& AlignRect, const TAlignInfo& AlignInfo) override;
    void DoShow() override;
};

// The panel of one union member; owned by the member, invisible until shown.
class TvnUnionSubQueryTabSheet : public TPanel, public TvnUnionPageControl {
    VN_CLASS(TvnUnionSubQueryTabSheet, TPanel)

public:
    explicit TvnUnionSubQueryTabSheet(TComponent* AOwner);
    TPanel* GetWorkAreaPane() override { return WorkAreaPane; }
    TWinControl* GetWorkArea() override;
    TSplitter* GetSplitter() override { return Splitter; }
    TPanel* GetColumnsPane() override { return ColumnsPane; }

    TvnUnionSubQuery* UnionSubQuery = nullptr;
    TvnQueryBuilder* QueryBuilder = nullptr;
    TPanel* WorkAreaPane = nullptr;
    TvnQueryBuilderWorkArea* WorkArea = nullptr;
    TSplitter* Splitter = nullptr;
    TPanel* ColumnsPane = nullptr;
};
