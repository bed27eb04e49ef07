#include "designer/UnionNavBarDrag.h"

#include <algorithm>
#include <vector>

#include "designer/UnionBrackets.h"
#include "designer/UnionButton.h"
#include "designer/UnionNavBar.h"
#include "model/SubQuery.h"
#include "model/UnionSubQuery.h"

namespace {

// The model object a bar item stands for, or null.
TvnQueryBase* ObjectOf(TObject* Item) {
    if (auto* button = dynamic_cast<TvnUnionButton*>(Item)) return button->UnionSubQuery;
    if (auto* bracket = dynamic_cast<TvnBracket*>(Item)) return bracket->UnionGroup;
    return nullptr;
}

// A and B are items of one group, A before B.
bool SiblingBefore(TvnQueryBase* A, TvnQueryBase* B) {
    TvnUnionGroup* parent = A->ParentQuery;
    return parent && parent == B->ParentQuery && parent->IndexOf(A) < parent->IndexOf(B);
}

int IndexIn(const std::vector<TvnQueryBase*>& List, TvnQueryBase* Item) {
    const auto it = std::find(List.begin(), List.end(), Item);
    return it == List.end() ? -1 : static_cast<int>(it - List.begin());
}

// Member dropped on the item that stands for Target.
void DropMember(TvnUnionSubQuery* Member, TControl* Target, TvnQueryBase* Object) {
    std::vector<TvnQueryBase*> list;
    TvnUnionNavBar::BuildList(list, Member->RootQuery);
    const int at = IndexIn(list, Member);
    if (dynamic_cast<TvnUnionButton*>(Target)) {
        if (at > IndexIn(list, Object))
            Object->InsertBefore(Member);
        else
            Object->InsertAfter(Member);
        return;
    }
    auto* group = static_cast<TvnUnionGroup*>(Object);
    int first = 0;
    int second = 0;
    TvnUnionNavBar::FindQueryBounds(list, group, first, second);
    if (dynamic_cast<TvnLeftBracket*>(Target)) {
        if (at > first) {
            group->InsertBefore(Member);
        } else {
            Member->SetParentQuery(group);
            group->Move(group->IndexOf(Member), 0);
        }
    } else if (at < second) {
        group->InsertAfter(Member);
    } else {
        Member->SetParentQuery(group);
    }
    Member->RootQuery->AlignNavBar();
}

// The opening (or closing) of Group moved onto the item that stands for Object.
void DropBracket(TvnUnionGroup* Group, bool Opening, TvnQueryBase* Object) {
    const bool inside = Object->ParentQuery == Group;
    if (Opening) {
        if (inside)
            Group->RemoveFromBegin(Object);
        else
            Group->AddToBegin(Object);
    } else if (inside) {
        Group->RemoveFromEnd(Object);
    } else {
        Group->AddToEnd(Object);
    }
}

}  // namespace

bool AcceptsUnionDrop(TControl* Target, TObject* Source) {
    TvnQueryBase* object = ObjectOf(Target);
    if (!object) return false;
    if (Source == Target || dynamic_cast<TvnUnionButton*>(Source)) return true;
    auto* bracket = dynamic_cast<TvnBracket*>(Source);
    TvnUnionGroup* group = bracket ? bracket->UnionGroup : nullptr;
    if (!group) return false;
    const bool opening = dynamic_cast<TvnLeftBracket*>(Source) != nullptr;
    // The opening moves left over an item before the group, the closing right
    // over an item after it; either moves inwards over an item of the group
    // itself, which a bracket of a nested group stands for only from the side
    // that bracket faces.
    const bool outwards = opening ? SiblingBefore(object, group) : SiblingBefore(group, object);
    if (dynamic_cast<TvnUnionButton*>(Target)) return object->ParentQuery == group || outwards;
    const bool sameSide = (dynamic_cast<TvnLeftBracket*>(Target) != nullptr) == opening;
    return sameSide ? outwards : object->ParentQuery == group;
}

bool DropOnUnionItem(TControl* Target, TObject* Source) {
    TvnQueryBase* object = ObjectOf(Target);
    TvnQueryBase* dropped = ObjectOf(Source);
    if (!object || !dropped) return false;
    if (Source == Target) return true;
    TWinControl* bar = Target->Parent();
    if (bar) bar->DisableAlign();
    try {
        if (auto* member = dynamic_cast<TvnUnionSubQuery*>(dropped))
            DropMember(member, Target, object);
        else
            DropBracket(static_cast<TvnUnionGroup*>(dropped), dynamic_cast<TvnLeftBracket*>(Source) != nullptr, object);
    } catch (...) {
        if (bar) bar->EnableAlign();
        throw;
    }
    if (bar) bar->EnableAlign();
    return true;
}
