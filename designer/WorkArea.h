#pragma once
// The work area of a union member: the scroll box on which the datasource
// windows and the link lines live. It paints the background picture that
// moves with the content, places new windows, keeps the designer's focused
// item (a window or a line), lets the custom-aligned items compute their own
// bounds, and hands drags from outside to the main control.
#include "model/DesignerControls.h"
#include "platform/ui/Forms.h"

class TvnQueryBuilder;
class TvnUnionSubQueryTabSheet;

// An item of the work area that computes its own bounds whenever the work
// area aligns its children (the link lines, from the rows they connect).
class TvnWorkAreaAlignedItem {
public:
    virtual void AlignInWorkArea(int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight) = 0;

protected:
    ~TvnWorkAreaAlignedItem() = default;
};

class TvnQueryBuilderWorkArea : public TScrollBox, public TvnWorkAreaControl {
    VN_CLASS(TvnQueryBuilderWorkArea, TScrollBox)

public:
    // AOwner must be a union member's panel.
    explicit TvnQueryBuilderWorkArea(TComponent* AOwner);
    void Notification(TComponent* AComponent, TOperation Operation) override;
    void WndProc(TMessage& Message) override;

    // A free place for a new window: the first of the columns 10, 140, 270, ...
    // where it fits, at the lowest free slot; in each column windows stack
    // with 20 pixels between them.
    TPoint FindPos(TControl* Window) override;
    // Gives the designer's focus to a datasource window or a link line (or to none).
    void SetFocusedControl(TControl* NewControl);
    TControl* FocusedControl() const { return FFocusedControl; }
    // Shift a rectangle by the client origin in screen coordinates (added, subtracted).
    void ClientToScreenR(const TRect& R, TRect& Result) const;
    void ScreenToClientR(const TRect& R, TRect& Result) const;

    TvnQueryBuilder* QueryBuilder = nullptr;
    TvnUnionSubQueryTabSheet* UnionPage = nullptr;

    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;
    TPopupMenu* GetPopupMenu() override;

protected:
    void CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight,
                             TRect& AlignRect, const TAlignInfo& AlignInfo) override;
    void PaintWindow(TCanvas& Canvas) override;
    // Giving the focus to a window never scrolls the work area.
    void AutoScrollInView(TControl*) override {}
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    void DblClick() override;

private:
    TControl* FFocusedControl = nullptr;
};
