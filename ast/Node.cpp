/*
 * Provides the shared behaviour of syntax tree nodes: freeing subtrees through a queue, copying
 * with left-out children, choosing a node's extender from its syntax provider, cloning and
 * printing. A node delegates printing and property editing to its extender when one is set, and
 * the extender calls back into the node's direct methods. The default tree walks recurse through
 * GetMyChildren, whose first child is a node's extender. File-level state (the free queue, the
 * clone depth and the left-out child) is shared across nested calls, so these routines must run on
 * one thread at a time.
 */
#include "ast/Node.h"

#include <utility>

#include "ast/CopiedReferences.h"
#include "ast/SQLBuilder.h"
#include "ast/SimpleText.h"
#include "ast/SyntaxProvider.h"
#include "platform/core/Strings.h"

namespace {

// Nodes waiting to be freed while FreeNode drains its queue; null otherwise.
std::vector<TastExtender*>* PendingFrees = nullptr;

// Depth of nested Clone calls: the reference fix-up runs once, for the
// outermost copy, when the whole copied tree exists.
int CloneDepth = 0;

// The sub-node that Assign leaves out of its copy (TastLeaveOutChild).
const TastNode* LeftOutChild = nullptr;

}  // namespace

void FreeNode(TastExtender* Node) {
    if (!Node) return;
    // A FreeNode call made while the queue is being drained (a Free releasing its children) only
    // queues the node. Because of this, freeing does not recurse.
    if (PendingFrees) {
        PendingFrees->push_back(Node);
        return;
    }
    // The outermost call owns the queue and frees nodes last-in first-out until nothing is
    // pending. It then clears the pointer, so the next call drains again.
    std::vector<TastExtender*> pending{Node};
    PendingFrees = &pending;
    while (!pending.empty()) {
        TastExtender* next = pending.back();
        pending.pop_back();
        next->Free();
    }
    PendingFrees = nullptr;
}

// Saving the previous child lets nested guards restore the outer guard's child when they end.
TastLeaveOutChild::TastLeaveOutChild(const TastNode* Child) : Previous(std::exchange(LeftOutChild, Child)) {}

TastLeaveOutChild::~TastLeaveOutChild() { LeftOutChild = Previous; }

// A null child never counts as left out, even when no guard is active.
bool IsChildLeftOut(const TastNode* Child) { return Child && Child == LeftOutChild; }

TastExtender* CreateNodeOfClass(const ClassRef* Class, TastSyntaxProvider* SyntaxProvider) {
    const auto* family = ClassOf<TastExtender::ClassFamily>(Class);
    // Only classes of the extender family can be created this way, so any other class throws.
    if (!family) throw EInvalidCast();
    return family->Create(SyntaxProvider);
}

// ---- TastExtender -------------------------------------------------------------

void TastExtender::Assign(const TPersistent* Source) {
    // Only the provider and the Data slot are copied between extenders. Any other source goes to
    // TPersistent::Assign.
    if (const auto* source = dynamic_cast<const TastExtender*>(Source)) {
        SyntaxProvider = source->SyntaxProvider;
        Data = source->Data;
        return;
    }
    TPersistent::Assign(Source);
}

bool TastExtender::EditPropsForNode(TastNode* Node, TObject* Owner) { return Node->EditPropsInternal(Node, Owner); }

void TastExtender::MoveSubQueryInProxyInternal(TObject*, const ClassRef*) {}

void TastExtender::GetMyChildren(TastChildList&) {}

void TastExtender::BuildSQLForNode(TastNode* Node, TSQLBuilder* Builder, bool MultiLine) {
    Node->BuildSQLDirect(Builder, MultiLine);
}

void TastExtender::FixupObjects(TSQLFromSourceScope& Scope) {
    TastChildList children;
    GetMyChildren(children);
    for (TastExtender* child : children) child->FixupObjects(Scope);
}

void TastExtender::SimplifyTree() {
    TastChildList children;
    GetMyChildren(children);
    for (TastExtender* child : children) child->SimplifyTree();
}

// The node's own proxy work runs before its children are visited.
void TastExtender::MoveSubQueryInProxy(TObject* Owner, const ClassRef* ProxyClass) {
    MoveSubQueryInProxyInternal(Owner, ProxyClass);
    TastChildList children;
    GetMyChildren(children);
    for (TastExtender* child : children) child->MoveSubQueryInProxy(Owner, ProxyClass);
}

void TastExtender::RemoveReferencesToFromSource(TSQLFromSource* FromSource) {
    TastChildList children;
    GetMyChildren(children);
    for (TastExtender* child : children) child->RemoveReferencesToFromSource(FromSource);
}

void TastExtender::RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider) {
    TastChildList children;
    GetMyChildren(children);
    for (TastExtender* child : children) child->RefreshFieldsListRecursive(MetadataProvider);
}

// ---- TastNode -----------------------------------------------------------------

TastNode::~TastNode() { FreeNode(Extender); }

void TastNode::Destroy() {
    // Slot children are freed before the base destroy runs. The destructor then frees the
    // extender.
    ReleaseChildren();
    TastExtender::Destroy();
}

void TastNode::AfterConstruction() {
    TastExtender::AfterConstruction();
    UpdateExtender();
}

void TastNode::UpdateExtender() {
    // With no provider, or no extender registered for this class, any existing extender is freed.
    const ClassRef* wanted = SyntaxProvider ? SyntaxProvider->FindExtenderClass(ClassType(), true) : nullptr;
    if (!wanted) {
        TastExtender* old = std::exchange(Extender, nullptr);
        FreeNode(old);
        return;
    }
    if (!Extender) {
        Extender = CreateNodeOfClass(wanted, SyntaxProvider);
        return;
    }
    // An extender of the wanted class is kept as it is. Otherwise a replacement takes over the old
    // one's state. If that copy throws, only the replacement is freed and the old extender stays.
    if (Extender->ClassType() == wanted) return;
    TastExtender* replacement = CreateNodeOfClass(wanted, SyntaxProvider);
    try {
        replacement->Assign(Extender);
    } catch (...) {
        FreeNode(replacement);
        throw;
    }
    FreeNode(std::exchange(Extender, replacement));
}

void TastNode::Assign(const TPersistent* Source) {
    TastExtender::Assign(Source);
    const auto* source = dynamic_cast<const TastNode*>(Source);
    if (!source) return;
    // Extender state is copied only when both nodes have an extender. The SameClass flag lets the
    // slot copies use static_cast instead of dynamic_cast.
    if (Extender && source->Extender) Extender->Assign(source->Extender);
    CopyChildren(source, source->ClassType() == ClassType());
}

bool TastNode::EditPropsInternal(TastNode*, TObject*) { return false; }

void TastNode::BuildSQL(TSQLBuilder* Builder, bool MultiLine) {
    if (Extender)
        Extender->BuildSQLForNode(this, Builder, MultiLine);
    else
        BuildSQLDirect(Builder, MultiLine);
}

void TastNode::BuildSQLDirect(TSQLBuilder*, bool) {}

TastNode* TastNode::Clone() {
    // Child clones made through CloneInto or list copies come in at depth 1 or more, so only the
    // top clone runs the rebinding, once the whole copy exists. The depth is restored on both
    // paths before the rebinding.
    const bool outermost = CloneDepth == 0;
    ++CloneDepth;
    TastNode* copy = nullptr;
    try {
        copy = static_cast<TastNode*>(CreateNodeOfClass(ClassType(), SyntaxProvider));
        copy->Assign(this);
    } catch (...) {
        --CloneDepth;
        FreeNode(copy);
        throw;
    }
    --CloneDepth;
    if (outermost) RebindCopiedReferences(this, copy);
    return copy;
}

std::string TastNode::GetSimpleSQL() {
    return SimpleText([this](TSQLBuilder* Builder) { BuildSQL(Builder, false); });
}

bool TastNode::EditProps(TObject* Owner) {
    // Editing works on a clone, and the node takes the clone's values only when the edit is
    // accepted. The clone is freed in every case.
    TastNode* copy = Clone();
    bool accepted = false;
    try {
        accepted = Extender ? Extender->EditPropsForNode(copy, Owner) : EditPropsInternal(copy, Owner);
        if (accepted) Assign(copy);
    } catch (...) {
        FreeNode(copy);
        throw;
    }
    FreeNode(copy);
    return accepted;
}

// ---- TastNodeWithList ------------------------------------------------------------

void TastNodeWithList::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // A null entry writes nothing but still gets its separators, so [a, null, b] prints "a, , b".
    for (std::size_t i = 0; i < Items.size(); ++i) {
        if (Items[i]) Items[i]->BuildSQL(Builder, MultiLine);
        if (i + 1 < Items.size()) {
            Builder->WriteSymbol(",");
            Builder->Space();
        }
    }
}

void TastNodeWithList::CheckIndex(int Index) const {
    if (Index < 0 || Index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
}

void TastNodeWithList::Add(TastNode* Node) { Items.push_back(Node); }

void TastNodeWithList::Clear() {
    std::vector<TastNode*> old;
    // Items is emptied before freeing starts, so the list never holds freed pointers.
    old.swap(Items);
    for (TastNode* item : old) FreeNode(item);
}

void TastNodeWithList::Delete(int Index) {
    CheckIndex(Index);
    TastNode* item = Items[Index];
    Items.erase(Items.begin() + Index);
    FreeNode(item);
}

int TastNodeWithList::IndexOf(const TastNode* Node) const {
    for (std::size_t i = 0; i < Items.size(); ++i)
        if (Items[i] == Node) return static_cast<int>(i);
    return -1;
}

int TastNodeWithList::Remove(TastNode* Node) {
    const int index = IndexOf(Node);
    if (index >= 0) Delete(index);
    return index;
}

// The node is removed without being freed, and ownership passes to the caller. A node that is not
// in the list gives null.
TastNode* TastNodeWithList::Extract(TastNode* Node) {
    const int index = IndexOf(Node);
    if (index < 0) return nullptr;
    Items.erase(Items.begin() + index);
    return Node;
}

TastNode* TastNodeWithList::Extract(int Index) { return Extract(GetItems(Index)); }

TastNode* TastNodeWithList::GetItems(int Index) const {
    CheckIndex(Index);
    return Items[Index];
}

void TastNodeWithList::SetItems(int Index, TastNode* Node) {
    CheckIndex(Index);
    // Storing the pointer already held is a no-op, so a node is never freed while it is being
    // stored. Otherwise the list takes ownership of Node and frees the old entry.
    if (Items[Index] == Node) return;
    FreeNode(std::exchange(Items[Index], Node));
}

void TastNodeWithList::SetCount(int NewCount) {
    if (NewCount < 0) throw EListError(Format("List count out of bounds (%d)", NewCount));
    // Shrinking frees the trailing entries, and growing pads the list with null entries.
    while (GetCount() > NewCount) {
        TastNode* item = Items.back();
        Items.pop_back();
        FreeNode(item);
    }
    Items.resize(NewCount, nullptr);
}
