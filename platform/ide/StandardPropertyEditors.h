#pragma once
// The editors the host gives a property of each kind when no other editor is
// registered for it: enumerations and booleans choose from their identifiers,
// class-type properties expand into the published properties of the object
// they hold, component references choose from the components of the form,
// events show their handler. Everything else is edited as text by the base
// TPropertyEditor.
#include "platform/ide/PropertyEditor.h"

class TEnumProperty : public TPropertyEditor {
    VN_CLASS(TEnumProperty, TPropertyEditor)

public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() const override;
    void GetValues(const TGetStrProc& Proc) const override;
};

// A property holding an object (a font, a painter): "(TClassName)" as its
// value, the object's published properties as sub-properties.
class TClassProperty : public TPropertyEditor {
    VN_CLASS(TClassProperty, TPropertyEditor)

public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() const override;
    std::string GetValue() const override;
    // The published properties common to the objects the selected components
    // hold; components that hold none are left out.
    void GetProperties(const TGetPropProc& Proc) const override;
};

class TComponentProperty : public TPropertyEditor {
    VN_CLASS(TComponentProperty, TPropertyEditor)

public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() const override;
    // The names of the components of the first selected component's form that
    // fit the property's class.
    void GetValues(const TGetStrProc& Proc) const override;
    // "" clears the reference; a name that GetValues does not list raises
    // EPropertyError "Invalid property value".
    void SetValue(const std::string& Value) override;
};

// Events are shown by handler name; the headless host cannot write handlers.
class TMethodProperty : public TPropertyEditor {
    VN_CLASS(TMethodProperty, TPropertyEditor)

public:
    using TPropertyEditor::TPropertyEditor;
    TPropertyAttributes GetAttributes() const override;
};

// The standard editor class of a property kind.
const TPropertyEditorClass* StandardEditorClass(TPropKind Kind);

// Calls Proc with an editor for every published property that all Objects
// share and that the inspector shows: not hidden, with the same editor class
// for each object, and (for several objects) editors that allow a multiple
// selection.
void GetComponentProperties(const std::vector<TPersistent*>& Objects, const TGetPropProc& Proc);
