#pragma once
// Dragging items of the union navigation bar onto each other: which drops
// are taken and what they do to the union tree. A button stands for its
// member, a bracket for its group; a button dropped on an item moves its
// member there, a bracket dropped on an item moves its group's opening or
// closing past that item.
class TControl;
class TObject;

// Whether Target (a union button or a bracket) takes a drop of Source.
bool AcceptsUnionDrop(TControl* Target, TObject* Source);
// Carries out the drop of Source on Target; false when either is no item of
// the bar, so the caller's own drop handling applies.
bool DropOnUnionItem(TControl* Target, TObject* Source);
