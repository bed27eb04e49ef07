#pragma once
// The sub-nodes a node owns, declared once per node class. A class names the
// data members that hold its sub-nodes with VNAST_CHILDREN, next to those
// members; from that one list a node frees its children, copies them in
// Assign and reports them in GetMyChildren (and so to every tree walk): the
// ancestors' members first, then each class's in the order it names them.

#include <array>
#include <cstddef>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class TastExtender;
class TastNode;

// The direct children of a node, as GetMyChildren reports them.
using TastChildList = std::vector<TastExtender*>;

// Frees a node or extender with its whole subtree. Sub-nodes released while a
// node is being freed are queued and freed one after the other instead of
// recursively, so trees of any depth are freed without exhausting the stack.
// Null does nothing. Owners release their sub-nodes through it.
void FreeNode(TastExtender* Node);

// Assign helper for owned sub-nodes: when Source is set, Target becomes a
// copy of it (a node Target held before is freed); a null Source leaves Target.
template <class T>
void CloneInto(T*& Target, const T* Source) {
    if (!Source) return;
    T* copy = static_cast<T*>(const_cast<T*>(Source)->Clone());
    T* old = Target;
    Target = copy;
    FreeNode(old);
}

// While an instance lives, Assign leaves the sub-node Child of its source
// out: the target's member keeps what it held. Long chains are copied one
// level at a time this way, the caller linking the copied levels itself.
class TastLeaveOutChild {
public:
    explicit TastLeaveOutChild(const TastNode* Child);
    ~TastLeaveOutChild();
    TastLeaveOutChild(const TastLeaveOutChild&) = delete;
    TastLeaveOutChild& operator=(const TastLeaveOutChild&) = delete;

private:
    const TastNode* Previous;
};

// Whether Child is the sub-node a living TastLeaveOutChild leaves out.
bool IsChildLeftOut(const TastNode* Child);

// One member of a node class that owns sub-nodes: a pointer to one sub-node
// (T* C::*, may be null) or a list of them (std::vector<T*> C::*, entries
// may be null). A node's slots (GetChildSlots) let its children be looked at
// member by member; the node's own listing, freeing and copying do the same
// work through the methods VNAST_CHILDREN generates.
struct TastChildSlot {
    // Appends the member's sub-nodes that are set to List.
    void (*Collect)(TastNode* Node, TastChildList& List);
    // Frees the member's sub-nodes and leaves the member empty.
    void (*Release)(TastNode* Node);
    // When Source is of the member's class (SameClass: Source is of Node's
    // class), makes Node's member a copy of Source's. A single sub-node is
    // cloned when Source's is set, freeing the one Node held; a list is
    // replaced as a whole by clones of Source's entries (a node copied from
    // itself keeps its list).
    void (*Copy)(TastNode* Node, const TastNode* Source, bool SameClass);
    // False for a sub-node that the node owns but does not report as a child.
    bool Listed;
};

// Marks a member in VNAST_CHILDREN whose sub-node is owned, freed and copied
// but not reported by GetMyChildren, so tree walks do not reach it.
template <auto Member>
struct TastUnlisted {};

