#pragma once
// A headless object inspector: for the selected components it lists the
// properties the host shows (through the property-editor registry), their
// values as text and their editors, expands sub-properties, and sets values
// through the editors, as a developer does in the IDE's inspector. Rows are
// addressed by dotted paths ("LinkType.LinkColor").
//
// Values are always read from the editors when asked. After a value is set,
// the sub-properties of that row are read again when its editor says they are
// volatile; otherwise the expanded sub-properties stay as they were.
#include <string>
#include <vector>

#include "platform/ide/PropertyEditor.h"

struct TInspectorRow {
    std::string Path;
    int Level = 0;  // 0 for the selected components' own properties
    std::string Value;
    const ClassRef* EditorClass = nullptr;
    TPropertyAttributes Attributes;
};

class TObjectInspector {
public:
    // Shows the properties of Selection (the first one is the one editors read).
    void SetSelection(std::vector<TPersistent*> Selection);
    const std::vector<TPersistent*>& Selection() const { return FSelection; }

    // The visible rows in display order: each row, then its expanded sub-properties.
    std::vector<TInspectorRow> Rows();
    // The names of the properties under Path ("" for the top level), expanding Path.
    std::vector<std::string> PropertyNames(const std::string& Path = "");
    bool HasProperty(const std::string& Path);
    std::string Value(const std::string& Path);
    // The drop-down list of Path (sorted when the editor asks for it); empty
    // without a value list.
    std::vector<std::string> Values(const std::string& Path);
    TPropertyAttributes Attributes(const std::string& Path);
    TPropertyEditor& Editor(const std::string& Path);
    void Expand(const std::string& Path);
    // Sets Text through the row's editor. A read-only row accepts only a value
    // of its list; anything else raises EPropertyError "Property <path> is read-only".
    void SetValue(const std::string& Path, const std::string& Text);

private:
    struct TNode {
        TPropertyEditorPtr Editor;
        std::vector<TNode> Children;
        bool Expanded = false;
    };
    // The node of Path (expanding its ancestors); nullptr when there is none.
    TNode* Find(const std::string& Path);
    TNode& Get(const std::string& Path);
    static void ExpandNode(TNode& Node);
    static void AddRows(std::vector<TNode>& Nodes, const std::string& Prefix, int Level,
                        std::vector<TInspectorRow>& Rows);

    std::vector<TPersistent*> FSelection;
    std::vector<TNode> FNodes;
};
