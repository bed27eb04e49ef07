/*
 * Components form an ownership tree. Each owner keeps its children in FComponents and frees them
 * when it is destroyed. Components that watch each other across owners keep mutual links in
 * FFreeNotifies, so each one hears opRemove before the other goes. Linking to the owner happens at
 * construction, but the opInsert notice waits until AfterConstruction. Destroy marks the whole
 * subtree as destroying, warns watchers, frees children last-first, and then unlinks from the
 * owner. Notification is forwarded down the tree, which is how siblings hear of each other through
 * their shared owner.
 */
#include "platform/core/Component.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Strings.h"
#include "platform/core/TypInfo.h"

// Name is written in the object header of a form file, not as a property.
VN_PUBLISHED(TComponent) {
    props.String("Name", &TComponent::Name, &TComponent::SetName).SetStored(false);
    props.Integer("Tag", &TComponent::Tag, &TComponent::SetTag, 0);
}

// The constructor only links the component into the owner's list. The owner's opInsert notice is
// sent in AfterConstruction, after every descendant constructor has run.
TComponent::TComponent(TComponent* AOwner) {
    if (AOwner) {
        AOwner->Insert(this);
        if (AOwner->IsDesigning()) FComponentState.Include(csDesigning);
    }
}

TComponent::~TComponent() {
    // Normally Destroy has emptied every link; this only runs for real when a
    // descendant's C++ constructor threw after this base was linked in.
    while (!FFreeNotifies.empty()) RemoveFreeNotification(FFreeNotifies.back());
    while (!FComponents.empty()) {
        TComponent* instance = FComponents.back();
        Remove(instance);
        instance->Free();
    }
    if (FOwner) FOwner->Remove(this);
}

void TComponent::AfterConstruction() {
    inherited::AfterConstruction();
    if (FOwner) FOwner->Notification(this, opInsert);
}

void TComponent::BeforeDestruction() {
    if (!IsDestroying()) Destroying();
    inherited::BeforeDestruction();
}

// Marking the subtree first means that children and watchers already see IsDestroying while the
// removal notices go out.
void TComponent::Destroy() {
    Destroying();
    RemoveFreeNotifications();
    DestroyComponents();
    if (FOwner) FOwner->RemoveComponent(this);
    inherited::Destroy();
}

TComponent* TComponent::Components(int index) const {
    // Valid indexes run from 0 to ComponentCount()-1; with 3 components, index 3 throws
    // EListError.
    if (index < 0 || index >= ComponentCount()) throw EListError(Format("List index out of bounds (%d)", index));
    return FComponents[static_cast<std::size_t>(index)];
}

