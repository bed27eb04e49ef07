#pragma once
// The union navigation bar of a sub-query's page: one button per union
// member, operator glyphs between them and brackets around groups, in
// statement order, floating over a corner of the shown work area.
#include <unordered_map>
#include <vector>

#include "platform/ui/ExtCtrls.h"

class TvnQueryBase;
class TvnQueryTabSheet;
class TvnUnionGroup;

class TvnUnionNavBar : public TPanel {
    VN_CLASS(TvnUnionNavBar, TPanel)

public:
    // AOwner is the query page that carries the bar.
    explicit TvnUnionNavBar(TComponent* AOwner);
    TvnQueryTabSheet* GetQueryTabSheet() const;
    // The width the bar needs: its visible items and a small margin.
    int CalcWidth();

    // For each item of Group in order: its operator glyph, then a member's
    // button, or a group's left bracket, the group's own list and its right
    // bracket. Items without controls contribute nothing.
    static void BuildControlsList(std::vector<TControl*>& List, TvnUnionGroup* Group);
    // Each member of Group once, in order; each nested group twice, at its
    // opening and at its closing position, with its contents in between.
    static void BuildList(std::vector<TvnQueryBase*>& List, TvnUnionGroup* Group);
    // The indexes of Group's opening and closing occurrence in a BuildList
    // list (-1 when absent).
    static void FindQueryBounds(const std::vector<TvnQueryBase*>& List, TvnUnionGroup* Group, int& First, int& Second);

protected:
    // Refreshes every owner's operator glyph and fixes the order of the items
    // before they are placed.
    void AlignControls(TControl* AControl, TRect& Rect) override;
    // The order of BuildControlsList for the page's sub-query.
    bool CustomAlignInsertBefore(TControl* C1, TControl* C2) override;
    // Left to right from the rectangle's left: brackets take its height,
    // glyphs are centred in it, buttons keep their height.
    void CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int& NewWidth, int& NewHeight,
                             TRect& AlignRect, const TAlignInfo& AlignInfo) override;
    // A bar whose width no longer fits its items lets the page place it anew.
    void ControlsAligned() override;

private:
    int OrderOf(const TControl* Control) const;
    // Each item's position in BuildControlsList, built once per alignment pass.
    std::unordered_map<const TControl*, int> FOrder;
};
