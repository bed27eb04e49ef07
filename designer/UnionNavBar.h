#pragma once
// The union navigation bar of a sub-query's page: one button per union
// member, operator glyphs between them and brackets around groups, floating
// over a corner of the shown work area.
#include "platform/ui/ExtCtrls.h"

class TvnUnionNavBar : public TPanel {
    VN_CLASS(TvnUnionNavBar, TPanel)

public:
    explicit TvnUnionNavBar(TComponent* AOwner);
    // The width the bar needs for its items.
    int CalcWidth();
};