int TComponent::ComponentIndex() const {
    if (!FOwner) return -1;
    const auto& list = FOwner->FComponents;
    const auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

TComponent* TComponent::FindComponent(std::string_view name) const {
    // An empty name never matches, so unnamed components cannot be found by name; the comparison
    // ignores case.
    if (name.empty()) return nullptr;
    for (TComponent* c : FComponents)
        if (SameText(c->FName, name)) return c;
    return nullptr;
}

void TComponent::ValidateRename(const TComponent* component, const std::string& newName) const {
    // Several components may share an empty name, and a component may keep a name it already
    // holds.
    if (newName.empty()) return;
    const TComponent* existing = FindComponent(newName);
    if (existing && existing != component)
        throw EComponentError(Format("A component named %s already exists", newName));
}

void TComponent::SetName(const std::string& value) {
    // Only an exact match returns early. Changing "Btn" to "btn" still reaches ValidateRename,
    // which finds this same component there and accepts it.
    if (value == FName) return;
    if (!value.empty() && !IsValidIdent(value))
        throw EComponentError(Format("'%s' is not a valid component name", value));
    if (FOwner) FOwner->ValidateRename(this, value);
    FName = value;
}

void TComponent::Destroying() {
    // The guard marks each component once; the walk goes depth-first through the children.
    if (IsDestroying()) return;
    FComponentState.Include(csDestroying);
    for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::SetDesigning(bool value, bool setChildren) {
    if (value)
        FComponentState.Include(csDesigning);
    else
        FComponentState.Exclude(csDesigning);
    if (setChildren)
        for (TComponent* c : FComponents) c->SetDesigning(value, true);
}

// Loading outlives reading: EndReading clears only csReading, and Loaded clears csLoading later.
// CancelReading clears both.
void TComponent::BeginReading() { FComponentState.Include(csLoading).Include(csReading); }

void TComponent::EndReading() { FComponentState.Exclude(csReading); }

void TComponent::CancelReading() { FComponentState.Exclude(csReading).Exclude(csLoading); }

void TComponent::GetChildren(std::vector<TComponent*>& children) const {
    children.insert(children.end(), FComponents.begin(), FComponents.end());
}

// Insert and Remove only edit the links and send no notices; InsertComponent and RemoveComponent
// add the checks and notifications.
void TComponent::Insert(TComponent* component) {
    FComponents.push_back(component);
    component->FOwner = this;
}

void TComponent::Remove(TComponent* component) {
    // Searched from the end: components mostly go in the reverse order of
    // their making (DestroyComponents, lists freed last row first), so a
    // removal costs no walk over the components that stay.
    const auto it = std::find(FComponents.rbegin(), FComponents.rend(), component);
    if (it != FComponents.rend()) FComponents.erase(std::next(it).base());
    component->FOwner = nullptr;
}

void TComponent::InsertComponent(TComponent* component) {
    // The name is checked before the component leaves its old owner, so a clash throws with the
    // component still where it was.
    if (!component || component->FOwner == this) return;
    ValidateRename(component, component->FName);
    if (component->FOwner) component->FOwner->RemoveComponent(component);
    Insert(component);
    if (IsDesigning()) component->SetDesigning(true);
    Notification(component, opInsert);
}

void TComponent::RemoveComponent(TComponent* component) {
    if (!component || component->FOwner != this) return;
    Notification(component, opRemove);
    Remove(component);
}

void TComponent::DestroyComponents() {
    while (!FComponents.empty()) {
        TComponent* instance = FComponents.back();
        // Components with free notifications, or any child while designing, go through
        // RemoveComponent so that opRemove is broadcast. Other children are unlinked silently.
        // Each child is unlinked before Free, so its destructor finds no owner left to remove it
        // from.
        if (instance->FComponentState.Contains(csFreeNotification) || IsDesigning())
            RemoveComponent(instance);
        else
            Remove(instance);
        instance->Free();
    }
}

void TComponent::FreeNotification(TComponent* component) {
    if (!component || component == this) return;
    // Components with the same owner learn of each other through the owner's
    // forwarding Notification, so no explicit link is kept between them.
    if (!FOwner || component->FOwner != FOwner) {
        // The reciprocal call adds the reverse link. Its own duplicate check stops the recursion
        // after one round trip.
        if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component) == FFreeNotifies.end()) {
            FFreeNotifies.push_back(component);
            component->FreeNotification(this);
        }
    }
    // The flag is set even when no link is kept, so DestroyComponents still announces this
    // component's removal through the owner.
    FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveNotification(TComponent* component) {
    const auto it = std::find(FFreeNotifies.begin(), FFreeNotifies.end(), component);
    if (it != FFreeNotifies.end()) FFreeNotifies.erase(it);
}

void TComponent::RemoveFreeNotification(TComponent* component) {
    RemoveNotification(component);
    if (component) component->RemoveNotification(this);
}

void TComponent::RemoveFreeNotifications() {
    while (!FFreeNotifies.empty()) {
        TComponent* watcher = FFreeNotifies.back();
        watcher->Notification(this, opRemove);
        // An override that skips the inherited handling must not stall the loop.
        if (!FFreeNotifies.empty() && FFreeNotifies.back() == watcher) RemoveFreeNotification(watcher);
    }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
    // A removal notice also drops any mutual link with the departing component.
    if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
    // The walk runs backwards and is clamped on each step, because a child's Notification may
    // remove children. With 5 children, if the child at index 4 removes two, i drops to 3 and is
    // clamped to 2.
    int i = ComponentCount() - 1;
    while (i >= 0) {
        FComponents[static_cast<std::size_t>(i)]->Notification(AComponent, Operation);
        --i;
        if (i >= ComponentCount()) i = ComponentCount() - 1;
    }
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }
