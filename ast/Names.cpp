/*
 * Implements the name nodes of the syntax tree: multi-part names, object references, columns,
 * aliases, types, functions and operators, each writing SQL through TSQLBuilder. Parts are stored
 * innermost first, so index 0 holds the object name. Object names and columns are bound by
 * FixupObjects against a TSQLFromSourceScope, and the result is kept in ReferencedSource.
 * BuildSQLDirect then writes the bound source's alias or full object name instead of the qualifier
 * as parsed. RemoveReferencesToFromSource clears that link when a source goes away.
 */
#include "ast/Names.h"

#include <cstdint>

#include "ast/Expressions.h"
#include "ast/SQLBuilder.h"
#include "ast/Statements.h"
#include "ast/SyntaxProvider.h"
#include "platform/core/Strings.h"

namespace {

// The alias name of a FROM source, or null when it has none.
const std::string* AliasName(const TSQLFromSource* Source) { return Source->Alias ? &Source->Alias->Name : nullptr; }

}  // namespace

// ---- TSQLQualifiedName ----------------------------------------------------------

void TSQLQualifiedName::Assign(const TPersistent* Source) {
    TastNode::Assign(Source);
    // Names are copied only when Source is a qualified name too; other node state comes from
    // TastNode::Assign.
    if (const auto* source = dynamic_cast<const TSQLQualifiedName*>(Source)) Names.Assign(&source->Names);
}

void TSQLQualifiedName::BuildSQLDirect(TSQLBuilder* Builder, bool) { BuildFullName(Builder); }

void TSQLQualifiedName::BuildFullName(TSQLBuilder* Builder) { BuildParts(Builder, false); }

void TSQLQualifiedName::BuildFunctionName(TSQLBuilder* Builder) { BuildParts(Builder, true); }

void TSQLQualifiedName::BuildParts(TSQLBuilder* Builder, bool FunctionName) {
    // Walking down from the highest index writes the parts in reading order: for parts {t, dbo}
    // this writes dbo.t.
    for (int i = GetCount() - 1; i >= 0; --i) {
        const std::string part = Names.Get(i);
        // With FunctionName set, only the innermost part is written as a function name, as in
        // schema.fn.
        if (i == 0 && FunctionName)
            Builder->WriteFunctionName(part, SyntaxProvider);
        else if (!part.empty())
            Builder->WriteIdentifier(part, SyntaxProvider);
        if (i > 0) Builder->WriteSymbol(".");
    }
}

// AddName puts a new object name in front, shifting earlier parts into prefix positions; AddPrefix
// appends an outer qualifier.
void TSQLQualifiedName::AddName(const std::string& S) { Names.Insert(0, S); }
void TSQLQualifiedName::AddPrefix(const std::string& S) { Names.Add(S); }
int TSQLQualifiedName::GetCount() const { return Names.Count(); }
std::string TSQLQualifiedName::GetNames(int I) const { return Names.Get(I); }
std::string TSQLQualifiedName::GetObjName() const { return Names.Get(0); }
void TSQLQualifiedName::SetObjName(const std::string& S) { Names.Put(0, S); }

std::string TSQLQualifiedName::GetPrefix(int I) const {
    if (I < 0 || I >= GetCount()) return "";
    std::string text;
    for (int i = GetCount() - 1; i >= I; --i) {
        text += Names.Get(i);
        if (i > I) text += ".";
    }
    return text;
}

std::string TSQLQualifiedName::GetQualifiedName() const {
    if (GetCount() == 0) return Names.Get(0);  // the list's index error
    return GetPrefix(0);
}

// ---- TSQLDatabaseObject ---------------------------------------------------------

void TSQLDatabaseObject::Assign(const TPersistent* Source) {
    TSQLQualifiedName::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLDatabaseObject*>(Source))
        ReferencedSource = source->ReferencedSource;
}

void TSQLDatabaseObject::FixupObjects(TSQLFromSourceScope& Scope) {
    TastExtender::FixupObjects(Scope);
    // The innermost source that this name denotes wins, as for columns. A
    // source with an alias is named by its alias only: in "FROM t, t AS s2",
    // t names the first source, never the second.
    ReferencedSource = nullptr;
    // Without a provider there are no match keys, so the name stays unbound.
    if (!SyntaxProvider) return;
    const std::vector<std::size_t>& named = Scope.FindNamed(SyntaxProvider, SyntaxProvider->NameMatchKey(GetObjName()));
    // The candidates are in scope order, so walking them backwards tries the innermost source
    // first.
    for (auto it = named.rbegin(); it != named.rend(); ++it) {
        TSQLFromSource* source = Scope.GetItems(*it);
        if (const std::string* alias = AliasName(source)) {
            // An alias is named only by a one-part name equal to it ignoring case; a multi-part
            // name never denotes an aliased source.
            if (GetCount() == 1 && AnsiUpperCase(*alias) == AnsiUpperCase(GetObjName())) {
                ReferencedSource = source;
                return;
            }
            continue;
        }
        auto* object = dynamic_cast<TSQLFromObject*>(source);
        // An unaliased source is matched by the provider's comparison of the two full object
        // names.
        if (object && object->DatabaseObject && SyntaxProvider->IsDBObjectNamesEqual(object->DatabaseObject, this)) {
            ReferencedSource = source;
            return;
        }
    }
}

