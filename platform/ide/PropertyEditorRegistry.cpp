/*
 * Keeps registrations in registration order, each tagged with the design module current when it
 * was added, so UnregisterModule can erase a package's entries. GetEditorClass ranks every
 * matching entry and falls back to the standard editor of the property's kind.
 */
#include "platform/ide/PropertyEditorRegistry.h"

#include <climits>
#include <tuple>

#include "platform/core/Strings.h"
#include "platform/ide/StandardPropertyEditors.h"

void TPropertyEditorRegistry::Register(const TPropertyType& PropertyType, const ClassRef* ComponentClass,
                                       const std::string& PropertyName, const TPropertyEditorClass* EditorClass) {
    FEntries.push_back(TEntry{PropertyType, ComponentClass, PropertyName, EditorClass, CurrentDesignModule()});
}

void TPropertyEditorRegistry::UnregisterModule(TDesignModuleId Module) {
    std::erase_if(FEntries, [Module](const TEntry& entry) { return entry.Module == Module; });
}

const TPropertyEditorClass* TPropertyEditorRegistry::GetEditorClass(const TPropInfo* Prop,
                                                                    const ClassRef* ComponentClass) const {
    const TPropertyType actual = TPropertyType::Of(Prop);
    // Larger is more specific: (names the property, names a class, nearness of
    // the class, nearness of the type); entries are scanned in registration
    // order, so a later one wins a tie.
    using TRank = std::tuple<bool, bool, int, int>;
    const TEntry* best = nullptr;
    TRank bestRank{};
    for (const TEntry& entry : FEntries) {
        if (!entry.PropertyName.empty() && !SameText(entry.PropertyName, Prop->Name)) continue;
        // An entry for any class matches at distance 0; a negative distance means ComponentClass
        // does not descend from the entry's class.
        const int classDistance = entry.ComponentClass ? ComponentClass->InheritanceDistance(entry.ComponentClass) : 0;
        if (classDistance < 0) continue;
        const int typeDistance = entry.PropertyType.Distance(actual);
        if (typeDistance < 0) continue;
        const TRank rank{!entry.PropertyName.empty(), entry.ComponentClass != nullptr,
                         entry.ComponentClass ? -classDistance : INT_MIN, -typeDistance};
        if (!best || rank >= bestRank) {
            best = &entry;
            bestRank = rank;
        }
    }
    // A winning entry with a null editor class returns nullptr and so hides the property; the
    // kind's standard editor applies only when nothing matches.
    return best ? best->EditorClass : StandardEditorClass(Prop->Kind);
}

TPropertyEditorRegistry& PropertyEditors() {
    static TPropertyEditorRegistry registry;
    return registry;
}

void RegisterPropertyEditor(const TPropertyType& PropertyType, const ClassRef* ComponentClass,
                            const std::string& PropertyName, const TPropertyEditorClass* EditorClass) {
    PropertyEditors().Register(PropertyType, ComponentClass, PropertyName, EditorClass);
}
