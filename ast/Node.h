#pragma once
// Base classes of every syntax tree node: the extender, the node and the list
// node, with copying, printing and the tree walks.

#include <array>
#include <span>
#include <string>
#include <vector>

#include "ast/FromSourceScope.h"
#include "ast/NodeChildren.h"
#include "ast/NodeClass.h"
#include "platform/core/Persistent.h"

class TastNode;
class TastExtender;
class TastSyntaxProvider;
class TSQLBuilder;
class TSQLFromSource;
class TvnBaseMetadataProvider;

class TastExtender : public TPersistent {
    VN_CLASS_FAMILY(TastExtender, TastSyntaxProvider*)
    VN_CLASS(TastExtender, TPersistent)
public:
    explicit TastExtender(TastSyntaxProvider* ASyntaxProvider) : SyntaxProvider(ASyntaxProvider) {}

    TastSyntaxProvider* SyntaxProvider = nullptr;  // not owned, may be null
    void* Data = nullptr;                          // free slot for the tree's user

    void Assign(const TPersistent* Source) override;
    virtual bool EditPropsForNode(TastNode* Node, TObject* Owner);
    virtual void MoveSubQueryInProxyInternal(TObject* Owner, const ClassRef* ProxyClass);
    virtual void GetMyChildren(TastChildList& List);
    virtual void BuildSQLForNode(TastNode* Node, TSQLBuilder* Builder, bool MultiLine);
    virtual void FixupObjects(TSQLFromSourceScope& Scope);
    virtual void SimplifyTree();
    virtual void MoveSubQueryInProxy(TObject* Owner, const ClassRef* ProxyClass);
    virtual void RemoveReferencesToFromSource(TSQLFromSource* FromSource);
    virtual void RefreshFieldsListRecursive(TvnBaseMetadataProvider* MetadataProvider);
};

class TastNode : public TastExtender {
    VNAST_NODE(TastNode, TastExtender)

    // Owned, may be null. The extender is the first child of every node; the
    // sub-nodes of subclasses follow (see VNAST_CHILDREN).
    TastExtender* Extender = nullptr;

    // The slots of the node's children after the extender: those that its
    // class and the class's ancestors declare with VNAST_CHILDREN, for looking
    // at the children member by member.
    static constexpr std::array<TastChildSlot, 0> ChildSlotTable{};
    virtual std::span<const TastChildSlot> GetChildSlots() const { return ChildSlotTable; }

    ~TastNode() override;
    // Frees the children in the node's slots.
    void Destroy() override;

    // Chooses the extender once the node has its final class.
    void AfterConstruction() override;
    // Copies Source into this node when it is of this node's class: values,
    // and copies of owned sub-nodes and list items in place of this node's own
    // (a sub-node that Source lacks is left as it is). The children in the
    // slots are copied here; subclasses copy their values.
    void Assign(const TPersistent* Source) override;
    // The extender, then (in the classes that declare them) the set children
    // of every listed slot.
    void GetMyChildren(TastChildList& List) override {
        if (Extender) List.push_back(Extender);
    }
    virtual bool EditPropsInternal(TastNode* Node, TObject* Owner);
    virtual void BuildSQL(TSQLBuilder* Builder, bool MultiLine);
    virtual void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine);
    // A deep copy of the same class, owned by the caller. References from the
    // copy to FROM sources inside the copied subtree are moved to the copy's
    // own sources; a copied statement keeps no reference to a source outside
    // itself, so it stays printable after the original is freed.
    virtual TastNode* Clone();

    void UpdateExtender();
    std::string GetSimpleSQL();
    bool EditProps(TObject* Owner);

protected:
    // The work on the children in the slots, which VNAST_CHILDREN overrides in
    // each class that declares children: frees the children of every slot;
    // copies every slot from Source (SameClass: Source is of this node's class).
    virtual void ReleaseChildren() {}
    virtual void CopyChildren(const TastNode* /*Source*/, bool /*SameClass*/) {}
};

class TastNodeWithList : public TastNode {
    VNAST_NODE(TastNodeWithList, TastNode)

    void BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) override;

    void Add(TastNode* Node);
    void Clear();
    void Delete(int Index);
    int Remove(TastNode* Node);
    TastNode* Extract(TastNode* Node);
    TastNode* Extract(int Index);
    TastNode* GetItems(int Index) const;
    void SetItems(int Index, TastNode* Node);
    int GetCount() const { return static_cast<int>(Items.size()); }
    void SetCount(int NewCount);
    int IndexOf(const TastNode* Node) const;

protected:
    void CheckIndex(int Index) const;
    std::vector<TastNode*> Items;  // owned, entries may be null

    VNAST_CHILDREN(&Self::Items)
};

// One entry of a syntax provider's extender registry.
class TastClassToExtenderEntry {
public:
    const ClassRef* NodeClass = nullptr;
    const ClassRef* ExtenderClass = nullptr;
};
