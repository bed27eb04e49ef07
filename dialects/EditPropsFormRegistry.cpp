/*
 * Keeps one process-wide list of object-class to form-class pairs. RegisterEditPropsFormClass
 * fills it, and FindEditPropsFormClass searches it, walking up from a class through its ancestors.
 */
#include "dialects/EditPropsFormRegistry.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// Object class -> form class, in registration order; a handful of entries.
std::vector<std::pair<TClass, TClass>>& Registrations() {
    // A function-local static is built on first use, so a registration made during static
    // initialization in another file still finds it ready.
    static std::vector<std::pair<TClass, TClass>> registrations;
    return registrations;
}

TClass RegisteredFor(TClass ObjectClass) {
    const auto& registrations = Registrations();
    const auto found = std::find_if(registrations.begin(), registrations.end(),
                                    [ObjectClass](const auto& entry) { return entry.first == ObjectClass; });
    return found == registrations.end() ? nullptr : found->second;
}

}  // namespace

void RegisterEditPropsFormClass(TClass ObjectClass, TClass FormClass) {
    auto& registrations = Registrations();
    for (auto& entry : registrations)
        if (entry.first == ObjectClass) {
            entry.second = FormClass;
            return;
        }
    registrations.emplace_back(ObjectClass, FormClass);
}

TClass FindEditPropsFormClass(TClass ObjectClass) {
    // The nearest class wins: with entries for B and its parent A, an object of B gets B's form,
    // and an unregistered child of B also gets B's.
    for (TClass current = ObjectClass; current; current = current->ClassParent())
        if (TClass form = RegisteredFor(current)) return form;
    return nullptr;
}
