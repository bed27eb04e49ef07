/*
 * Keeps a tree of nodes, one per shown property, each owning its editor and, once expanded, the
 * editors of its sub-properties. SetSelection rebuilds the top level from GetComponentProperties.
 * Every path-based call goes through Find, which splits the path at dots, matches names
 * case-insensitively and expands each ancestor on the way, so reading a deep path also expands the
 * rows above it. Rows walks only expanded nodes.
 */
#include "platform/ide/ObjectInspector.h"

#include <algorithm>

#include "platform/core/Strings.h"
#include "platform/ide/StandardPropertyEditors.h"

namespace {

// Splits at every dot and keeps empty parts: "A.B" gives {"A", "B"}, "A." gives {"A", ""} and ""
// gives one empty part.
std::vector<std::string> SplitPath(const std::string& Path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (start <= Path.size()) {
        const std::size_t dot = std::min(Path.find('.', start), Path.size());
        parts.push_back(Path.substr(start, dot - start));
        start = dot + 1;
    }
    return parts;
}

}  // namespace

void TObjectInspector::SetSelection(std::vector<TPersistent*> Selection) {
    // Old editors are dropped before the new selection is read, so no row survives a selection
    // change.
    FNodes.clear();
    FSelection = std::move(Selection);
    GetComponentProperties(FSelection, [this](TPropertyEditorPtr editor) {
        FNodes.push_back(TNode{std::move(editor), {}, false});
    });
}

std::vector<TInspectorRow> TObjectInspector::Rows() {
    std::vector<TInspectorRow> rows;
    AddRows(FNodes, "", 0, rows);
    return rows;
}

void TObjectInspector::AddRows(std::vector<TNode>& Nodes, const std::string& Prefix, int Level,
                               std::vector<TInspectorRow>& Rows) {
    for (TNode& node : Nodes) {
        const std::string path = Prefix + node.Editor->GetName();
        Rows.push_back(TInspectorRow{path, Level, node.Editor->GetValue(), node.Editor->ClassType(),
                                     node.Editor->GetAttributes()});
        if (node.Expanded) AddRows(node.Children, path + ".", Level + 1, Rows);
    }
}

std::vector<std::string> TObjectInspector::PropertyNames(const std::string& Path) {
    std::vector<TNode>* nodes = &FNodes;
    if (!Path.empty()) {
        TNode& node = Get(Path);
        // Expands first so that a node with sub-properties lists them; a node without
        // paSubProperties yields no names.
        ExpandNode(node);
        nodes = &node.Children;
    }
    std::vector<std::string> names;
    for (const TNode& node : *nodes) names.push_back(node.Editor->GetName());
    return names;
}

bool TObjectInspector::HasProperty(const std::string& Path) { return Find(Path) != nullptr; }

std::string TObjectInspector::Value(const std::string& Path) { return Get(Path).Editor->GetValue(); }

std::vector<std::string> TObjectInspector::Values(const std::string& Path) {
    const TPropertyEditor& editor = *Get(Path).Editor;
    std::vector<std::string> values;
    const TPropertyAttributes attributes = editor.GetAttributes();
    if (!attributes.Contains(paValueList)) return values;
    editor.GetValues([&values](const std::string& value) { values.push_back(value); });
    // stable_sort with a case-insensitive compare keeps values that compare equal in the order the
    // editor gave them.
    if (attributes.Contains(paSortList))
        std::stable_sort(values.begin(), values.end(),
                         [](const std::string& a, const std::string& b) { return AnsiCompareText(a, b) < 0; });
    return values;
}

TPropertyAttributes TObjectInspector::Attributes(const std::string& Path) { return Get(Path).Editor->GetAttributes(); }

TPropertyEditor& TObjectInspector::Editor(const std::string& Path) { return *Get(Path).Editor; }

void TObjectInspector::Expand(const std::string& Path) { ExpandNode(Get(Path)); }

void TObjectInspector::SetValue(const std::string& Path, const std::string& Text) {
    TNode& node = Get(Path);
    const TPropertyAttributes attributes = node.Editor->GetAttributes();
    // A read-only row without paValueList gets an empty list from Values, so every text is
    // rejected.
    if (attributes.Contains(paReadOnly)) {
        const std::vector<std::string> values = Values(Path);
        if (std::find(values.begin(), values.end(), Text) == values.end())
            throw EPropertyError(Format("Property %s is read-only", Path));
    }
    node.Editor->SetValue(Text);
    // Only an expanded node is rebuilt; a collapsed one reads its sub-properties fresh at its next
    // expansion anyway.
    if (attributes.Contains(paVolatileSubProperties) && node.Expanded) {
        node.Children.clear();
        node.Expanded = false;
        ExpandNode(node);
    }
}

void TObjectInspector::ExpandNode(TNode& Node) {
    // Expanding twice does nothing, and children marked paNotNestable are never added.
    if (Node.Expanded || !Node.Editor->GetAttributes().Contains(paSubProperties)) return;
    Node.Expanded = true;
    Node.Editor->GetProperties([&Node](TPropertyEditorPtr editor) {
        if (!editor->GetAttributes().Contains(paNotNestable))
            Node.Children.push_back(TNode{std::move(editor), {}, false});
    });
}

TObjectInspector::TNode* TObjectInspector::Find(const std::string& Path) {
    std::vector<TNode>* nodes = &FNodes;
    TNode* found = nullptr;
    for (const std::string& name : SplitPath(Path)) {
        // The node matched by the previous part is expanded before its children are searched.
        if (found) {
            ExpandNode(*found);
            nodes = &found->Children;
        }
        // The first case-insensitive name match wins.
        auto it = std::find_if(nodes->begin(), nodes->end(),
                               [&name](const TNode& node) { return SameText(node.Editor->GetName(), name); });
        if (it == nodes->end()) return nullptr;
        found = &*it;
    }
    return found;
}

TObjectInspector::TNode& TObjectInspector::Get(const std::string& Path) {
    if (TNode* node = Find(Path)) return *node;
    throw EPropertyError(Format("Property %s is not shown", Path));
}
