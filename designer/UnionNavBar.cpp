#include "designer/UnionNavBar.h"

TvnUnionNavBar::TvnUnionNavBar(TComponent* AOwner) : TPanel(AOwner) {
    SetBevelOuter(bvNone);
    SetCaption("");
}

int TvnUnionNavBar::CalcWidth() {
    int width = 0;
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Visible()) width += Controls(i)->Width();
    return width;
}