void TSQLDatabaseObject::RemoveReferencesToFromSource(TSQLFromSource* FromSource) {
    TastExtender::RemoveReferencesToFromSource(FromSource);
    if (ReferencedSource == FromSource) ReferencedSource = nullptr;
}

void TSQLDatabaseObject::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    // Unbound names are written as parsed. Bound names write the source's current alias, or else
    // its full object name, so the output follows later changes to that source. A bound source
    // with neither an alias nor an object writes nothing.
    if (!ReferencedSource) {
        BuildFullName(Builder);
    } else if (const std::string* alias = AliasName(ReferencedSource)) {
        Builder->WriteAlias(*alias, SyntaxProvider);
    } else if (auto* object = dynamic_cast<TSQLFromObject*>(ReferencedSource); object && object->DatabaseObject) {
        object->DatabaseObject->BuildFullName(Builder);
    }
}

// ---- TSQLObjectColumn -----------------------------------------------------------

namespace {

bool IsNamedByTwoPartColumn(TSQLObjectColumn* Column, TSQLFromSource* Source) {
    // For an aliased source, the qualifier must equal the alias ignoring case; otherwise the
    // provider decides whether the column's qualifier names the object.
    if (const std::string* alias = AliasName(Source))
        return AnsiUpperCase(*alias) == AnsiUpperCase(Column->GetNames(1));
    auto* object = dynamic_cast<TSQLFromObject*>(Source);
    return object && object->DatabaseObject && Column->SyntaxProvider &&
           Column->SyntaxProvider->IsColumnOfDBObject(Column, object->DatabaseObject);
}

// The source a one- or two-part column name binds to in Scope, or null.
TSQLFromSource* FindColumnSource(TSQLObjectColumn* Column, TSQLFromSourceScope& Scope) {
    if (Column->GetCount() == 2) {
        // Without a provider no index exists, so every entry is tested, innermost first.
        if (!Column->SyntaxProvider) {
            for (std::size_t i = Scope.GetCount(); i-- > 0;)
                if (IsNamedByTwoPartColumn(Column, Scope.GetItems(i))) return Scope.GetItems(i);
            return nullptr;
        }
        // With a provider, only the sources indexed under the qualifier's key are tested,
        // innermost first.
        const std::vector<std::size_t>& named =
                Scope.FindNamed(Column->SyntaxProvider, Column->SyntaxProvider->NameMatchKey(Column->GetNames(1)));
        for (auto it = named.rbegin(); it != named.rend(); ++it)
            if (IsNamedByTwoPartColumn(Column, Scope.GetItems(*it))) return Scope.GetItems(*it);
        return nullptr;
    }
    // A one-part name binds to the innermost block that offers the column. It is
    // not looked for beyond a block with a source whose columns are not all
    // known: that source might be the one it names.
    const std::string column = Column->GetObjName();
    for (std::size_t level = Scope.GetLevelCount(); level-- > 0;) {
        bool unknownSource = false;
        // Within a level, the last-listed source offering the column wins, even when others in the
        // same block offer it too.
        for (std::size_t i = Scope.GetLevelEnd(level); i-- > Scope.GetLevelStart(level);) {
            TSQLFromSource* source = Scope.GetItems(i);
            if (source->Fields.IndexOf(column) >= 0) return source;
            // Scanning of the level continues, since another source of this block may still list
            // the column.
            unknownSource = unknownSource || source->IsFieldListUnknown();
        }
        // For example, with outer FROM t and inner FROM v whose columns are unknown, a column x
        // missing from v's known fields stays unbound rather than binding to t.
        if (unknownSource) return nullptr;
    }
    return nullptr;
}

}  // namespace

void TSQLObjectColumn::FixupObjects(TSQLFromSourceScope& Scope) {
    // The name parts bind as a column below; binding them as an object name
    // first would only be undone.
    TastExtender::FixupObjects(Scope);
    ReferencedSource = nullptr;
    // Names of three or more parts stay unbound and are written as parsed.
    if (GetCount() != 1 && GetCount() != 2) return;
    // Columns with the same qualifier (or the same one-part name) bind to the
    // same source: a statement with many columns over many tables searches
    // the scope once per qualifier.
    std::string key = std::to_string(reinterpret_cast<std::uintptr_t>(SyntaxProvider));
    key += GetCount() == 2 ? "|q|" + GetNames(1) : "|c|" + GetObjName();
    if (TSQLFromSource* const* remembered = Scope.FindRemembered(key)) {
        ReferencedSource = *remembered;
        return;
    }
    ReferencedSource = FindColumnSource(this, Scope);
    // Null results are remembered too, so a name that binds nowhere is also searched only once per
    // key.
    Scope.Remember(key, ReferencedSource);
}

