/*
 * Gives the base editor its default behaviour. Its value is the property text of the first
 * selected component, and setting a value writes the text to every selected instance. It offers no
 * value list and no sub-properties.
 */
#include "platform/ide/PropertyEditor.h"

#include "platform/core/Strings.h"

void TPropertyEditorFree::operator()(TPropertyEditor* Editor) const { Editor->Free(); }

TPropertyAttributes TPropertyEditor::GetAttributes() const { return {paMultiSelect, paRevertable}; }

std::string TPropertyEditor::GetValue() const { return GetPropText(GetComponent(0), GetPropInfo()); }

void TPropertyEditor::GetValues(const TGetStrProc&) const {}

void TPropertyEditor::SetValue(const std::string& Value) {
    for (const TInstProp& prop : FProps) SetPropText(prop.Instance, prop.PropInfo, Value);
}

void TPropertyEditor::GetProperties(const TGetPropProc&) const {}

TPersistent* TPropertyEditor::GetComponent(int Index) const {
    if (Index < 0 || Index >= PropCount()) throw EListError(Format("List index out of bounds (%d)", Index));
    return Prop(Index).Instance;
}
