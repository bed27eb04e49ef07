/*
 * Keeps the members of a FROM join chain as an ordered list of datasource model objects. It builds
 * them from a parsed TSQLFromItem, rebuilds the tree from them, and answers recursive queries by
 * type, name, link and containment. Several operations first call the inherited version for the
 * group itself, then walk Items in FROM order, recursing into nested groups. LoadJoins walks
 * Items, so it has effect only once LoadFromAST has filled them. The list edits end with
 * NotifySQLUpdated, and removing a destroyed member reports whether the group is left empty.
 */
#include "model/DatasourceGroup.h"

#include <algorithm>

#include "ast/IdentifierQuoting.h"
#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "model/Datasource.h"
#include "platform/core/Strings.h"

void TvnDatasourceGroup::Destroy() {
    // Items does not own its members, so clearing it drops only the pointers before the base
    // teardown runs.
    Items.clear();
    inherited::Destroy();
}

void TvnDatasourceGroup::GetItemsByType(std::vector<TvnDatasourceBase*>& List, const ClassRef* ItemClass,
                                        bool WithDescendants) {
    inherited::GetItemsByType(List, ItemClass, WithDescendants);
    // WithDescendants reaches only the inherited check of this group; members are always searched
    // with descendants, so nested groups are walked at every depth.
    for (TvnDatasourceBase* item : Items) item->GetItemsByType(List, ItemClass, true);
}

bool TvnDatasourceGroup::NamesDatasource(const std::string& Name, const TvnDatasourceBase* Except) {
    // The same stripping and upper-casing is applied to each caption below, so a quoted and an
    // unquoted spelling of a name in different letter case still match.
    const std::string wanted = AnsiUpperCase(BareName(Name));
    std::vector<TvnDatasourceBase*> sources;
    // Only TvnDatasource objects at any depth are compared; groups themselves are never matched by
    // name.
    GetItemsByType(sources, TvnDatasource::StaticClass(), true);
    return std::any_of(sources.begin(), sources.end(), [&](TvnDatasourceBase* Source) {
        // Except is skipped, so a datasource never clashes with its own caption.
        return Source != Except && AnsiUpperCase(BareName(static_cast<TvnDatasource*>(Source)->GetCaption())) == wanted;
    });
}

