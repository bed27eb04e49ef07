// Which editor the host picks for a property: the standard editor of its kind
// without registrations, otherwise the most specific registration (property
// name, then component class and its nearness, then property type), the later
// one on a tie; a null editor hides the property.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ide/PropertyEditorRegistry.h"
#include "platform/ide/StandardPropertyEditors.h"
#include "tests/ide/IdeTestClasses.h"

namespace {

struct EditorCase {
    const ClassRef* Component;
    const char* Property;
    const ClassRef* Expected;  // nullptr: hidden
};

std::string Describe(const EditorCase& c) {
    return c.Component->ClassName() + "." + c.Property + " -> " + (c.Expected ? c.Expected->ClassName() : "hidden");
}

void ExpectEditors(const std::vector<EditorCase>& cases) {
    for (const EditorCase& c : cases) {
        const TPropInfo* prop = GetPropInfo(c.Component, c.Property);
        ASSERT_NE(prop, nullptr) << c.Property;
        const ClassRef* actual = PropertyEditors().GetEditorClass(prop, c.Component);
        EXPECT_EQ(actual, c.Expected) << Describe(c) << ", got "
                                      << (actual ? actual->ClassName() : std::string("hidden"));
    }
}

using PropertyEditorRegistryTest = ScopedRegistrations;

TEST_F(PropertyEditorRegistryTest, WithoutRegistrationsEveryKindGetsItsStandardEditor) {
    ExpectEditors({
            {TGadget::StaticClass(), "Caption", TPropertyEditor::StaticClass()},
            {TGadget::StaticClass(), "Count", TPropertyEditor::StaticClass()},
            {TGadget::StaticClass(), "Style", TEnumProperty::StaticClass()},
            {TGadget::StaticClass(), "Partner", TComponentProperty::StaticClass()},
            {TGadget::StaticClass(), "Look", TClassProperty::StaticClass()},
            {TGadget::StaticClass(), "OnChange", TMethodProperty::StaticClass()},
            {TLook::StaticClass(), "Color", TPropertyEditor::StaticClass()},
            {TFancyLook::StaticClass(), "Glossy", TEnumProperty::StaticClass()},
    });
}

TEST_F(PropertyEditorRegistryTest, TheMostSpecificRegistrationWins) {
    const TPropertyType text = TPropertyType::OfKind(pkString);
    RegisterPropertyEditor(text, nullptr, "", TAnyStringEditor::StaticClass());
    RegisterPropertyEditor(text, TGadget::StaticClass(), "", TGadgetStringEditor::StaticClass());
    RegisterPropertyEditor(text, TComponent::StaticClass(), "Caption", TCaptionEditor::StaticClass());
    RegisterPropertyEditor(text, TFancyGadget::StaticClass(), "Caption", TFancyCaptionEditor::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfClass(TLook::StaticClass()), nullptr, "", TLookEditor::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfClass(TFancyLook::StaticClass()), nullptr, "",
                           TFancyLookEditor::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfEnum(pkEnum, GadgetStyleInfo), nullptr, "", TStyleEditor::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfKind(pkEnum), nullptr, "", TAnyEnumEditor::StaticClass());
    ExpectEditors({
            // Any string property of any class.
            {TComponent::StaticClass(), "Name", TAnyStringEditor::StaticClass()},
            // A component class beats "any class", and applies to descendants.
            {TGadget::StaticClass(), "Name", TGadgetStringEditor::StaticClass()},
            {TFancyGadget::StaticClass(), "Name", TGadgetStringEditor::StaticClass()},
            // Naming the property beats naming a nearer class; among named ones the nearer class wins.
            {TGadget::StaticClass(), "Caption", TCaptionEditor::StaticClass()},
            {TFancyGadget::StaticClass(), "Caption", TFancyCaptionEditor::StaticClass()},
            // A class type matches properties of descendant classes; the nearer type wins.
            {TGadget::StaticClass(), "Look", TLookEditor::StaticClass()},
            {TFancyGadget::StaticClass(), "Finish", TFancyLookEditor::StaticClass()},
            // An enumeration's own editor beats the one for every enumeration, though registered earlier.
            {TGadget::StaticClass(), "Style", TStyleEditor::StaticClass()},
            {TGadget::StaticClass(), "Size", TAnyEnumEditor::StaticClass()},
            // Kinds that nothing was registered for keep their standard editors.
            {TGadget::StaticClass(), "Count", TPropertyEditor::StaticClass()},
            {TGadget::StaticClass(), "Partner", TComponentProperty::StaticClass()},
    });
}

TEST_F(PropertyEditorRegistryTest, ALaterRegistrationOfEqualRankWins) {
    const TPropertyType integer = TPropertyType::OfKind(pkInteger);
    RegisterPropertyEditor(integer, TGadget::StaticClass(), "Count", TFirstCountEditor::StaticClass());
    RegisterPropertyEditor(integer, TGadget::StaticClass(), "Count", TSecondCountEditor::StaticClass());
    ExpectEditors({{TGadget::StaticClass(), "Count", TSecondCountEditor::StaticClass()}});
}

TEST_F(PropertyEditorRegistryTest, ANullEditorHidesThePropertyForTheClassAndItsDescendantsOnly) {
    RegisterPropertyEditor(TPropertyType::OfKind(pkString), TFancyGadget::StaticClass(), "Caption", nullptr);
    RegisterPropertyEditor(TPropertyType::OfKind(pkInteger), TComponent::StaticClass(), "Tag", nullptr);
    ExpectEditors({
            {TFancyGadget::StaticClass(), "Caption", nullptr},
            {TGadget::StaticClass(), "Caption", TPropertyEditor::StaticClass()},
            {TComponent::StaticClass(), "Tag", nullptr},
            {TGadget::StaticClass(), "Tag", nullptr},
    });
}

TEST_F(PropertyEditorRegistryTest, ARegistrationForAnotherTypeOrNameDoesNotApply) {
    // Count is an integer, Caption a string, Partner a reference to a TGadget, not a TLook.
    RegisterPropertyEditor(TPropertyType::OfKind(pkString), nullptr, "Count", TCaptionEditor::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfKind(pkInteger), nullptr, "", TFirstCountEditor::StaticClass());
    RegisterPropertyEditor(TPropertyType::OfClass(TLook::StaticClass()), nullptr, "Partner", nullptr);
    RegisterPropertyEditor(TPropertyType::OfEnum(pkEnum, GadgetSizeInfo), TGadget::StaticClass(), "Style", nullptr);
    ExpectEditors({
            {TGadget::StaticClass(), "Count", TFirstCountEditor::StaticClass()},
            {TGadget::StaticClass(), "Caption", TPropertyEditor::StaticClass()},
            {TGadget::StaticClass(), "Partner", TComponentProperty::StaticClass()},
            {TGadget::StaticClass(), "Style", TEnumProperty::StaticClass()},
    });
}

TEST_F(PropertyEditorRegistryTest, UnregisteringAModuleTakesBackOnlyItsEditors) {
    int otherModule = 0;
    {
        TDesignModuleScope scope(&otherModule);
        RegisterPropertyEditor(TPropertyType::OfKind(pkString), nullptr, "Caption", TCaptionEditor::StaticClass());
    }
    RegisterPropertyEditor(TPropertyType::OfKind(pkInteger), nullptr, "Count", TFirstCountEditor::StaticClass());
    PropertyEditors().UnregisterModule(&otherModule);
    ExpectEditors({
            {TGadget::StaticClass(), "Caption", TPropertyEditor::StaticClass()},
            {TGadget::StaticClass(), "Count", TFirstCountEditor::StaticClass()},
    });
}

}  // namespace
