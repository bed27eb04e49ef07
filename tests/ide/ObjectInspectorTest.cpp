// The headless inspector over the standard editors: rows with values and
// editors, value lists, setting values (and refusing what an editor does not
// take), sub-properties, component references and multiple selections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ide/ObjectInspector.h"
#include "platform/ide/PropertyEditorRegistry.h"
#include "platform/ide/StandardPropertyEditors.h"
#include "tests/db/Owned.h"
#include "tests/ide/IdeTestClasses.h"

namespace {

using Names = std::vector<std::string>;

// A caption editor that works on one component at a time.
class TSingleCaptionEditor : public TPropertyEditor {
    VN_CLASS(TSingleCaptionEditor, TPropertyEditor)

public:
    using TPropertyEditor::TPropertyEditor;
    // The attributes hold only paRevertable and no multi-select flag, so Caption drops out when
    // two components are selected.
    TPropertyAttributes GetAttributes() const override { return {paRevertable}; }
};

// A form with two gadgets; the form's Tag is hidden, as a package may hide properties.
class ObjectInspectorTest : public ScopedRegistrations {
protected:
    // The names are what reference values show and accept. A null editor for Tag hides it on every
    // TComponent descendant, and the fixture's module takes that registration back after the test.
    ObjectInspectorTest() {
        Form->SetName("Form1");
        First->SetName("Gadget1");
        Second->SetName("Gadget2");
        First->SetCaption("Hello");
        First->SetCount(3);
        First->SetStyle(gsRound);
        RegisterPropertyEditor(TPropertyType::OfKind(pkInteger), TComponent::StaticClass(), "Tag", nullptr);
    }

    // Form is declared before First and Second because their initialisers call Form.get(). Form
    // owns both gadgets, and Owned frees it.
    Owned<TComponent> Form{TComponent::Create(nullptr)};
    TGadget* First = TGadget::Create(Form.get());
    TFancyGadget* Second = TFancyGadget::Create(Form.get());
    TObjectInspector Inspector;
};

// Rows follow published order, with TComponent's Name first. Look shows its class name in
// parentheses, and an unset reference or event shows "".
TEST_F(ObjectInspectorTest, RowsShowTheVisiblePropertiesWithValuesAndEditors) {
    Inspector.SetSelection({First});
    struct Row {
        std::string Path, Value;
        const ClassRef* Editor;
    };
    const std::vector<Row> expected = {
            {"Name", "Gadget1", TPropertyEditor::StaticClass()}, {"Caption", "Hello", TPropertyEditor::StaticClass()},
            {"Count", "3", TPropertyEditor::StaticClass()},      {"Style", "gsRound", TEnumProperty::StaticClass()},
            {"Size", "gzSmall", TEnumProperty::StaticClass()},   {"Partner", "", TComponentProperty::StaticClass()},
            {"Look", "(TLook)", TClassProperty::StaticClass()},  {"OnChange", "", TMethodProperty::StaticClass()},
    };
    const std::vector<TInspectorRow> rows = Inspector.Rows();
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].Path, expected[i].Path);
        EXPECT_EQ(rows[i].Value, expected[i].Value) << rows[i].Path;
        EXPECT_EQ(rows[i].EditorClass, expected[i].Editor) << rows[i].Path;
        EXPECT_EQ(rows[i].Level, 0);
    }
    EXPECT_FALSE(Inspector.HasProperty("Tag"));
}

TEST_F(ObjectInspectorTest, ValuesAreSetThroughTheEditorsAndBadTextIsRefused) {
    Inspector.SetSelection({First});
    Inspector.SetValue("Count", "42");
    Inspector.SetValue("Style", "gsBold");
    // Text with a quote is stored unchanged.
    Inspector.SetValue("Caption", "It's done");
    EXPECT_EQ(First->Count(), 42);
    EXPECT_EQ(First->Style(), gsBold);
    EXPECT_EQ(Inspector.Value("Caption"), "It's done");
    for (const auto& [path, text] : std::vector<std::pair<std::string, std::string>>{
                 {"Count", "many"}, {"Style", "gsSquare"}, {"Partner", "Gadget9"}}) {
        EXPECT_THROW(Inspector.SetValue(path, text), EPropertyError) << path << " = " << text;
    }
    EXPECT_EQ(First->Count(), 42);
    // An unknown property name throws; it does not return an empty value.
    EXPECT_THROW(Inspector.Value("Colour"), EPropertyError);
}