void TvnDatasourceGroup::LoadFromAST(TSQLFromSource* Node) {
    auto* chain = As<TSQLFromItem>(Node);
    // The whole load sits between BeginUpdate and EndUpdate; the catch ends the update before
    // rethrowing, so the update count stays balanced on failure.
    BeginUpdate();
    try {
        inherited::LoadFromAST(chain);
        // Each member node leaves the chain before its model object takes it,
        // so it has one owner at every moment.
        while (chain->GetCount() > 0) {
            // Taking the head each time keeps FROM order, and the loop ends once the chain is
            // empty.
            TSQLFromSource* child = chain->Extract(0);
            TvnDatasourceBase* member;
            if (Is<TSQLFromItem>(child)) {
                // Nested chains become groups; only the leaf kinds below get their node's Data
                // set.
                member = TvnDatasourceGroup::Create(this);
            } else {
                if (Is<TSQLFromObject>(child))
                    member = TvnDataSourceObject::Create(this);
                else if (Is<TSQLFromQuery>(child))
                    member = TvnDataSourceQuery::Create(this);
                else
                    member = TvnDatasource::Create(this);
                // Data is the back pointer from node to model object; the join code reads it
                // through ReferencedSource->Data to find which datasource a column belongs to.
                child->Data = member;
            }
            member->LoadFromAST(child);
            // A window is made only when this group's controls already exist, so members loaded
            // into a shown group appear at once.
            if (ControlsCreated && member->CanCreateControls()) member->CreateControl();
        }
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
}

void TvnDatasourceGroup::LoadJoins(TvnDatasourceGroup* Group, TvnDatasourceBase* Previous) {
    inherited::LoadJoins(Group, Previous);
    // Each member's ON condition is bound with the member before it as Previous; the first member
    // gets null, and the base LoadJoins throws if that member has a condition.
    for (std::size_t i = 0; i < Items.size(); ++i) Items[i]->LoadJoins(this, i > 0 ? Items[i - 1] : nullptr);
}

TvnLink* TvnDatasourceGroup::FindLink(TvnDatasourceBase* Datasource1, const std::string& Field1,
                                      TvnDatasourceBase* Datasource2, const std::string& Field2) {
    // The group's own links are searched first; the first non-null hit wins.
    if (TvnLink* link = inherited::FindLink(Datasource1, Field1, Datasource2, Field2)) return link;
    for (TvnDatasourceBase* item : Items)
        if (TvnLink* link = item->FindLink(Datasource1, Field1, Datasource2, Field2)) return link;
    return nullptr;
}

bool TvnDatasourceGroup::ContainsDatasource(TvnDatasourceBase* Item, bool Recursive) {
    // A group counts as containing itself.
    if (Item == this) return true;
    for (TvnDatasourceBase* member : Items) {
        if (member == Item) return true;
        // Without Recursive, only direct members are compared.
        if (Recursive && Is<TvnDatasourceGroup>(member) && member->ContainsDatasource(Item, true)) return true;
    }
    return false;
}

void TvnDatasourceGroup::UpdateChecks() {
    for (TvnDatasourceBase* item : Items) item->UpdateChecks();
}

void TvnDatasourceGroup::GetDatasourcesBottomUp(std::vector<TSQLFromSource*>& List) {
    // Walking members in reverse makes the list bottom-up: for members A, B, C the sources of C
    // come first, then B, then A.
    for (auto it = Items.rbegin(); it != Items.rend(); ++it) (*it)->GetDatasourcesBottomUp(List);
}

bool TvnDatasourceGroup::NotifyDatasourceDestroyingInternal(TvnQueryBuilderControlOwner* Datasource) {
    // If the base call reports true or this group is being destroyed, nothing is removed and false
    // is returned.
    if (inherited::NotifyDatasourceDestroyingInternal(Datasource) || IsDestroying()) return false;
    const auto it = std::find(Items.begin(), Items.end(), Datasource);
    if (it != Items.end()) Items.erase(it);
    // True tells the caller this group is now empty and may go as well.
    return IsLeftMeaningless();
}

// The FROM clause is never reported meaningless, even with no items.
bool TvnDatasourceGroup::IsLeftMeaningless() { return Items.empty() && !Is<TvnFromClause>(this) && !IsDestroying(); }

TastNode* TvnDatasourceGroup::GetASTTree() {
    auto* tree = static_cast<TSQLFromItem*>(inherited::GetASTTree());
    // A null template propagates as null, with no members added.
    if (!tree) return nullptr;
    try {
        for (TvnDatasourceBase* item : Items)
            if (auto* member = static_cast<TSQLFromSource*>(item->GetASTTree())) tree->Add(member);
    } catch (...) {
        // On failure the partly built tree is freed before rethrowing, so no half-built tree is
        // returned.
        FreeNode(tree);
        throw;
    }
    return tree;
}

void TvnDatasourceGroup::Add(TvnDatasourceBase* Item) {
    Items.push_back(Item);
    NotifySQLUpdated();
}

void TvnDatasourceGroup::Delete(int Index) {
    // Called for its bounds check: a bad index throws EListError before erase can touch the
    // vector.
    GetItems(Index);
    Items.erase(Items.begin() + Index);
    NotifySQLUpdated();
}

void TvnDatasourceGroup::Remove(TvnDatasourceBase* Item) {
    const auto it = std::find(Items.begin(), Items.end(), Item);
    if (it == Items.end()) return;
    Items.erase(it);
    NotifySQLUpdated();
}

int TvnDatasourceGroup::IndexOf(TvnDatasourceBase* Item) const {
    const auto it = std::find(Items.begin(), Items.end(), Item);
    // With duplicates, the first position is returned.
    return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

TvnDatasourceBase* TvnDatasourceGroup::GetItems(int Index) const {
    // With three members, index 3 or -1 throws with that index in the message.
    if (Index < 0 || Index >= GetCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Items[static_cast<std::size_t>(Index)];
}

bool TvnDatasourceGroup::ContainsDatasourceBefore(TvnDatasourceBase* Item, TvnDatasourceBase* Anchor) {
    const auto anchor = std::find(Items.begin(), Items.end(), Anchor);
    // Anchor must be a direct member; otherwise the answer is false.
    if (anchor == Items.end()) return false;
    for (auto it = Items.begin(); it != anchor; ++it)
        if ((*it)->ContainsDatasource(Item, true)) return true;
    return false;
}

void TvnDatasourceGroup::FindTablesByDBName(TSQLDatabaseObject* DatabaseObject,
                                            std::vector<TvnDataSourceObject*>& List) {
    for (TvnDatasourceBase* item : Items) {
        if (auto* group = dynamic_cast<TvnDatasourceGroup*>(item)) {
            group->FindTablesByDBName(DatabaseObject, List);
        } else if (auto* table = dynamic_cast<TvnDataSourceObject*>(item)) {
            // Names from the metadata provider may be made without a dialect;
            // the table's own name always has one.
            TSQLDatabaseObject* name = table->GetObjectName();
            TastSyntaxProvider* dialect =
                    name && name->SyntaxProvider ? name->SyntaxProvider : DatabaseObject->SyntaxProvider;
            // Tables without an object name, or with no dialect on either side, are skipped.
            if (name && dialect && dialect->IsDBObjectNamesEqual(name, DatabaseObject)) List.push_back(table);
        }
    }
}
