#pragma once
// The button of one union member on the navigation bar: a click shows the
// member, a double click opens its properties, a right click its menu, and a
// press dragged a few pixels moves the member along the bar.
#include "platform/ui/Buttons.h"

class TvnUnionSubQuery;

class TvnUnionButton : public TSpeedButton {
    VN_CLASS(TvnUnionButton, TSpeedButton)

public:
    // AOwner is the union member the button stands for.
    explicit TvnUnionButton(TComponent* AOwner);

    TvnUnionSubQuery* UnionSubQuery = nullptr;
    // Where the last left press was; X = NoPress while no press is in progress.
    static constexpr int NoPress = -10;
    TPoint MouseDownPoint{NoPress, 0};

    // Shows the member.
    void Click() override;
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;
    // The member's menu.
    TPopupMenu* GetPopupMenu() override;

protected:
    // The member's properties dialog.
    void DblClick() override;
    // A press shows the member at once (not only on release), so the button
    // is down while a drag starts from it.
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
};
