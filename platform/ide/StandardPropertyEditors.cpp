/*
 * Implements the kind-specific editors and GetComponentProperties, which builds one editor per
 * property shared by a selection, using the registry's choice for the first object's class.
 * TClassProperty reuses GetComponentProperties on the objects its property holds, so
 * sub-properties follow the same registry rules. Component references look up candidates in the
 * form found by walking owners up from the first selected component.
 */
#include "platform/ide/StandardPropertyEditors.h"

#include "platform/core/Component.h"
#include "platform/core/Strings.h"
#include "platform/ide/PropertyEditorRegistry.h"

TPropertyAttributes TEnumProperty::GetAttributes() const {
    return {paMultiSelect, paValueList, paSortList, paRevertable};
}

void TEnumProperty::GetValues(const TGetStrProc& Proc) const {
    // Booleans take their two names here; every other kind reads EnumType's names.
    if (GetPropInfo()->Kind == pkBoolean) {
        Proc("False");
        Proc("True");
        return;
    }
    for (const std::string& name : GetPropInfo()->EnumType->Names) Proc(name);
}

TPropertyAttributes TClassProperty::GetAttributes() const { return {paMultiSelect, paSubProperties, paReadOnly}; }

std::string TClassProperty::GetValue() const { return "(" + GetPropInfo()->PropClass->ClassName() + ")"; }

void TClassProperty::GetProperties(const TGetPropProc& Proc) const {
    std::vector<TPersistent*> objects;
    for (int i = 0; i < PropCount(); ++i)
        if (auto* object = dynamic_cast<TPersistent*>(Prop(i).PropInfo->GetObj(Prop(i).Instance)))
            objects.push_back(object);
    // With no held objects, nothing is reported.
    GetComponentProperties(objects, Proc);
}

namespace {

// The component whose form Instance belongs to: the top of its owner chain.
const TComponent* DesignRoot(const TPersistent* Instance) {
    const TComponent* root = nullptr;
    // Keeps the last component met while walking up, so non-component owners in between do not
    // stop the walk.
    for (const TPersistent* p = Instance; p; p = p->GetOwner())
        if (const auto* component = dynamic_cast<const TComponent*>(p)) root = component;
    return root;
}

// The named components of Instance's form (the root and what it owns) that
// are of the class Prop refers to.
std::vector<TComponent*> ReferenceCandidates(const TPersistent* Instance, const TPropInfo* Prop) {
    std::vector<TComponent*> candidates;
    const TComponent* root = DesignRoot(Instance);
    if (!root) return candidates;
    auto consider = [&](const TComponent* c) {
        // Unnamed components are never offered, so they can never be set by name.
        if (!c->Name().empty() && c->InheritsFrom(Prop->PropClass)) candidates.push_back(const_cast<TComponent*>(c));
    };
    consider(root);
    // Only the root and the components it owns directly are candidates.
    for (int i = 0; i < root->ComponentCount(); ++i) consider(root->Components(i));
    return candidates;
}

}  // namespace

TPropertyAttributes TComponentProperty::GetAttributes() const {
    return {paMultiSelect, paValueList, paSortList, paRevertable, paReference};
}

void TComponentProperty::GetValues(const TGetStrProc& Proc) const {
    for (const TComponent* c : ReferenceCandidates(GetComponent(0), GetPropInfo())) Proc(c->Name());
}

void TComponentProperty::SetValue(const std::string& Value) {
    TComponent* target = nullptr;
    if (!Value.empty()) {
        for (TComponent* c : ReferenceCandidates(GetComponent(0), GetPropInfo()))
            if (SameText(c->Name(), Value)) target = c;
        if (!target) throw EPropertyError("Invalid property value");
    }
    // The reference is resolved against the first component's form but written to every selected
    // instance.
    for (int i = 0; i < PropCount(); ++i) Prop(i).PropInfo->SetObj(Prop(i).Instance, target);
}

TPropertyAttributes TMethodProperty::GetAttributes() const { return {paMultiSelect, paReadOnly}; }

const TPropertyEditorClass* StandardEditorClass(TPropKind Kind) {
    switch (Kind) {
        case pkEnum:
        case pkBoolean:
            return TEnumProperty::StaticClass();
        case pkClass:
            return TClassProperty::StaticClass();
        case pkReference:
            return TComponentProperty::StaticClass();
        case pkEvent:
            return TMethodProperty::StaticClass();
        default:
            return TPropertyEditor::StaticClass();
    }
}

void GetComponentProperties(const std::vector<TPersistent*>& Objects, const TGetPropProc& Proc) {
    if (Objects.empty()) return;
    const ClassRef* firstClass = Objects.front()->ClassType();
    // Properties come from the first object's class. Another object joins only if it has a
    // property of that name and kind that the registry gives the same editor class.
    for (const TPropInfo* prop : GetPropList(firstClass)) {
        const TPropertyEditorClass* editorClass = PropertyEditors().GetEditorClass(prop, firstClass);
        if (!editorClass) continue;
        std::vector<TInstProp> props{TInstProp{Objects.front(), prop}};
        // The loop stops at the first object that does not join, and the size check below then
        // drops the property.
        for (std::size_t i = 1; i < Objects.size() && props.size() == i; ++i) {
            const ClassRef* cls = Objects[i]->ClassType();
            const TPropInfo* same = GetPropInfo(cls, prop->Name);
            if (same && same->Kind == prop->Kind && PropertyEditors().GetEditorClass(same, cls) == editorClass)
                props.push_back(TInstProp{Objects[i], same});
        }
        if (props.size() != Objects.size()) continue;
        TPropertyEditorPtr editor(editorClass->Create(std::move(props)));
        // The editor must exist before its attributes can be asked, and it is freed here when a
        // multiple selection is not allowed.
        if (Objects.size() > 1 && !editor->GetAttributes().Contains(paMultiSelect)) continue;
        Proc(std::move(editor));
    }
}
