#pragma once
// The check-list of a datasource window: "*" (all columns) first, then the
// datasource's fields. Checking a row outputs that column in the select
// list, unchecking removes it; dragging a field onto a field of another
// window on the same work area links the two.
#include <string>

#include "platform/ui/CheckLst.h"

class TvnQueryBuilderDataSourceControl;

class TvnQueryBuilderDatasourceFieldsList : public TCheckListBox {
    VN_CLASS(TvnQueryBuilderDatasourceFieldsList, TCheckListBox)

public:
    // AOwner must be the datasource window.
    explicit TvnQueryBuilderDatasourceFieldsList(TComponent* AOwner);
    void WndProc(TMessage& Message) override;

    TvnQueryBuilderDataSourceControl* Window = nullptr;
    // Where the left button went down, in client coordinates; (-1, -1) while it is up.
    TPoint MouseDownPoint{-1, -1};

    // The field a row stands for: the empty name (all columns) for row 0,
    // the row's text otherwise.
    std::string FieldNameOf(int Index) const;

    // Another window's field may be dropped on a field (never on "*") of
    // this list to link them; other sources go to the window.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;
    TPopupMenu* GetPopupMenu() override;

protected:
    void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void MouseMove(TShiftState Shift, int X, int Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
    void KeyDown(uint16_t& Key, TShiftState Shift) override;
    // Puts the checked column into the select list or takes it out.
    void ClickCheck() override;
    // The datasource's properties dialog.
    void DblClick() override;

private:
    // Nothing reacts to the mouse while the control has SQL to load.
    bool IsSQLLoading() const;
    // Source is the field list of another window on the same work area.
    bool IsLinkSource(TObject* Source) const;
};