TEST_F(ObjectInspectorTest, ReadOnlyRowsTakeOnlyValuesOfTheirList) {
    Inspector.SetSelection({First});
    // Class and event rows are read-only, and they refuse text with a message that names the
    // property.
    EXPECT_TRUE(Inspector.Attributes("Look").Contains(paReadOnly));
    EXPECT_TRUE(Inspector.Attributes("OnChange").Contains(paReadOnly));
    try {
        Inspector.SetValue("Look", "(TFancyLook)");
        ADD_FAILURE() << "a read-only row took text";
    } catch (const EPropertyError& e) {
        EXPECT_EQ(e.Message(), "Property Look is read-only");
    }
}

TEST_F(ObjectInspectorTest, ValueListsAreSortedWhenTheEditorAsks) {
    Inspector.SetSelection({Second});
    // Enum values come back sorted by name, not in declaration order (gsPlain, gsRound, gsBold).
    // Booleans give "False" and "True", and an integer gives no list.
    EXPECT_EQ(Inspector.Values("Style"), (Names{"gsBold", "gsPlain", "gsRound"}));
    EXPECT_EQ(Inspector.Values("Finish.Glossy"), (Names{"False", "True"}));
    EXPECT_EQ(Inspector.Values("Count"), Names{});
}

TEST_F(ObjectInspectorTest, ClassPropertiesExpandIntoThePublishedPropertiesOfTheirObject) {
    Inspector.SetSelection({Second});
    // The names follow published order, ancestor first: TLook's Color and Width, then TFancyLook's
    // Glossy.
    EXPECT_EQ(Inspector.PropertyNames("Finish"), (Names{"Color", "Width", "Glossy"}));
    Inspector.SetValue("Finish.Width", "4");
    Inspector.SetValue("Finish.Glossy", "True");
    // Paths are matched ignoring case. A colour set by its name reads back as that name.
    Inspector.SetValue("finish.color", "clRed");
    EXPECT_EQ(Second->Finish()->Width(), 4);
    EXPECT_TRUE(Second->Finish()->Glossy());
    EXPECT_EQ(Inspector.Value("Finish.Color"), "clRed");
    std::vector<std::string> paths;
    for (const TInspectorRow& row : Inspector.Rows())
        if (row.Level == 1) paths.push_back(row.Path);
    // In this selection, only Finish's sub-properties appear at level 1.
    EXPECT_EQ(paths, (Names{"Finish.Color", "Finish.Width", "Finish.Glossy"}));
}

TEST_F(ObjectInspectorTest, ReferencesChooseAmongTheFittingComponentsOfTheForm) {
    Inspector.SetSelection({First});
    // Both gadgets fit, the selected one included, since TFancyGadget descends from TGadget. The
    // form is not a gadget, so it is left out.
    EXPECT_EQ(Inspector.Values("Partner"), (Names{"Gadget1", "Gadget2"}));
    // The name is matched ignoring case; the value then shows the component's own spelling.
    Inspector.SetValue("Partner", "gadget2");
    EXPECT_EQ(First->Partner(), Second);
    EXPECT_EQ(Inspector.Value("Partner"), "Gadget2");
    // Empty text clears the reference to nullptr.
    Inspector.SetValue("Partner", "");
    EXPECT_EQ(First->Partner(), nullptr);
}

TEST_F(ObjectInspectorTest, SeveralSelectedComponentsShareTheirCommonMultiSelectProperties) {
    RegisterPropertyEditor(TPropertyType::OfKind(pkString), TGadget::StaticClass(), "Caption",
                           TSingleCaptionEditor::StaticClass());
    Inspector.SetSelection({First, Second});
    // Only properties common to both gadgets are listed, in order. Caption is left out because its
    // editor lacks multi-select, and Finish because only Second has it.
    EXPECT_EQ(Inspector.PropertyNames(), (Names{"Name", "Count", "Style", "Size", "Partner", "Look", "OnChange"}));
    Inspector.SetValue("Count", "7");
    // The value goes to every selected component, and a sub-property path reaches each component's
    // own Look.
    Inspector.SetValue("Look.Width", "9");
    EXPECT_EQ(First->Count(), 7);
    EXPECT_EQ(Second->Count(), 7);
    EXPECT_EQ(First->Look()->Width(), 9);
    EXPECT_EQ(Second->Look()->Width(), 9);
    // Alone, the fancy gadget shows its caption (with the registered editor) and its finish.
    Inspector.SetSelection({Second});
    EXPECT_EQ(Inspector.Editor("Caption").ClassType(), TSingleCaptionEditor::StaticClass());
    EXPECT_TRUE(Inspector.HasProperty("Finish"));
}

}  // namespace
