/*
 * Builds the one-line text descriptions that DescribeNode and DescribeTree return. A Line starts
 * with the node's class name and collects "name=value" pairs. Three describers each test the node
 * against a set of syntax tree classes by dynamic cast and append the fields of every class that
 * matches. A node that belongs to several of those classes, such as a prefixed aggregate that is
 * also an aggregate, gets the fields of each, in the order the tests appear. DescribeTree visits
 * the tree depth first with an explicit stack of node and depth pairs.
 */
#include "ast/NodeDescription.h"

#include <utility>
#include <vector>

#include "ast/Expressions.h"
#include "ast/Names.h"
#include "ast/Statements.h"

namespace {

// Accumulates one description line. Each field is appended with a single leading blank, so the
// class name always comes first.
class Line {
public:
    explicit Line(std::string className) : FText(std::move(className)) {}
    // Example: Line("TSQLAlias") followed by Field("name", "x") gives "TSQLAlias name=x". Values
    // are written as given, with no quoting or escaping.
    void Field(const char* name, const std::string& value) { FText += std::string(" ") + name + "=" + value; }
    void Flag(const char* name, bool value) { Field(name, value ? "true" : "false"); }
    void Number(const char* name, long long value) { Field(name, std::to_string(value)); }
    const std::string& Text() const { return FText; }

private:
    std::string FText;
};

// The parts outermost first, joined by dots ("srv.db..tbl").
std::string DottedName(const TSQLQualifiedName* name) {
    // Walks the parts from the last index down to index 0. With GetNames(0) = "t" and GetNames(1)
    // = "s", the result is "s.t". An empty part produces two adjacent dots.
    std::string text;
    for (int i = name->GetCount() - 1; i >= 0; --i) {
        text += name->GetNames(i);
        if (i > 0) text += ".";
    }
    return text;
}

void DescribeNames(TastExtender* node, Line& line) {
    if (auto* name = dynamic_cast<TSQLQualifiedName*>(node)) line.Field("names", DottedName(name));
    if (auto* alias = dynamic_cast<TSQLAlias*>(node)) line.Field("name", alias->Name);
    if (auto* type = dynamic_cast<TSQLTypeBuiltIn*>(node)) {
        std::string words;
        // Joins the type words with single blanks and no leading blank. No words gives an empty
        // value.
        for (int i = 0; i < type->Names.Count(); ++i) words += (i > 0 ? " " : "") + type->Names.Get(i);
        line.Field("names", words);
        // sizeAfterWord is always written, while size and scale appear only when their Has flag is
        // set.
        line.Number("sizeAfterWord", type->SizeAfterWord);
        if (type->HasSize) line.Number("size", type->Size);
        if (type->HasScale) line.Number("scale", type->Scale);
    }
    // A user type whose Name is null adds no field.
    if (auto* type = dynamic_cast<TSQLTypeUser*>(node); type != nullptr && type->Name != nullptr)
        line.Field("names", DottedName(type->Name));
    if (auto* op = dynamic_cast<TSQLOperator*>(node)) line.Field("operator", op->OperatorText);
    if (auto* named = dynamic_cast<TSQLFunctionParamNamedExpression*>(node)) line.Field("name", named->Name);
}

void DescribeExpression(TastExtender* node, Line& line) {
    if (auto* constant = dynamic_cast<TSQLExpressionConstant*>(node)) line.Field("value", VarToStr(constant->Value));
    if (auto* variable = dynamic_cast<TSQLExpressionVariable*>(node)) line.Field("name", variable->Name);
    if (auto* function = dynamic_cast<TSQLExpressionParameterlessFunction*>(node)) line.Field("name", function->Name);
    if (auto* aggregate = dynamic_cast<TSQLExpressionAggregate*>(node)) line.Field("name", aggregate->Name);
    // The flag is true only when Distinct equals exactly 1.
    if (auto* prefixed = dynamic_cast<TSQLExpressionAggregate1ParamWPrefix*>(node))
        line.Flag("distinct", prefixed->Distinct == 1);
    if (auto* selection = dynamic_cast<TSQLExpressionFieldSelection*>(node)) line.Field("field", selection->FieldName);
    if (auto* is = dynamic_cast<TSQLExpressionIs*>(node)) line.Flag("not", is->Negated);
    if (auto* in = dynamic_cast<TSQLExpressionIn*>(node)) line.Flag("not", in->Negated);
    if (auto* between = dynamic_cast<TSQLExpressionBetween*>(node)) line.Flag("not", between->Negated);
    if (auto* like = dynamic_cast<TSQLExpressionLikeTemplate*>(node)) {
        line.Field("operation", like->Operation);
        line.Flag("not", like->Negated);
    }
    if (auto* set = dynamic_cast<TSQLExpressionCompWithSet*>(node)) line.Number("quantifier", set->Quantifier);
}

void DescribeStatement(TastExtender* node, Line& line) {
    // A statement is no union term, so its operator fields mean nothing.
    auto* term = dynamic_cast<TSQLSubQueryExpression*>(node);
    if (term != nullptr && dynamic_cast<TSQLSubSelectStatement*>(node) == nullptr) {
        line.Field("unionOperator", term->UnionOperator);
        line.Flag("unionAll", term->UnionAll);
    }
    if (auto* block = dynamic_cast<TSQLSubQuerySelectExpression*>(node)) {
        // When SelectMode is neither distinct nor all, or is null, no mode field is written.
        if (dynamic_cast<TSQLSubQuerySelectModeDistinct*>(block->SelectMode) != nullptr)
            line.Field("mode", "distinct");
        else if (dynamic_cast<TSQLSubQuerySelectModeAll*>(block->SelectMode) != nullptr)
            line.Field("mode", "all");
    }
    // Any Order other than obDesc is reported as "asc".
    if (auto* item = dynamic_cast<TSQLOrderByItem*>(node)) line.Field("order", item->Order == obDesc ? "desc" : "asc");
    if (auto* source = dynamic_cast<TSQLFromSource*>(node)) {
        // A source with no join kind gets no join fields. When there is one, its class name stands
        // for the kind.
        if (TSQLJoinKind* kind = source->JoinKind.get()) {
            line.Field("joinKind", kind->ClassName());
            if (auto* outer = dynamic_cast<TSQLJoinKindOuter*>(kind)) line.Flag("outer", outer->Outer);
        }
    }
    if (auto* derived = dynamic_cast<TSQLFromQuery*>(node)) {
        std::string aliases;
        // Joins the aliases with commas and no blanks. An empty list leaves out the field
        // altogether.
        for (size_t i = 0; i < derived->ColumnAliases.size(); ++i)
            aliases += (i > 0 ? "," : "") + derived->ColumnAliases[i];
        if (!aliases.empty()) line.Field("columnAliases", aliases);
    }
    if (auto* variable = dynamic_cast<TSQLFromVariable*>(node)) line.Field("name", variable->Name);
}

}  // namespace

std::string DescribeNode(TastExtender* node) {
    // Names are described first, then expression fields, then statement fields, which fixes the
    // order of fields on the line.
    Line line(node->ClassName());
    DescribeNames(node, line);
    DescribeExpression(node, line);
    DescribeStatement(node, line);
    return line.Text();
}

std::string DescribeTree(TastExtender* root) {
    std::string text;
    // Each entry pairs a node with its depth. The root has depth 0.
    std::vector<std::pair<TastExtender*, int>> pending{{root, 0}};
    while (!pending.empty()) {
        auto [node, level] = pending.back();
        pending.pop_back();
        // Indents two blanks per level. For example, depth 2 gives four blanks.
        text += std::string(static_cast<size_t>(level) * 2, ' ') + DescribeNode(node) + "\n";
        TastChildList children;
        node->GetMyChildren(children);
        // Children are pushed in reverse, so the first child is popped first and siblings come out
        // in their own order. For example, children A and B are pushed as B then A, and A is
        // written first.
        for (auto child = children.rbegin(); child != children.rend(); ++child)
            if (*child != nullptr) pending.emplace_back(*child, level + 1);
    }
    return text;
}
