#pragma once
// The brackets of a union group on the navigation bar. Dragging one onto
// another item moves the group's opening or closing past that item; a right
// click offers to remove the brackets.
#include "platform/ui/StdCtrls.h"

class TvnUnionGroup;

class TvnBracket : public TLabel {
    VN_CLASS(TvnBracket, TLabel)

public:
    // AOwner is the union group the bracket encloses.
    explicit TvnBracket(TComponent* AOwner);

    TvnUnionGroup* UnionGroup = nullptr;

    // The group's menu ("Remove Brackets").
    TPopupMenu* GetPopupMenu() override;
    // Both brackets follow the same drag rules, which tell them apart by class.
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;
};

class TvnLeftBracket : public TvnBracket {
    VN_CLASS(TvnLeftBracket, TvnBracket)

public:
    explicit TvnLeftBracket(TComponent* AOwner);
};

class TvnRightBracket : public TvnBracket {
    VN_CLASS(TvnRightBracket, TvnBracket)

public:
    explicit TvnRightBracket(TComponent* AOwner);
};
