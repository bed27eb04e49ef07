#pragma once
// Which editor the object inspector uses for a property. Editors are
// registered for a property type, optionally narrowed to a component class
// (and its descendants) and to a property name. For a property of a given
// component class the most specific registration wins: one naming the
// property beats one for every property of the type; then one for a component
// class beats one for any class, and a nearer ancestor class beats a farther
// one; then the nearer property type; the later registration breaks a tie.
// A registration with a null editor class hides the property from the
// inspector; it is still streamed. Without any registration the property gets
// the standard editor of its kind (see StandardPropertyEditors.h).
#include <string>
#include <vector>

#include "platform/ide/DesignModule.h"
#include "platform/ide/PropertyEditor.h"
#include "platform/ide/PropertyType.h"

class TPropertyEditorRegistry {
public:
    // ComponentClass nullptr: for every class; PropertyName "": for every name.
    void Register(const TPropertyType& PropertyType, const ClassRef* ComponentClass, const std::string& PropertyName,
                  const TPropertyEditorClass* EditorClass);
    // Removes every editor that the package Module registered.
    void UnregisterModule(TDesignModuleId Module);

    // The editor class for Prop of ComponentClass; nullptr when the property is hidden.
    const TPropertyEditorClass* GetEditorClass(const TPropInfo* Prop, const ClassRef* ComponentClass) const;

private:
    struct TEntry {
        TPropertyType PropertyType;
        const ClassRef* ComponentClass;
        std::string PropertyName;
        const TPropertyEditorClass* EditorClass;
        TDesignModuleId Module;
    };
    std::vector<TEntry> FEntries;
};

// The host's one registry.
TPropertyEditorRegistry& PropertyEditors();

// Registers EditorClass with the host's registry (see TPropertyEditorRegistry::Register).
void RegisterPropertyEditor(const TPropertyType& PropertyType, const ClassRef* ComponentClass,
                            const std::string& PropertyName, const TPropertyEditorClass* EditorClass);
