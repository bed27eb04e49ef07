/*
 * Gives the base dialect its default answers: a FROM object built from a name, fixed comparison
 * and union operator lists, no identifier quoting and no reserved words. It also compares names,
 * normalises union operators, finds their icons and keeps the extender registry. Name comparison
 * puts a case-insensitive check in front of IsNamesEqualWithQuotes, and NameMatchKey has to agree
 * with it. Extenders are registered once per exact node class and are looked up either exactly or
 * by the nearest registered ancestor.
 */
#include "ast/SyntaxProvider.h"

#include <algorithm>
#include <cctype>

#include "ast/IdentifierQuoting.h"
#include "ast/Names.h"
#include "ast/Statements.h"
#include "ast/UnionOperatorIcons.h"
#include "platform/core/StringList.h"
#include "platform/core/Strings.h"

// The alias node is created only for a non-empty Alias, so an empty string leaves Alias null.
TSQLFromObject* TastSyntaxProvider::CreateSQLFromObject(const std::string& ObjectName, const std::string& Alias) {
    auto* source = TSQLFromObject::Create(this);
    source->DatabaseObject = TSQLDatabaseObject::Create(this);
    source->DatabaseObject->AddName(ObjectName);
    if (!Alias.empty()) {
        source->Alias = TSQLAliasObjectAlias::Create(this);
        source->Alias->Name = Alias;
    }
    return source;
}

void TastSyntaxProvider::GetComparisonOperators(TStringList* List) {
    List->Clear();
    for (const char* op : {"=", ">", ">=", "<", "<=", "<>"}) List->Add(op);
}

void TastSyntaxProvider::GetUnionOperatorsList(TStringList* List) {
    List->Clear();
    List->Add("Union");
    List->Add("Union All");
}

std::string TastSyntaxProvider::GetQuoteBegin() const { return ""; }
std::string TastSyntaxProvider::GetQuoteEnd() const { return ""; }
bool TastSyntaxProvider::IsUniversalExpressions() { return false; }
bool TastSyntaxProvider::IsReservedWord(const std::string&) const { return false; }

bool TastSyntaxProvider::IsNamesEqualWithQuotes(std::string A, std::string B) const {
    return A == B || BareName(A) == BareName(B);
}

bool TastSyntaxProvider::IsNamesEqualIgnoringCase(const std::string& A, const std::string& B) const {
    const auto ascii = [](const std::string& Name) {
        return std::all_of(Name.begin(), Name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };
    // Plain ASCII names are compared letter by letter without copies: "abc" and "ABC" match here,
    // while "abc" and "abd" return false at once.
    if (ascii(A) && ascii(B)) {
        const auto sameLetter = [](char a, char b) {
            return std::toupper(static_cast<unsigned char>(a)) == std::toupper(static_cast<unsigned char>(b));
        };
        if (std::equal(A.begin(), A.end(), B.begin(), B.end(), sameLetter)) return true;
        // Different, and neither is quoted: taking quotes off changes nothing.
        const auto quoted = [](const std::string& Name) { return !Name.empty() && (Name[0] == '"' || Name[0] == '['); };
        if (!quoted(A) && !quoted(B)) return false;
    }
    // Non-ASCII names, and ASCII names where one starts with " or [, reach this step, where the
    // upper-cased copies are compared with and without their quotes.
    return IsNamesEqualWithQuotes(AnsiUpperCase(A), AnsiUpperCase(B));
}

std::string TastSyntaxProvider::NameMatchKey(const std::string& Name) const { return AnsiUpperCase(BareName(Name)); }

bool TastSyntaxProvider::IsDBObjectNamesEqual(TSQLDatabaseObject* Object1, TSQLDatabaseObject* Object2) {
    return IsNamesEqualIgnoringCase(Object1->GetObjName(), Object2->GetObjName());
}

bool TastSyntaxProvider::IsColumnOfDBObject(TSQLObjectColumn* Column, TSQLDatabaseObject* Object) {
    // A column with fewer than two names has no name at index 1 to compare, so it never matches an
    // object.
    if (Column->GetCount() < 2) return false;
    return IsNamesEqualIgnoringCase(Column->GetNames(1), Object->GetObjName());
}

std::string TastSyntaxProvider::NormalizeUnionOperator(const std::string& Operator) {
    TStringList operators;
    GetUnionOperatorsList(&operators);
    const std::string wanted = AnsiLowerCase(Operator);
    // Matching ignores case and returns the list's spelling: "UNION ALL" gives "Union All". An
    // operator not in the list comes back lower-cased, so "EXCEPT" gives "except".
    for (int i = 0; i < operators.Count(); ++i)
        if (AnsiLowerCase(operators.Get(i)) == wanted) return operators.Get(i);
    return wanted;
}

const TUnionOperatorBitmap* TastSyntaxProvider::GetUnionOperatorIcon(const std::string& Operator) {
    static const struct {
        const char* Operator;
        const char* ResourceName;
    } icons[] = {{"UNION", "VNQB_UNION"},         {"UNION ALL", "VNQB_UNIONALL"},
                 {"EXCEPT", "VNQB_EXCEPT"},       {"EXCEPT ALL", "VNQB_EXCEPTALL"},
                 {"INTERSECT", "VNQB_INTERSECT"}, {"INTERSECT ALL", "VNQB_INTERSECTALL"}};
    // The whole upper-cased operator must equal a table entry, so "union all" finds its icon, but
    // text with extra spaces finds none and yields null.
    const std::string wanted = AnsiUpperCase(Operator);
    for (const auto& icon : icons)
        if (wanted == icon.Operator) return FindUnionOperatorBitmap(icon.ResourceName);
    return nullptr;
}

void TastSyntaxProvider::RegisterExtender(const ClassRef* NodeClass, const ClassRef* ExtenderClass) {
    // Only an exact-class entry counts as a duplicate; a registration for an ancestor class does
    // not block one for its descendant.
    if (FindExtenderClass(NodeClass, false))
        throw Exception("Extender for \"" + NodeClass->ClassName() + "\" already registered!");
    Extenders.push_back({NodeClass, ExtenderClass});
}

void TastSyntaxProvider::RegisterExtender(std::initializer_list<const ClassRef*> NodeClasses,
                                          const ClassRef* ExtenderClass) {
    // Classes are registered in list order, and a duplicate raises partway, leaving the earlier
    // ones registered.
    for (const ClassRef* nodeClass : NodeClasses) RegisterExtender(nodeClass, ExtenderClass);
}

const ClassRef* TastSyntaxProvider::FindExtenderClass(const ClassRef* NodeClass, bool AllowInherited) const {
    const TastClassToExtenderEntry* candidate = nullptr;
    int candidateDistance = 0;
    for (const TastClassToExtenderEntry& entry : Extenders) {
        // An exact entry wins even when an inherited candidate was seen before it.
        if (entry.NodeClass == NodeClass) return entry.ExtenderClass;
        if (!AllowInherited) continue;
        const int distance = NodeClass->InheritanceDistance(entry.NodeClass);
        // Only a positive InheritanceDistance makes a candidate. The strict comparison keeps the
        // earliest of equally distant entries, so ties go by registration order.
        if (distance > 0 && (!candidate || distance < candidateDistance)) {
            candidate = &entry;
            candidateDistance = distance;
        }
    }
    return candidate ? candidate->ExtenderClass : nullptr;
}
