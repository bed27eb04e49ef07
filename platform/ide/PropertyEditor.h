#pragma once
// Property editors of the design-time host. The object inspector shows one
// row per published property of the selected components; an editor object
// answers for that row: its attributes, its value as text, the list of
// values to choose from, setting a value, and its sub-properties. An editor
// works on the same property of every selected component (PropCount of them);
// GetComponent(0) is the first selected one.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Persistent.h"
#include "platform/core/Set.h"
#include "platform/core/TypInfo.h"

// What the inspector may do with a property. The order is the host's and
// is relied upon (editors are written against these positions).
enum TPropertyAttribute {
    paValueList,              // the value is chosen from GetValues
    paSubProperties,          // GetProperties lists sub-properties to expand
    paDialog,                 // an ellipsis button runs Edit
    paMultiSelect,            // shown when several components are selected
    paAutoUpdate,             // every change of the text is applied at once
    paSortList,               // the inspector sorts the values of GetValues
    paReadOnly,               // the text cannot be typed; values come only from the list
    paRevertable,             // can be reset to the inherited value
    paFullWidthName,          // the name takes the whole row, without a value column
    paVolatileSubProperties,  // the sub-properties are read again after every value change
    paReference,              // the value refers to another component
    paNotNestable,            // never shown as a sub-property
    paDisplayReadOnly,        // shown greyed
    paCustomDropDown,         // the editor draws its own drop-down list
    paValueEditable,          // the text can be typed although there is a value list
};
using TPropertyAttributes = TSet<TPropertyAttribute>;

// A property of one selected object.
struct TInstProp {
    TPersistent* Instance = nullptr;
    const TPropInfo* PropInfo = nullptr;
};

class TPropertyEditor;
struct TPropertyEditorFree {
    void operator()(TPropertyEditor* Editor) const;
};
using TPropertyEditorPtr = std::unique_ptr<TPropertyEditor, TPropertyEditorFree>;

using TGetStrProc = std::function<void(const std::string&)>;
using TGetPropProc = std::function<void(TPropertyEditorPtr)>;

// The base editor edits the value as text, through the property's text form
// (GetPropText/SetPropText): integers, colours, sets, strings.
class TPropertyEditor : public TObject {
    VN_CLASS_FAMILY(TPropertyEditor, std::vector<TInstProp>)
    VN_CLASS(TPropertyEditor, TObject)

public:
    explicit TPropertyEditor(std::vector<TInstProp> Props) : FProps(std::move(Props)) {}

    virtual TPropertyAttributes GetAttributes() const;
    // The text of the first selected component's value.
    virtual std::string GetValue() const;
    // Calls Proc with every value of the drop-down list.
    virtual void GetValues(const TGetStrProc& Proc) const;
    // Sets Value on every selected component.
    virtual void SetValue(const std::string& Value);
    // Calls Proc with an editor for every sub-property.
    virtual void GetProperties(const TGetPropProc& Proc) const;

    std::string GetName() const { return GetPropInfo()->Name; }
    int PropCount() const { return static_cast<int>(FProps.size()); }
    // The Index-th selected component; EListError for a bad index.
    TPersistent* GetComponent(int Index) const;
    const TPropInfo* GetPropInfo() const { return FProps.front().PropInfo; }

protected:
    const TInstProp& Prop(int Index) const { return FProps[static_cast<std::size_t>(Index)]; }

private:
    std::vector<TInstProp> FProps;
};

using TPropertyEditorClass = TPropertyEditor::ClassFamily;
