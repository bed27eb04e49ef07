/*
 * Implements the test dialect's aggregate lists and reserved words, the test metadata provider's
 * lookup, and the TreeMaker builders that the tree tests compose into statements. Each builder
 * creates its nodes for the provider P and wires children into fields or lists of the parent, so
 * one nested call expression yields a whole tree. SingleLine, MultiLine and Html render a finished
 * node: the latter two run a plain text or HTML builder over the node and return what it wrote
 * into a string stream.
 */
#include "AstTestSupport.h"

#include <set>

#include "platform/core/Streams.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"

// COUNT is the only name the dialect accepts with a star argument.
void TTestSyntaxProvider::GetStarAggregateNames(TStringList* List) {
    List->Clear();
    List->Add("COUNT");
}

// Left empty on purpose: the plain one-parameter list names nothing, and the aggregates are listed
// only as prefixed ones below.
void TTestSyntaxProvider::Get1ParamAggregateNames(TStringList* List) { List->Clear(); }

void TTestSyntaxProvider::GetPrefixed1ParamAggregateNames(TStringList* List) {
    List->Clear();
    for (const char* name : {"AVG", "COUNT", "MAX", "MIN", "SUM"}) List->Add(name);
}

// The name is lowercased before the lookup and the set holds lower-case words, so "SELECT",
// "Select" and "select" all count as reserved.
bool TTestSyntaxProvider::IsReservedWord(const std::string& Name) const {
    static const std::set<std::string> words = {"select", "from", "order", "date", "count", "user"};
    return words.count(AnsiLowerCase(Name)) > 0;
}

// The question is recorded first, so Asked also holds texts that then raise; the fields are listed
// before the throw, so a caller that catches still sees them. Failing is tested with count, so any
// key present raises, whatever its bool value.
void TTestMetadataProvider::GetFields(const std::string& SQL, TStrings* FieldNames) {
    Asked.push_back(SQL);
    FieldNames->Clear();
    auto found = FieldsBySQL.find(SQL);
    if (found != FieldsBySQL.end())
        for (const std::string& field : found->second) FieldNames->Add(field);
    if (Failing.count(SQL)) throw Exception("cannot describe " + SQL);
}

// Parts are added in the order given, so {"o", "Name"} gives the two-part reference o.Name.
TSQLExpressionColumn* TreeMaker::Col(std::initializer_list<std::string> Parts) {
    auto* column = TSQLExpressionColumn::Create(P);
    column->Column = TSQLObjectColumn::Create(P);
    for (const std::string& part : Parts) column->Column->AddName(part);
    return column;
}

// The constant keeps the text as a Variant string; nothing here parses it as a number.
TSQLExpressionConstant* TreeMaker::Num(const std::string& Text) {
    return TSQLExpressionConstant::Create(P, Variant(Text));
}

// The left operand and operator go to Create; the right operand is attached afterwards.
TSQLExpressionOperatorBinary* TreeMaker::Bin(TSQLExpressionItem* Left, const std::string& Op,
                                             TSQLExpressionItem* Right) {
    auto* node = TSQLExpressionOperatorBinary::Create(P, Left, Op);
    node->RightExpression = Right;
    return node;
}

TSQLExpressionBrackets* TreeMaker::Brackets(TSQLExpressionItem* Inner) {
    return TSQLExpressionBrackets::Create(P, Inner);
}

TSQLExpressionAnd* TreeMaker::And(std::initializer_list<TSQLExpressionItem*> Items) {
    auto* node = TSQLExpressionAnd::Create(P);
    for (TSQLExpressionItem* item : Items) node->Add(item);
    return node;
}

TSQLDatabaseObject* TreeMaker::Name(std::initializer_list<std::string> Parts) {
    auto* name = TSQLDatabaseObject::Create(P);
    for (const std::string& part : Parts) name->AddName(part);
    return name;
}

// An empty Alias creates no alias object, leaving the source's alias as Create set it.
TSQLFromObject* TreeMaker::Table(std::initializer_list<std::string> Parts, const std::string& Alias) {
    auto* source = TSQLFromObject::Create(P);
    source->DatabaseObject = Name(Parts);
    if (!Alias.empty()) {
        source->Alias = TSQLAliasObjectAlias::Create(P);
        source->Alias->Name = Alias;
    }
    return source;
}

TSQLFromQuery* TreeMaker::Derived(TSQLSubSelectStatement* SubQuery, const std::string& Alias) {
    auto* source = TSQLFromQuery::Create(P);
    source->SubQuery = SubQuery;
    if (!Alias.empty()) {
        source->Alias = TSQLAliasObjectAlias::Create(P);
        source->Alias->Name = Alias;
    }
    return source;
}

TSQLFromClause* TreeMaker::From(std::initializer_list<TSQLFromSource*> Sources) {
    auto* from = TSQLFromClause::Create(P);
    for (TSQLFromSource* source : Sources) from->Add(source);
    return from;
}

TSQLSelectItemExpression* TreeMaker::Item(TSQLExpressionItem* Expression) {
    auto* item = TSQLSelectItemExpression::Create(P);
    item->Expression = Expression;
    return item;
}

TSQLSelectItemAllTableColumns* TreeMaker::AllOf(std::initializer_list<std::string> Parts) {
    auto* item = TSQLSelectItemAllTableColumns::Create(P);
    item->Table = Name(Parts);
    return item;
}

// Where defaults to null, which gives a block without a WHERE clause.
TSQLSubQuerySelectExpression* TreeMaker::Block(std::initializer_list<TSQLSelectItem*> Items, TSQLFromClause* From,
                                               TSQLExpressionItem* Where) {
    auto* block = TSQLSubQuerySelectExpression::Create(P);
    block->SelectItems = TSQLSelectItems::Create(P);
    for (TSQLSelectItem* item : Items) block->SelectItems->Add(item);
    block->FromClause = From;
    block->WhereExpression = Where;
    return block;
}

std::string SingleLine(TastNode* Node) { return Node->GetSimpleSQL(); }

// The builder is reset before building and freed before the stream is read; true asks BuildSQL for
// the multi-line layout.
std::string MultiLine(TastNode* Node) {
    TStringStream stream;
    TSQLBuilderPlainText* builder = TSQLBuilderPlainText::Create(&stream);
    builder->ResetBuilder();
    Node->BuildSQL(builder, true);
    builder->Free();
    return stream.DataString();
}

std::string Html(TastNode* Node, bool MultiLine) {
    TStringStream stream;
    TSQLBuilderHTML* builder = TSQLBuilderHTML::Create(&stream);
    builder->ResetBuilder();
    Node->BuildSQL(builder, MultiLine);
    builder->Free();
    return stream.DataString();
}
