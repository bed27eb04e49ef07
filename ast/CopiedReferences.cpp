/*
 * Repairs the source links of name nodes after a syntax tree has been copied. The original and the
 * copy are walked side by side to map each original FROM source to its copy. Every name in the
 * copy that still points at a mapped original source is then redirected. When the copy is a
 * sub-query expression, links that still lead outside it are matched to sources inside it by a
 * shared Data pointer, or cleared. BindReferencesWithin applies only that last step, to any tree.
 */
#include "ast/CopiedReferences.h"

#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "ast/Names.h"
#include "ast/Statements.h"

namespace {

// Every node of the tree under Root, in no particular order, without recursion.
std::vector<TastExtender*> AllNodes(TastNode* Root) {
    std::vector<TastExtender*> nodes, pending{Root};
    TastChildList children;
    while (!pending.empty()) {
        TastExtender* node = pending.back();
        pending.pop_back();
        nodes.push_back(node);
        children.clear();
        node->GetMyChildren(children);
        pending.insert(pending.end(), children.begin(), children.end());
    }
    return nodes;
}

// Moves or drops the references from names among Nodes to sources that are
// not among Nodes.
void SettleOutsideReferences(const std::vector<TastExtender*>& Nodes) {
    std::unordered_set<const TSQLFromSource*> inside;
    std::unordered_map<const void*, TSQLFromSource*> byData;
    for (TastExtender* node : Nodes)
        if (auto* source = dynamic_cast<TSQLFromSource*>(node)) {
            inside.insert(source);
            if (source->Data) byData.emplace(source->Data, source);
        }
    for (TastExtender* node : Nodes) {
        auto* name = dynamic_cast<TSQLDatabaseObject*>(node);
        // Names without a link, or linking to a source in the tree, are left alone.
        if (!name || !name->ReferencedSource || inside.count(name->ReferencedSource)) continue;
        auto found = name->ReferencedSource->Data ? byData.find(name->ReferencedSource->Data) : byData.end();
        // A link to an outside source moves to the inside source with the same Data; if there is
        // none, it becomes null.
        name->ReferencedSource = found != byData.end() ? found->second : nullptr;
    }
}

}  // namespace

void RebindCopiedReferences(TastNode* Original, TastNode* Copy) {
    std::unordered_map<const TSQLFromSource*, TSQLFromSource*> copies;
    std::vector<std::pair<TastExtender*, TastExtender*>> pairs{{Original, Copy}};
    TastChildList originalChildren, copyChildren;
    while (!pairs.empty()) {
        auto [o, c] = pairs.back();
        pairs.pop_back();
        // Nodes are paired by position, so a source is mapped only if its counterpart in the copy
        // is also a source.
        if (auto* source = dynamic_cast<TSQLFromSource*>(o))
            if (auto* copied = dynamic_cast<TSQLFromSource*>(c)) copies[source] = copied;
        originalChildren.clear();
        copyChildren.clear();
        o->GetMyChildren(originalChildren);
        c->GetMyChildren(copyChildren);
        // A sub-query proxy copies into an ordinary statement: shapes differ there.
        if (originalChildren.size() != copyChildren.size()) continue;
        // Children are paired by index, which relies on the copy keeping the original child order.
        for (std::size_t i = 0; i < originalChildren.size(); ++i)
            pairs.emplace_back(originalChildren[i], copyChildren[i]);
    }

    const std::vector<TastExtender*> nodes = AllNodes(Copy);
    // Names that already point into the copy, or at sources outside Original, are not in the map
    // and keep their link here.
    for (TastExtender* node : nodes)
        if (auto* name = dynamic_cast<TSQLDatabaseObject*>(node); name && name->ReferencedSource) {
            auto found = copies.find(name->ReferencedSource);
            if (found != copies.end()) name->ReferencedSource = found->second;
        }
    // Only a copied sub-query expression has its remaining outside links settled. Other copies
    // keep their links to sources outside Original.
    if (dynamic_cast<TSQLSubQueryExpression*>(Copy)) SettleOutsideReferences(nodes);
}

void BindReferencesWithin(TastNode* Root) { SettleOutsideReferences(AllNodes(Root)); }