void TSQLObjectColumn::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    if (!ReferencedSource || GetCount() == 0) {
        BuildFullName(Builder);
        return;
    }
    // A bound column gets its source's qualifier: for example, x bound to FROM db.t without an
    // alias is written db.t.x.
    if (const std::string* alias = AliasName(ReferencedSource)) {
        Builder->WriteAlias(*alias, SyntaxProvider);
        Builder->WriteSymbol(".");
    } else if (auto* object = dynamic_cast<TSQLFromObject*>(ReferencedSource); object && object->DatabaseObject) {
        object->DatabaseObject->BuildFullName(Builder);
        Builder->WriteSymbol(".");
    }
    // Only the column's own last part is kept; the qualifier as parsed is replaced.
    Builder->WriteIdentifier(GetObjName(), SyntaxProvider);
}

// ---- aliases --------------------------------------------------------------------

void TSQLAlias::Assign(const TPersistent* Source) {
    TastNode::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLAlias*>(Source)) Name = source->Name;
}

void TSQLAlias::BuildSQLDirect(TSQLBuilder* Builder, bool) { Builder->WriteAlias(Name, SyntaxProvider); }

void TSQLAliasObjectAsAlias::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    Builder->WriteKeyword("AS");
    Builder->Space();
    Builder->WriteAlias(Name, SyntaxProvider);
}

// ---- types ----------------------------------------------------------------------

void TSQLTypeBuiltIn::AddName(const std::string& S) { Names.Add(S); }

void TSQLTypeBuiltIn::Assign(const TPersistent* Source) {
    TSQLType::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLTypeBuiltIn*>(Source)) {
        Names.Assign(&source->Names);
        SizeAfterWord = source->SizeAfterWord;
        HasSize = source->HasSize;
        Size = source->Size;
        HasScale = source->HasScale;
        Scale = source->Scale;
    }
}

void TSQLTypeBuiltIn::BuildSQLDirect(TSQLBuilder* Builder, bool) {
    // After the word at index SizeAfterWord, the size goes in parentheses instead of the following
    // space. For example, {NUMERIC} with SizeAfterWord 0, Size 10 and Scale 2 gives NUMERIC(10,2).
    // Every other word, the last included, is followed by a space.
    for (int i = 0; i < Names.Count(); ++i) {
        Builder->WriteKeyword(Names.Get(i));
        if (i == SizeAfterWord && HasSize) {
            Builder->WriteSymbol("(");
            Builder->WriteSymbol(IntToStr(Size));
            if (HasScale) {
                Builder->WriteSymbol(",");
                Builder->WriteSymbol(IntToStr(Scale));
            }
            Builder->WriteSymbol(")");
        } else {
            Builder->Space();
        }
    }
}

void TSQLTypeUser::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // A null Name writes nothing.
    if (Name) Name->BuildSQL(Builder, MultiLine);
}

// ---- functions ------------------------------------------------------------------

void TSQLFunction::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    if (Name) Name->BuildFunctionName(Builder);
    // The parentheses are written even when there are no Params, so fn() keeps its empty argument
    // list.
    Builder->WriteSymbol("(");
    if (Params) Params->BuildSQL(Builder, MultiLine);
    Builder->WriteSymbol(")");
}

TSQLFunctionParamExpression* TSQLFunctionParams::GetItems(int Index) const {
    return As<TSQLFunctionParamExpression>(TastNodeWithList::GetItems(Index));
}

void TSQLFunctionParamExpression::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    if (Expression) Expression->BuildSQL(Builder, MultiLine);
}

void TSQLFunctionParamNamedExpression::Assign(const TPersistent* Source) {
    TSQLFunctionParamExpression::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLFunctionParamNamedExpression*>(Source)) Name = source->Name;
}

void TSQLFunctionParamNamedExpression::BuildSQLDirect(TSQLBuilder* Builder, bool MultiLine) {
    // A named parameter is written as name=value, the name quoted as an identifier where needed.
    Builder->WriteIdentifier(Name, SyntaxProvider);
    Builder->WriteSymbol("=");
    TSQLFunctionParamExpression::BuildSQLDirect(Builder, MultiLine);
}

// ---- operators ------------------------------------------------------------------

void TSQLOperator::Assign(const TPersistent* Source) {
    TastNode::Assign(Source);
    if (const auto* source = dynamic_cast<const TSQLOperator*>(Source)) OperatorText = source->OperatorText;
}

// The operator text is written verbatim as one symbol.
void TSQLOperator::BuildSQLDirect(TSQLBuilder* Builder, bool) { Builder->WriteSymbol(OperatorText); }
