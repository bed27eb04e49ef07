#pragma once
// The operator glyph on the navigation bar: the set operator that joins a
// union member or group to the item before it, drawn as the dialect's icon.
// A click offers the dialect's operators; drags are taken by the item the
// glyph stands before.
#include <string>

#include "model/DesignerControls.h"
#include "platform/ui/Controls.h"

class TvnQueryBase;

class TvnUnionOperator : public TGraphicControl, public TvnUnionOperatorControl {
    VN_CLASS(TvnUnionOperator, TGraphicControl)

public:
    // AOwner is the union member or group the glyph stands before.
    explicit TvnUnionOperator(TComponent* AOwner);

    TvnQueryBase* OwnerQuery = nullptr;
    const std::string& UnionOperator() const { return FUnionOperator; }
    bool All() const { return FAll; }

    // An empty text stands for "union".
    void SetUnionOperator(const std::string& Operator) override;
    void SetAll(bool All) override;
    // Caption: the operator's first letter, lower-cased, and "a" for ALL;
    // hint: the operator lower-cased, and " all" for ALL.
    void UpdateContent() override;

    // Always 16 x 16.
    void AdjustSize() override;
    // The dialect's operators, the current one checked, then the usual items.
    TPopupMenu* GetPopupMenu() override;
    // Handed to the owner's button (member) or opening bracket (group).
    void DragOver(TObject* Source, int X, int Y, TDragState State, bool& Accept) override;
    void DragDrop(TObject* Source, int X, int Y) override;

protected:
    // The dialect's icon for the owner's operator; a plain rectangle without one.
    void Paint() override;
    // A plain left click shows the menu where it was clicked.
    void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;

private:
    // The item that takes the drags over the glyph, or null.
    TControl* DragTarget() const;
    // The changed operator is shown: the bar re-arranges, the glyph repaints.
    void Changed();
    std::string FUnionOperator = "union";
    bool FAll = false;
};
