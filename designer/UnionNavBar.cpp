/*
 * Lays out the union navigation bar. Before each alignment pass, AlignControls has every live
 * query object that owns a bar item refresh its operator glyph. It then flattens the page's
 * sub-query tree with BuildControlsList and stores each control's index in FOrder.
 * CustomAlignInsertBefore sorts by that index, and CustomAlignPosition packs the controls left to
 * right. BuildList and FindQueryBounds give the flattened tree that the drag rules use.
 */
#include "designer/UnionNavBar.h"

#include <climits>
#include <unordered_set>

#include "designer/QueryPages.h"
#include "designer/UnionBrackets.h"
#include "designer/UnionOperatorControl.h"
#include "model/QueryBase.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

namespace {

// The space the bar keeps beside its items (its bevel and a little air).
constexpr int BarMargin = 4;

}  // namespace

TvnUnionNavBar::TvnUnionNavBar(TComponent* AOwner) : TPanel(AOwner) { SetCaption(""); }

TvnQueryTabSheet* TvnUnionNavBar::GetQueryTabSheet() const { return dynamic_cast<TvnQueryTabSheet*>(Owner()); }

int TvnUnionNavBar::CalcWidth() {
    int width = BarMargin;
    for (int i = 0; i < ControlCount(); ++i)
        if (Controls(i)->Visible()) width += Controls(i)->Width();
    return width;
}

void TvnUnionNavBar::BuildControlsList(std::vector<TControl*>& List, TvnUnionGroup* Group) {
    auto add = [&List](TControl* Control) {
        if (Control) List.push_back(Control);
    };
    for (TvnQueryBase* item : Group->Items) {
        add(item->GetUnionOperator());
        if (auto* member = dynamic_cast<TvnUnionSubQuery*>(item)) {
            add(member->GetUnionButton());
        } else if (auto* group = dynamic_cast<TvnUnionGroup*>(item)) {
            add(group->GetLeftBracket());
            BuildControlsList(List, group);
            add(group->GetRightBracket());
        }
    }
}

void TvnUnionNavBar::BuildList(std::vector<TvnQueryBase*>& List, TvnUnionGroup* Group) {
    for (TvnQueryBase* item : Group->Items) {
        List.push_back(item);
        if (auto* group = dynamic_cast<TvnUnionGroup*>(item)) {
            BuildList(List, group);
            // The group is pushed a second time after its contents, marking its closing position.
            // Example: items A and G(B, C) give A, G, B, C, G.
            List.push_back(group);
        }
    }
}

void TvnUnionNavBar::FindQueryBounds(const std::vector<TvnQueryBase*>& List, TvnUnionGroup* Group, int& First,
                                     int& Second) {
    First = -1;
    Second = -1;
    for (int i = 0; i < static_cast<int>(List.size()); ++i) {
        if (List[static_cast<std::size_t>(i)] != Group) continue;
        // In a BuildList list, the first occurrence is the group's opening and any later one its
        // closing.
        if (First < 0)
            First = i;
        else
            Second = i;
    }
}

void TvnUnionNavBar::AlignControls(TControl* AControl, TRect& Rect) {
    FOrder.clear();
    TvnQueryTabSheet* page = GetQueryTabSheet();
    TvnSubQuery* root = page ? page->SubQuery : nullptr;
    // Without a live root sub-query, FOrder stays empty, so every control sorts as INT_MAX and
    // keeps its place.
    if (root && !root->IsDestroying()) {
        // Each owner once, though a group owns three of the bar's items.
        std::vector<TvnQueryBase*> owners;
        std::unordered_set<TvnQueryBase*> seen;
        for (int i = 0; i < ControlCount(); ++i) {
            auto* owner = dynamic_cast<TvnQueryBase*>(Controls(i)->Owner());
            if (owner && !owner->IsDestroying() && seen.insert(owner).second) owners.push_back(owner);
        }
        for (TvnQueryBase* owner : owners) owner->UpdateUnionOperator();
        std::vector<TControl*> list;
        BuildControlsList(list, root);
        for (std::size_t i = 0; i < list.size(); ++i) FOrder[list[i]] = static_cast<int>(i);
    }
    inherited::AlignControls(AControl, Rect);
}

int TvnUnionNavBar::OrderOf(const TControl* Control) const {
    const auto it = FOrder.find(Control);
    // Controls that are not in the tree sort after all others.
    return it == FOrder.end() ? INT_MAX : it->second;
}

bool TvnUnionNavBar::CustomAlignInsertBefore(TControl* C1, TControl* C2) { return OrderOf(C1) < OrderOf(C2); }

void TvnUnionNavBar::CustomAlignPosition(TControl* Control, int& NewLeft, int& NewTop, int&, int& NewHeight,
                                         TRect& AlignRect, const TAlignInfo&) {
    NewLeft = AlignRect.Left;
    NewTop = AlignRect.Top;
    if (dynamic_cast<TvnBracket*>(Control))
        NewHeight = AlignRect.Height();
    else if (dynamic_cast<TvnUnionOperator*>(Control))
        NewTop = AlignRect.Top + (AlignRect.Height() - NewHeight) / 2;
    // Each control consumes its own width, so the next one starts right after it.
    AlignRect.Left += Control->Width();
}

void TvnUnionNavBar::ControlsAligned() {
    // The parent realigns only when the needed width differs from the current one, so a bar that
    // already fits triggers no further pass.
    if (!IsDestroying() && Parent() && CalcWidth() != Width()) Parent()->Realign();
}