namespace vnast_children_detail {

template <class M>
struct MemberTraits;

template <class C, class T>
struct MemberTraits<T * C::*> {
    using Class = C;
    using Item = T;
    static constexpr bool IsList = false;
};

template <class C, class T>
struct MemberTraits<std::vector<T*> C::*> {
    using Class = C;
    using Item = T;
    static constexpr bool IsList = true;
};

template <auto Member>
using ClassOf = typename MemberTraits<decltype(Member)>::Class;

template <auto Member>
void Collect(TastNode* Node, TastChildList& List) {
    auto& held = static_cast<ClassOf<Member>*>(Node)->*Member;
    if constexpr (MemberTraits<decltype(Member)>::IsList) {
        for (auto* item : held)
            if (item) List.push_back(item);
    } else {
        if (held) List.push_back(held);
    }
}

template <auto Member>
void Release(TastNode* Node) {
    auto& held = static_cast<ClassOf<Member>*>(Node)->*Member;
    if constexpr (MemberTraits<decltype(Member)>::IsList) {
        std::vector<typename MemberTraits<decltype(Member)>::Item*> old;
        old.swap(held);
        for (auto* item : old) FreeNode(item);
    } else {
        FreeNode(std::exchange(held, nullptr));
    }
}

template <auto Member>
void Copy(TastNode* Node, const TastNode* Source, bool SameClass) {
    using C = ClassOf<Member>;
    using T = typename MemberTraits<decltype(Member)>::Item;
    const C* source = SameClass ? static_cast<const C*>(Source) : dynamic_cast<const C*>(Source);
    if (!source) return;
    auto& held = static_cast<C*>(Node)->*Member;
    if constexpr (MemberTraits<decltype(Member)>::IsList) {
        if (Source == Node) return;
        std::vector<T*> old;
        old.swap(held);
        for (T* item : old) FreeNode(item);
        for (T* item : source->*Member) held.push_back(item ? static_cast<T*>(item->Clone()) : nullptr);
    } else {
        const T* child = source->*Member;
        if (child && !IsChildLeftOut(child)) CloneInto(held, child);
    }
}

template <auto Member, bool Listed>
constexpr TastChildSlot SlotOf() {
    return {&Collect<Member>, &Release<Member>, &Copy<Member>, Listed};
}

template <class Mark>
struct UnlistedTraits;

template <auto Marked>
struct UnlistedTraits<TastUnlisted<Marked>> {
    static constexpr auto Member = Marked;
};

// An entry of VNAST_CHILDREN: a pointer to a member (a reported child) or a
// TastUnlisted mark.
template <auto Entry>
constexpr auto MemberOfEntry() {
    if constexpr (requires { MemberTraits<decltype(Entry)>::IsList; })
        return Entry;
    else
        return UnlistedTraits<std::remove_cv_t<decltype(Entry)>>::Member;
}

template <auto Entry>
struct EntryTraits {
    static constexpr auto Member = MemberOfEntry<Entry>();
    static constexpr bool Listed = requires { MemberTraits<decltype(Entry)>::IsList; };
};

template <auto Entry>
constexpr TastChildSlot SlotOfEntry() {
    return SlotOf<EntryTraits<Entry>::Member, EntryTraits<Entry>::Listed>();
}

// The work on the members Entries, in order, as direct calls the compiler can
// inline into the methods VNAST_CHILDREN generates.
template <auto... Entries>
struct Members {
    static void CollectListed(TastNode* Node, TastChildList& List) { (CollectIfListed<Entries>(Node, List), ...); }
    static void ReleaseAll(TastNode* Node) { (Release<EntryTraits<Entries>::Member>(Node), ...); }
    static void CopyAll(TastNode* Node, const TastNode* Source, bool SameClass) {
        (Copy<EntryTraits<Entries>::Member>(Node, Source, SameClass), ...);
    }

private:
    template <auto Entry>
    static void CollectIfListed(TastNode* Node, TastChildList& List) {
        if constexpr (EntryTraits<Entry>::Listed) Collect<EntryTraits<Entry>::Member>(Node, List);
    }
};

}  // namespace vnast_children_detail

// The slots of the members Entries (pointers to members, or TastUnlisted
// marks), in order.
template <auto... Entries>
constexpr std::array<TastChildSlot, sizeof...(Entries)> TastChildSlotsOf() {
    return {vnast_children_detail::SlotOfEntry<Entries>()...};
}

// The parent class's slots followed by a class's own.
template <std::size_t N, std::size_t M>
constexpr std::array<TastChildSlot, N + M> TastJoinChildSlots(const std::array<TastChildSlot, N>& Inherited,
                                                              const std::array<TastChildSlot, M>& Own) {
    std::array<TastChildSlot, N + M> all{};
    for (std::size_t i = 0; i < N; ++i) all[i] = Inherited[i];
    for (std::size_t i = 0; i < M; ++i) all[N + i] = Own[i];
    return all;
}

// Declares, inside a node class declared with VNAST_NODE, the members that
// own its sub-nodes, in the order GetMyChildren reports them: &Self::Member
// for a reported child, TastUnlisted<&Self::Member>{} for one that is owned
// but not reported. The node class then frees, copies and lists them; it
// needs no destructor, Assign or GetMyChildren of its own for them. The list
// gives the class's slot table and its overrides of GetMyChildren and of
// TastNode's ReleaseChildren and CopyChildren, each of which does the parent
// class's part first and then works on the class's own members with inline
// code. Leaves the body in public access.
#define VNAST_CHILDREN(...)                                                                  \
public:                                                                                      \
    static constexpr auto ChildSlotTable =                                                   \
            TastJoinChildSlots(inherited::ChildSlotTable, TastChildSlotsOf<__VA_ARGS__>());  \
    std::span<const TastChildSlot> GetChildSlots() const override { return ChildSlotTable; } \
    void GetMyChildren(TastChildList& List) override {                                       \
        inherited::GetMyChildren(List);                                                      \
        vnast_children_detail::Members<__VA_ARGS__>::CollectListed(this, List);              \
    }                                                                                        \
                                                                                             \
protected:                                                                                   \
    void ReleaseChildren() override {                                                        \
        inherited::ReleaseChildren();                                                        \
        vnast_children_detail::Members<__VA_ARGS__>::ReleaseAll(this);                       \
    }                                                                                        \
    void CopyChildren(const TastNode* Source, bool SameClass) override {                     \
        inherited::CopyChildren(Source, SameClass);                                          \
        vnast_children_detail::Members<__VA_ARGS__>::CopyAll(this, Source, SameClass);       \
    }                                                                                        \
                                                                                             \
public:
