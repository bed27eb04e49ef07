#pragma once
// The window of a datasource on its union member's work area: a small child
// window with a caption naming the datasource, a sizing frame and a close
// box, whose client area is the check-list of the datasource's fields. It
// snaps to the control's grid, never goes above or left of the scrolled
// content's origin, and tells the datasource when it moved or goes away.
#include <string>

#include "model/DesignerControls.h"
#include "platform/ui/Forms.h"

class TvnDatasource;
class TvnQueryBuilderDatasourceFieldsList;
class TvnQueryBuilderWorkArea;

class TvnQueryBuilderDataSourceControl : public TCustomForm, public TvnDatasourceWindowControl {
    VN_CLASS(TvnQueryBuilderDataSourceControl, TCustomForm)

public:
    // AOwner is the datasource the window shows.
    explicit TvnQueryBuilderDataSourceControl(TComponent* AOwner);
    // The datasource drops what refers to it before the window goes (unless
    // the model itself is destroying the window).
    void BeforeDestruction() override;
    // The work area the window is put on becomes its work area.
    void SetParent(TWinControl* AParent) override;
    void WndProc(TMessage& Message) override;

    TvnDatasource* Datasource = nullptr;
    TvnQueryBuilderWorkArea* WorkArea = nullptr;
    TvnQueryBuilderDatasourceFieldsList* FieldsList = nullptr;

    TCheckListBox* GetFieldsList() override;
    // Client area: 80 pixels wide, as high as the rows plus 4.
    void TuneSize() override;
    // An unknown name gives the empty rectangle; rows scrolled out of view
    // collapse onto the list's top or bottom edge.
    TRect CalcFieldRect(const std::string& FieldName, bool WithFrame) override;
    // Shift a rectangle by the client origin in screen coordinates (added, subtracted).
    void ClientToScreenR(const TRect& R, TRect& Result) const;
    void ScreenToClientR(const TRect& R, TRect& Result) const;

    // Frees the window (and so removes the datasource) when Key is Delete
    // without a shift key and the window is its work area's focused item;
    // true when it did.
    bool DeleteByKey(uint16_t Key, TShiftState Shift);
    // Drags over and drops on the window go to the work area, in its coordinates.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;
    TPopupMenu* GetPopupMenu() override;

protected:
    // Snaps the left and top edges to the grid (keeping the opposite edges
    // when sizing there) and keeps the window right of and below the origin.
    void WindowPosChanging(int& ALeft, int& ATop, int& AWidth, int& AHeight) override;
    void WindowPosChanged() override;
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    // The close box frees the window.
    void DoClose(TCloseAction& Action) override;

private:
    // Brings the window to the front and gives it the input focus.
    void Activate();
};
